#include "app/parent_console.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <cstdio>
#include <windows.h>
#endif

void attachToParentConsole()
{
#ifdef Q_OS_WIN
    const auto redirected = [](DWORD stream) {
        const HANDLE handle = ::GetStdHandle(stream);
        return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
               ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
    };
    const bool outputRedirected = redirected(STD_OUTPUT_HANDLE);
    const bool errorRedirected = redirected(STD_ERROR_HANDLE);
    if (outputRedirected && errorRedirected)
        return;
    if (!::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // The C runtime opened no stream for a program without a console: open them on the one attached.
    if (!outputRedirected)
        std::freopen("CONOUT$", "w", stdout);
    if (!errorRedirected)
        std::freopen("CONOUT$", "w", stderr);
#endif
}
