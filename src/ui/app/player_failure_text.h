#pragma once

#include "platform/player_launcher.h"

#include <string>

// One line telling the user why the alarm's player stays silent.

// "No player is set in the setup window"
std::string playerNotSetText();

// "The player <path> could not be started: <cause>"
std::string startFailureText(const std::string& player, int error);

// "The player <path> ended with exit status <n>" or
// "The player <path> was ended by signal <n> (<name>)"
std::string endFailureText(const std::string& player, const PlayerEnd& end);
