/*
 * Words the player's failures as plain, untranslated strings.
 */
#include "ui/app/player_failure_text.h"

#include <cstring>
#include <system_error>

std::string playerNotSetText() {
    return "No player is set in the setup window";
}

std::string startFailureText(const std::string& player, int error) {
    // The error is read as an errno value: 2 gives "No such file or directory".
    return "The player " + player +
           " could not be started: " + std::generic_category().message(error);
}

std::string endFailureText(const std::string& player, const PlayerEnd& end) {
    if (!end.bySignal)
        return "The player " + player + " ended with exit status " + std::to_string(end.code);
    // sigdescr_np() returns null for an unknown signal, and the brackets are then left out; 9
    // gives "signal 9 (Killed)".
    const char* name = sigdescr_np(end.code);
    return "The player " + player + " was ended by signal " + std::to_string(end.code) +
           (name != nullptr ? std::string(" (") + name + ")" : std::string());
}
