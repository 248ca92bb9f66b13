#pragma once

#include <QCoroTask>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

// keys used by the application
namespace StorageKeys {
inline constexpr char deviceCode[] = "device_code";
inline constexpr char token[] = "token";
inline constexpr char employee[] = "employee";
} // namespace StorageKeys

/// The application's persistent values: text under text keys in the per-user secure store file.
/// Holds no state of its own; every instance works on the same file. Failures reach the awaiting
/// caller as the store's exceptions.
class StorageRepository {
public:
    /// The store in the per-user application-support folder, resolved at each operation.
    StorageRepository();
    /// The store in `folder`.
    explicit StorageRepository(std::filesystem::path folder);

    /// The value under `key`, or nothing.
    [[nodiscard]] QCoro::Task<std::optional<QString>> getKey(QString key) const;
    /// The access token of the logged-in employee, or nothing.
    [[nodiscard]] QCoro::Task<std::optional<QString>> getToken() const;
    /// Stores `value` under `key`, replacing any earlier value.
    QCoro::Task<> setKey(QString key, QString value) const;
    /// Stores the access token and the employee's stored copy in one write: a session is kept
    /// whole or not at all.
    QCoro::Task<> beginSession(QString token, QString employee) const;
    /// Removes the access token and the employee's stored copy: what a session leaves behind.
    QCoro::Task<> endSession() const;

private:
    std::optional<std::filesystem::path> m_folder; // nothing: the per-user folder
};

/// Reads `key` of the per-user store afresh at each call: how the API client reads the access token
/// and the device code before each request.
[[nodiscard]] std::function<QCoro::Task<std::optional<QString>>()> storedValue(const char *key);
