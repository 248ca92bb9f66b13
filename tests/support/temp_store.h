#pragma once

#include <QTemporaryDir>

#include <filesystem>

namespace test {

// An empty per-user store for the lifetime of the object, so every StorageRepository of the test
// starts from nothing. On Linux the data folder (XDG_DATA_HOME) points at a fresh temporary folder;
// Windows takes the folder from the system and the executable alone, so there the suite's own
// folder is emptied before and after.
class TempStore {
public:
    TempStore();
    ~TempStore();
    TempStore(const TempStore &) = delete;
    TempStore &operator=(const TempStore &) = delete;

    /// The folder that holds the store's file and key.
    [[nodiscard]] std::filesystem::path folder() const;

private:
#ifdef Q_OS_WIN
    std::filesystem::path m_folder;
#else
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
#endif
};

} // namespace test
