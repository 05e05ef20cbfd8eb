#pragma once

#include <exception>
#include <utility>

class MessageBoxes;
class QWidget;

// The application's standard error box over `window`: the error's text
// followed by "." under the application title (appTitle()), error icon, OK.
void showErrorBox(MessageBoxes& messages, QWidget* window, const std::exception& error);

// Runs a handler of `window`; an error escaping it ends the handler there and
// is shown in the standard error box over that window. What the handler did
// before the error stays done.
template <class Handler>
void runGuarded(MessageBoxes& messages, QWidget* window, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        showErrorBox(messages, window, error);
    }
}

// The same for work of no window (the alarm's clock, start-up): the error box
// holds no window.
template <class Handler> void runGuarded(MessageBoxes& messages, Handler&& handler) {
    runGuarded(messages, nullptr, std::forward<Handler>(handler));
}

#include <QObject>

// The window of a widget; none for any other object.
QWidget* windowOf(QObject* object);

// Connects a signal to a handler of `receiver` taking no arguments, run
// through runGuarded so that an escaping error shows the standard error box
// over the receiver's window.
template <class Sender, class Signal, class Receiver>
void connectGuarded(MessageBoxes& messages, Sender* sender, Signal signal, Receiver* receiver,
                    void (Receiver::*handler)()) {
    QObject::connect(sender, signal, receiver, [&messages, receiver, handler] {
        runGuarded(messages, windowOf(receiver), [&] { (receiver->*handler)(); });
    });
}
