#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A notification that stays until it is withdrawn, with buttons the user can
// press on it (on a locked screen or another workspace too).
struct Notice {
    struct Action {
        std::string key;   // what the action callback receives
        std::string label; // what the button shows
    };
    std::string summary;
    std::string body; // plain text, no markup
    std::vector<Action> actions;
};

// Names one notice shown by a notifier; 0 names none.
using NoticeId = std::uint64_t;

// Desktop notifications: a short message that the desktop shows even when
// Reveillo's windows are hidden or minimized. No call waits for the desktop:
// what the desktop answers arrives later, through the event loop.
class Notifier {
  public:
    virtual ~Notifier() = default;
    // Shows a notification with this summary. `unanswered` is called, later
    // or at once, when no notification service takes it, so that the caller
    // can show the text another way.
    virtual void notify(const std::string& summary, std::function<void()> unanswered = {}) = 0;
    // Shows a notice until withdraw(); `onAction` gets the key of each action
    // the user invokes on it. Without a notification service nothing shows
    // and nothing is called.
    virtual NoticeId show(const Notice& notice,
                          std::function<void(const std::string& key)> onAction) = 0;
    // Takes the notice off the desktop; its action callback is not called any more.
    virtual void withdraw(NoticeId id) = 0;
    // Gets ready for the first notification now (a connection to the desktop),
    // so that neither the program's start nor a ringing alarm waits for it.
    // Without this call the first notification gets ready itself.
    virtual void prepare() {}
};
