#pragma once

class PlayerLauncher;
class PlayerWindows;

// The title of the player's window, which Stop closes and closing Reveillo moves aside.
inline constexpr char kPlayerWindowTitle[] = "WinPlay3";

// Stop, as the user means it: closes the player's window titled "WinPlay3"
// (a player we did not start may own it) and ends every player started here.
void stopPlayers(PlayerWindows& windows, PlayerLauncher& launcher);
