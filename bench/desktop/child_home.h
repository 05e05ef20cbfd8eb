// A fresh, private set of user folders for one started program, so that no run sees what an
// earlier run (or the user's own session) left behind: settings, caches, a runtime folder and
// whatever a single-instance guard keeps there.
#pragma once

#include <string>
#include <vector>

class ChildHome {
  public:
    // Creates <tmp>/reveillo-bench-XXXXXX with home/, config/, cache/, data/, state/ and runtime/
    // (all private to the user) and a settings file that names a player, so that Reveillo starts
    // straight into its main window.
    ChildHome();
    ~ChildHome();
    ChildHome(const ChildHome&) = delete;
    ChildHome& operator=(const ChildHome&) = delete;

    const std::string& root() const { return root_; }
    std::string home() const { return root_ + "/home"; }
    // Where the child's standard output and error go.
    std::string logPath() const { return root_ + "/output.log"; }

    // This process's environment with the user folders pointed here and the X platform chosen;
    // a desktop session's D-Bus address is dropped, as it is no part of what is measured.
    std::vector<std::string> environment() const;

  private:
    std::string root_;
};
