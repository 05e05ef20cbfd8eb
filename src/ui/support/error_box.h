#pragma once

#include <exception>
#include <utility>

class MessageBoxes;

// The application's standard error box: the error's text followed by "."
// under "Reveillo v1.0", error icon, OK.
void showErrorBox(MessageBoxes& messages, const std::exception& error);

// Runs a handler; an error escaping it ends the handler there and is shown in
// the standard error box. What the handler did before the error stays done.
template <class Handler> void runGuarded(MessageBoxes& messages, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        showErrorBox(messages, error);
    }
}

#include <QObject>

// Connects a signal to a handler of `receiver` taking no arguments, run
// through RunGuarded so that an escaping error shows the standard error box.
template <class Sender, class Signal, class Receiver>
void connectGuarded(MessageBoxes& messages, Sender* sender, Signal signal, Receiver* receiver,
                    void (Receiver::*handler)()) {
    QObject::connect(sender, signal, receiver, [&messages, receiver, handler] {
        runGuarded(messages, [&] { (receiver->*handler)(); });
    });
}
