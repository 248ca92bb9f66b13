#pragma once

#include <QString>

#include <optional>

/// How the client reaches the server, as the `proxy` option names it: through the system's proxy
/// configuration, directly, or through one HTTP proxy.
struct ProxySetting {
    enum class Mode {
        System, ///< Qt's system configuration: WinHTTP and the user's settings on Windows, libproxy on Linux
        None,   ///< directly, whatever the system says
        Http,   ///< through the HTTP proxy at `host`:`port`
    };

    Mode mode = Mode::System;
    /// The HTTP proxy's host name or address (an IPv6 address without its brackets); Mode::Http only.
    QString host;
    quint16 port = 0;

    /// "system", "none" or "http://host:port" (no user, password or path), in any case and with blanks
    /// around it; nothing for any other text.
    [[nodiscard]] static std::optional<ProxySetting> fromText(const QString &text);
    /// The setting as fromText() reads it: "system", "none" or "http://host:port".
    [[nodiscard]] QString text() const;

    friend bool operator==(const ProxySetting &, const ProxySetting &) = default;
};
