#pragma once

class AlarmEngine;

// Shows an alarm window, in front of everything, each time the engine's
// alarm rings; the window deletes itself when it closes.
void showAlarmWindows(AlarmEngine& engine);
