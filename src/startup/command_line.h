#pragma once

#include <string>
#include <vector>

// Reveillo's own command-line options, read before anything opens a display
// so that --help and --version work anywhere. Options that Qt's application
// object understands (-platform, -display, -style, -session, ...) are left
// for it: a session manager restores programs with -session.

enum class StartAction {
    Run,         // go on and start the program
    ShowHelp,    // print the help text, exit 0
    ShowVersion, // print "Reveillo <version>", exit 0
    Quit,        // end the Reveillo running on this display
    Reject,      // print the message on stderr, exit 2
};

struct StartRequest {
    StartAction action = StartAction::Run;
    std::string message;         // for Reject: the one-line error
    bool platformOption = false; // a -platform option chose Qt's platform
};

// `args` without the program name.
StartRequest parseCommandLine(const std::vector<std::string>& args);

std::string helpText();
std::string versionText();

// For a request that ends the program before it starts (any action but Run):
// prints what it asks for and returns the exit status.
int finishWithoutWindows(const StartRequest& request);
