#pragma once

#include "platform/file_opener.h"
#include "platform/qt/qt_window.h"

#include <QTimer>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace tunelode::standin {

// Opens no file: for windows whose players are never meant to play.
inline platform::FileOpener& NoFiles()
{
    struct OpensNothing : platform::FileOpener {
        int openForReading(const platform::FileLocation&) override { return -1; }
    };
    static OpensNothing opener;
    return opener;
}

// The widget a layout control was built as, found by its layout name.
template <typename T> T* Child(const qt::QtWindow& window, const char* name)
{
    T* found = window.widget() ? window.widget()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Shows a window and waits until it has the keyboard focus.
inline void ShowActive(qt::QtWindow& window)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
}

// Runs `action` from the event loop once the code under test waits in a
// modal loop of its own (a dialog, a menu, a message box).
template <typename Action> void WhenModal(Action action) { QTimer::singleShot(0, qApp, action); }

} // namespace tunelode::standin
