#pragma once

/// Sends the standard output and error of this windowed program to the console of the program that
/// started it, when it has one (cmd, PowerShell), so that `pellum.exe --check` prints there. Output
/// already sent to a file or a pipe stays there; a start from the desktop opens no console. Does
/// nothing on other systems, whose programs always inherit their standard streams.
void attachToParentConsole();
