#pragma once

#include <QTemporaryDir>

#include <filesystem>

namespace test {

// Points the per-user data folder (XDG_DATA_HOME) at a fresh temporary folder for the
// lifetime of the object, so every StorageRepository of the test works on an empty store.
class TempStore {
public:
    TempStore();
    ~TempStore();
    TempStore(const TempStore &) = delete;
    TempStore &operator=(const TempStore &) = delete;

    /// The folder that holds the store's file and key.
    [[nodiscard]] std::filesystem::path folder() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};

} // namespace test
