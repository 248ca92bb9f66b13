#include "support/temp_store.h"

#include "store/platform/app_identity.h"

namespace test {

TempStore::TempStore()
    : m_previous(qgetenv("XDG_DATA_HOME"))
    , m_hadPrevious(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", m_dir.path().toLocal8Bit());
}

TempStore::~TempStore()
{
    if (m_hadPrevious)
        qputenv("XDG_DATA_HOME", m_previous);
    else
        qunsetenv("XDG_DATA_HOME");
}

std::filesystem::path TempStore::folder() const
{
    return std::filesystem::path(m_dir.path().toStdString()) / platform::companyName / platform::productName;
}

} // namespace test
