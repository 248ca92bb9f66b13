#pragma once

#include <thread>

/// Loads the system's font configuration (its files and the list of installed fonts) on a thread of
/// its own, for Qt's font database to find loaded when it first asks for it. On Linux that load is
/// the largest single part of start-up; made before the QGuiApplication, which takes longer to make,
/// it costs the first screen nothing. Where Qt's font database needs no such load (Windows), it does
/// nothing. The thread ends with the load, and at the latest when this object is destroyed.
class FontConfigurationPreload {
public:
    FontConfigurationPreload();

private:
    std::jthread m_load;
};
