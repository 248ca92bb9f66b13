/*
 * Gives a test an empty store folder, by emptying the executable's own one on Windows and by
 * redirecting XDG_DATA_HOME elsewhere. The redirect holds for the whole process, so objects that
 * overlap must end in reverse order.
 */
#include "support/temp_store.h"

#include "store/platform/app_identity.h"
#include "store/platform/app_support_dir.h"

namespace test {

#ifdef Q_OS_WIN

TempStore::TempStore()
    : m_folder(platform::appSupportDir())
{
    std::filesystem::remove_all(m_folder);
}

TempStore::~TempStore()
{
    std::error_code failed;
    // The overload with an error code, because a destructor must not throw.
    std::filesystem::remove_all(m_folder, failed);
    if (failed)
        qWarning("The test store's folder stays behind: %s", failed.message().c_str());
}

std::filesystem::path TempStore::folder() const
{
    return m_folder;
}

#else

TempStore::TempStore()
    : m_previous(qgetenv("XDG_DATA_HOME"))
    , m_hadPrevious(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", m_dir.path().toLocal8Bit());
}

TempStore::~TempStore()
{
    // An unset and an empty variable read the same through qgetenv, so the flag decides which one
    // to restore.
    if (m_hadPrevious)
        qputenv("XDG_DATA_HOME", m_previous);
    else
        qunsetenv("XDG_DATA_HOME");
}

std::filesystem::path TempStore::folder() const
{
    return std::filesystem::path(m_dir.path().toStdString()) / platform::companyName / platform::productName;
}

#endif

} // namespace test
