#pragma once

#include "store/storage_repository.h"

#include <QCoroTask>

class ApiClient;
#include <QString>

#include <optional>

/// The terminal's device code and the two requests that concern the terminal itself. Both
/// requests fail as unregistered where no device code is stored or the server does not know it.
class DeviceRepository {
public:
    /// Sends its requests through `client`, which must outlive it.
    explicit DeviceRepository(ApiClient &client);

    /// The stored device code, or nothing.
    [[nodiscard]] QCoro::Task<std::optional<QString>> getUlid() const;
    /// The device code, created and stored when none (or an empty one) is stored. The store's
    /// operations finish without yielding to the event loop, so the read and the creation of one
    /// call never interleave with another call: overlapping calls all return the one stored code.
    [[nodiscard]] QCoro::Task<QString> initUlid() const;
    /// A new device code, already stored.
    [[nodiscard]] QCoro::Task<QString> generateNewUlid() const;
    /// The server's registration message; nothing when the answer carries none.
    [[nodiscard]] QCoro::Task<std::optional<QString>> fetchRegistration() const;
    /// The URL of the terminal's logo image.
    [[nodiscard]] QCoro::Task<QString> fetchLogoUrl() const;

private:
    StorageRepository m_storage;
    ApiClient *m_client;
};
