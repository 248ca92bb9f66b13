#pragma once

#include <memory>

class QGuiApplication;

/// Makes the application object as the terminal starts: with Qt's settings in the environment
/// defaulted to the terminal's (where not set already), and, on other cores meanwhile, the system's
/// font configuration loaded and the session bus connected, ready for the window's first text and
/// first item. Both threads read the environment: call this after its last change, before any other
/// thread starts. They are done by the time the application object is, as a rule, and are waited
/// for before this returns, so that an option refused right after, which ends the process, never
/// finds them half way.
[[nodiscard]] std::unique_ptr<QGuiApplication> makeGuiApplication(int &argc, char **argv);
