/*
 * Closes the titled window first, then has the launcher stop its players.
 */
#include "platform/player_stop.h"

#include "platform/player_launcher.h"
#include "platform/player_windows.h"

void stopPlayers(PlayerWindows& windows, PlayerLauncher& launcher) {
    windows.closeWindow(kPlayerWindowTitle);
    launcher.stopAll();
}
