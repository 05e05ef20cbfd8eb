#pragma once

// On Linux Qt gives a combo box the name of its current entry, whatever
// accessible name it was given: a screen reader would announce the drive box
// as "/". This makes a screen reader know the drive box by its accessible name
// ("Drive"), with the current entry as its value and its list as its child, as
// Qt's own combo box offers them. Installing it more than once changes nothing.
void nameDriveComboBoxesForScreenReaders();
