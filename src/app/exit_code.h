#pragma once

/// What the process's exit status tells whoever supervises the terminal (Windows' Shell Launcher, a
/// systemd unit): 0 only for a normal quit or a hand-over to the terminal already running. A crash
/// ends with the system's own non-zero status. The numbers of the BSD sysexits convention, which
/// Windows' own abort() (3) and a killed process (a signal) cannot be mistaken for.
namespace exitCode {

inline constexpr int normal = 0;
/// `--check` found a problem.
inline constexpr int checkFailed = 1;
/// An unknown option, or an option's value refused (EX_USAGE).
inline constexpr int badCommandLine = 64;
/// A terminal already runs in this session and did not answer the hand-over (EX_TEMPFAIL).
inline constexpr int runningTerminalSilent = 75;
/// The site setting or the group policy is refused (EX_CONFIG).
inline constexpr int refusedSetting = 78;

} // namespace exitCode
