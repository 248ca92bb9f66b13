#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace test {

/// The process's local time zone set to `zone` (nothing: left as it is), and put back when this goes.
class LocalZone {
public:
    /// Whether a zone can be chosen for this process alone. Windows takes local time from the
    /// machine's zone, whatever TZ names.
#ifdef Q_OS_WIN
    static constexpr bool choosable = false;
#else
    static constexpr bool choosable = true;
#endif

    explicit LocalZone(const QByteArray &zone)
        : m_saved(qgetenv("TZ"))
        , m_wasSet(qEnvironmentVariableIsSet("TZ"))
    {
        if (zone.isEmpty())
            return;
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone()
    {
        if (m_wasSet)
            qputenv("TZ", m_saved);
        else
            qunsetenv("TZ");
        tzset();
    }
    LocalZone(const LocalZone &) = delete;
    LocalZone &operator=(const LocalZone &) = delete;

private:
    QByteArray m_saved;
    bool m_wasSet;
};

} // namespace test
