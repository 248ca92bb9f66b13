#pragma once

#include "settings/terminal_options.h"

#include <QString>

#include <cstdio>

/// `pellum --check`, for an installer or an administrator after setting a terminal up: the options in
/// force and where each came from; the secure store's folder writable and the device code in the
/// store, made if missing as the device-info page makes it; under the system's proxy configuration,
/// what it gives for the server and how long it took to say; the server reachable within the request
/// time-out, through the proxy in force, with a certificate valid for its name; and whether the server
/// knows the terminal. Writes
/// one line per check to `out`, each failure with what to do, and returns whether all passed.
/// `settingLocation` names the system setting, `settingProblem` why it or the group policy was refused
/// (empty if neither was).
/// Needs an application object and no window.
[[nodiscard]] bool checkTerminal(const TerminalOptions &options, const QString &settingLocation,
                                 const QString &settingProblem, std::FILE *out);
