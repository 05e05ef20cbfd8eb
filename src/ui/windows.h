#pragma once

class QWidget;
class TMainForm;
class Tsetupform;
class TEditTag;
class TAboutBox;
struct Services;

// The program's four windows, created once at start-up in this order and
// kept until the program ends.
extern TMainForm* MainForm;
extern Tsetupform* setupform;
extern TEditTag* EditTag;
extern TAboutBox* AboutBox;

// Creates the four windows in order, running each creation handler (an error
// escaping one is shown in the standard error box and start-up goes on), and
// shows the main window when its creation ends.
void CreateWindowSet(Services& services);
void DestroyWindowSet();

// Shows a top-level window: centred on the screen the first time, afterwards
// where it was last.
void ShowWindow(QWidget* window);

// The look every window shares: fixed at its design size, the program's icon,
// the desktop's sans-serif font at 11 pixels.
void SetUpWindowLook(QWidget* window);
