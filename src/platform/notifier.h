#pragma once

#include <string>

// Desktop notifications: a short message that the desktop shows even when
// Reveillo's windows are hidden or minimized.
class Notifier {
  public:
    virtual ~Notifier() = default;
    // Shows a notification with this summary. False when no notification
    // service answered, so the caller can show the text another way.
    virtual bool notify(const std::string& summary) = 0;
};
