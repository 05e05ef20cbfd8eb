#pragma once

class QLabel;
class QWidget;

// Gives `widget` its own copy of the part of `picture` it stands on, as its background, in the
// picture's enabled and disabled looks, and makes it opaque: repainting the widget then no
// longer repaints the picture under it, and it looks the same. Both must be children of one
// parent, the widget wholly over the picture, and both placed at their final geometry;
// otherwise the widget is left as it is.
void standOnPicture(QWidget* widget, QLabel* picture);

// A label drawn over one of our pictures keeps black text, whatever the desktop
// theme's window text colour is: the picture, not the theme, is its background.
void keepTextForPicture(QLabel* label);
