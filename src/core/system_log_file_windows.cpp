#include "core/system_log_file.h"

#include <QDir>

#include <memory>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

SystemLogFile systemLogFile()
{
    PWSTR raw = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_ProgramData, 0, nullptr, &raw);
    // The buffer must be freed even when the call fails.
    const std::unique_ptr<wchar_t, decltype(&::CoTaskMemFree)> owned(raw, &::CoTaskMemFree);
    if (FAILED(result))
        return {.path = {},
                .problem = QStringLiteral("the ProgramData folder cannot be found (HRESULT 0x%1)")
                               .arg(static_cast<unsigned long>(result), 8, 16, QLatin1Char('0'))};
    const QString programData = QString::fromWCharArray(owned.get());
    return {.path =
                QDir::toNativeSeparators(programData + QStringLiteral("/Tarnwick/Pellum/logs/pellum.log")),
            .problem = {}};
}
