#pragma once

#include "core/json.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

/// Which headers a request carries.
enum class HeaderSet {
    Device,   ///< Content-Type, X-Device-Code
    Employee, ///< Content-Type, Authorization, X-Device-Code
};

/// One request to the server, as a repository states it.
struct ApiRequest {
    QByteArray method;
    QString path;
    HeaderSet headers = HeaderSet::Device;
    std::optional<Json> body;
    /// Raised, before anything is sent, when no device code is stored.
    std::exception_ptr missingDeviceCode;
};
