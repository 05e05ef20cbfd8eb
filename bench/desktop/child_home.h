// A fresh, private set of user folders for one started program, so that no run sees what an
// earlier run (or the user's own session) left behind: settings, caches, a runtime folder and
// whatever a single-instance guard keeps there.
#pragma once

#include <string>
#include <vector>

class ChildHome {
  public:
    // Creates <tmp>/reveillo-bench-XXXXXX with home/, config/, cache/, data/, state/ and runtime/
    // (all private to the user), music/ with 20 MP3 files, and a settings file that names a
    // player, so that Reveillo starts straight into its main window.
    ChildHome();
    ~ChildHome();
    ChildHome(const ChildHome&) = delete;
    ChildHome& operator=(const ChildHome&) = delete;

    const std::string& root() const { return root_; }
    std::string home() const { return root_ + "/home"; }
    // Where the child's standard output and error go.
    std::string logPath() const { return root_ + "/output.log"; }
    // A folder of small MP3 files, as a user's music folder holds them.
    std::string musicFolder() const { return root_ + "/music"; }

    // Reveillo's settings file beside the program, as a portable copy keeps it: every file of
    // `program`'s folder hard-linked (copied across file systems) into <root>/program/, with a
    // REVEILLO.INI there that names a player and opens the browser on the music folder.
    // Returns the path of the program in that folder.
    std::string placeWithSettingsBeside(const std::string& program) const;

    // This process's environment with the user folders pointed here and the X platform chosen;
    // a desktop session's D-Bus address is dropped, as it is no part of what is measured.
    std::vector<std::string> environment() const;

  private:
    std::string root_;
};
