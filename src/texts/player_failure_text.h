#pragma once

#include "platform/player_launcher.h"

#include <QString>
#include <string>

// One line telling the user why the alarm's player stays silent, in the user's language.

// "No player is set in the setup window"
QString playerNotSetText();

// "The player <path> could not be started: <cause>"
QString startFailureText(const std::string& player, int error);

// "The player <path> ended with exit status <n>" or
// "The player <path> was ended by signal <n> (<name>)"
QString endFailureText(const std::string& player, const PlayerEnd& end);

// "The player <path> ended at once, and no other instance of it is running"
QString handOffFailureText(const std::string& player);
