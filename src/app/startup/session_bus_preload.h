#pragma once

#include <thread>

/// Connects to the session bus on a thread of its own, for Qt's accessibility bridge to find the
/// connection made when the window's first item is placed. Connecting takes a few milliseconds, the
/// GUI thread waits for it, and where no session bus runs it takes longer: libdbus first tries to
/// start one. Started first thing in main, while the process is still small, since that attempt
/// forks. Where Qt has no session bus (Windows), it does nothing. The thread ends with the attempt,
/// and at the latest when this object is destroyed.
class SessionBusPreload {
public:
    SessionBusPreload();

private:
    std::jthread m_connect;
};
