#pragma once

#include <functional>

class QWidget;

// Runs `action` once, from the event loop, right after `widget` is first
// painted: work that its first frame does not show waits until that frame is
// on the screen. Nothing runs when the widget goes first.
void runAfterFirstPaint(QWidget* widget, std::function<void()> action);
