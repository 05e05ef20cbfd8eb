#pragma once

#include "widgets/services.h"

#include <memory>

// The real system behind the windows: the wall and monotonic clocks, message boxes, file dialogs,
// the player launcher, the mixer, the X11 player windows, the alarm tone and
// desktop notifications, the wake timers, logind's suspend and resume, the question asked on
// closing the main window, and the places of the user's files read from this
// process's environment. It owns the parts; services() lends them out.
class SystemServices {
  public:
    SystemServices();
    ~SystemServices();
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    Services& services() { return services_; }

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    Services services_;
};

// Fills in where this user's files are: the program and cache folders, the
// settings file, the release notes, the configuration and music folders, the
// running program and the player search path.
void fillUserPlaces(Services& services);
