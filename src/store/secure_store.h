#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

/// The store's file decrypts to something other than a UTF-8 JSON object.
class StoreFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Told, as one line for the log, of what an operation did or failed to do besides its own work,
/// without changing its outcome. The line names files, never a value.
using StoreNotice = std::function<void(const std::string &line)>;

/// A small store of text values under text keys, kept encrypted for the current OS user in one file.
/// Every operation works on the whole file and nothing is cached, so the file is the only state.
/// Every operation first removes the temporary files that killed writes left behind. A file that
/// cannot be decrypted or decoded is set aside under a name of its own, for an administrator to
/// recover, and the operation throws; the next one finds no file.
class SecureStore {
public:
    /// The name of the store's file inside its folder.
    static constexpr char fileName[] = "pellum_store.dat";
    /// The key that deleteToken() removes.
    static constexpr char tokenKey[] = "token";

    /// A store whose file lives in `folder`; the folder is created by the first write. `notice`, if
    /// any, is told where an unreadable file was kept and which leftovers could not be removed.
    explicit SecureStore(std::filesystem::path folder, StoreNotice notice = {});

    /// The value under `key`, or nothing. A file that exists but cannot be read counts as empty.
    [[nodiscard]] std::optional<std::string> get(const std::string &key) const;
    /// Stores `value` under `key`, replacing any earlier value. Throws, leaving the file as it was,
    /// when the file exists but cannot be read or cannot be replaced.
    void set(const std::string &key, const std::string &value) const;
    /// Stores each value under its key in one write: all of them, or, when it throws, none.
    void set(const std::vector<std::pair<std::string, std::string>> &values) const;
    /// Removes the token; the file is not rewritten when there is none.
    void deleteToken() const;
    /// Removes each of `keys` in one write; the file is not rewritten when it holds none of them.
    void erase(const std::vector<std::string> &keys) const;

    /// The store's file.
    [[nodiscard]] std::filesystem::path filePath() const;

private:
    std::filesystem::path m_folder;
    StoreNotice m_notice;
};
