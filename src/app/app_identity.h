#pragma once

// Names the application and gives it the program's icon; called once the application object
// exists, before any window is made. No display name is set: Qt would append it to every
// window's title as the window manager reads it ("Reveillo alarm — Reveillo"), where each
// window is to show its own caption alone. The icon is the one of every window that has none
// of its own: the alarm window, message boxes, file dialogs.
void identifyApplication();
