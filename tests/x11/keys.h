#pragma once

// Keys as a user types them on a real X server: each goes to the widget that has the keyboard
// focus. After a window opens or closes, the X server hands the focus over a moment later.
#include <QApplication>
#include <QTest>

inline void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QVERIFY(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

inline void type(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}
