#pragma once

#include <QTest>
#include <QTimer>

namespace tunelode::standin {

// Lets this thread's event loop turn `turns` times, handling whatever is
// posted meanwhile; false when it did not within `limitMs`. A zero timer
// fires once a turn, so a loop kept from turning shows as a false, not as a
// fixed time gone by. For checks that something does not happen meanwhile.
inline bool TurnEventLoop(int turns, int limitMs = 20000)
{
    int turned = 0;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] { ++turned; });
    turn.start(0);
    return QTest::qWaitFor([&] { return turned >= turns; }, limitMs);
}

} // namespace tunelode::standin
