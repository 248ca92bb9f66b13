#include "core/log_handler.h"

#include "core/event_log.h"
#include "core/log_line.h"
#include "core/rotating_log_file.h"
#include "core/system_log_file.h"

#include <QDateTime>
#include <QDir>
#include <QLoggingCategory>
#include <QStringList>

#include <mutex>
#include <utility>

namespace {

Q_LOGGING_CATEGORY(lcLog, "pellum.log", QtWarningMsg)

bool reachesEventLog(QtMsgType type)
{
    return type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
}

} // namespace

/// The log's destinations besides the handler installed before, which the log handler owns.
class LogSinks {
public:
    explicit LogSinks(const LogOptions &options)
    {
        const SystemLogFile place =
            options.file ? SystemLogFile{.path = *options.file, .problem = {}} : systemLogFile();
        if (!place.problem.isEmpty())
            m_pending += QStringLiteral("The log file is off: %1").arg(place.problem);
        if (!place.path.isEmpty()) {
            m_file.emplace(place.path, options.fileCap, options.keptFiles);
            if (const std::optional<QString> problem = m_file->open())
                m_pending += fileOff(*problem);
        }
        m_eventLogOn = m_eventLog.problem().isEmpty();
        if (!m_eventLogOn)
            m_pending += QStringLiteral("The Event Log is off: %1").arg(m_eventLog.problem());
    }

    /// Passes every message on to `previous` from now on, and tells through the others what could
    /// not be opened.
    void start(QtMessageHandler previous)
    {
        m_previous = previous;
        for (const QString &notice : std::exchange(m_pending, {}))
            tell(notice);
    }

    void write(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        std::optional<QString> fileNotice;
        if (m_file) {
            const QString line = logLine::line(QDateTime::currentDateTime(), type, context.category, message);
            if (const std::optional<QString> problem = m_file->append(line.toUtf8() + logLine::end))
                fileNotice = fileOff(*problem);
        }
        std::optional<QString> eventLogNotice;
        if (m_eventLogOn && reachesEventLog(type)) {
            if (const std::optional<QString> problem =
                    m_eventLog.report(type, logLine::text(context.category, message))) {
                eventLogNotice = QStringLiteral("The Event Log is off: %1").arg(*problem);
                m_eventLogOn = false;
            }
        }
        m_previous(type, context, message);
        // After the message itself; each destination goes off at most once, so this ends.
        for (const std::optional<QString> &notice : {fileNotice, eventLogNotice}) {
            if (notice)
                tell(*notice);
        }
    }

    [[nodiscard]] QtMessageHandler previous() const { return m_previous; }

private:
    // The file is closed at once: nothing more is written to it in this run.
    QString fileOff(const QString &problem)
    {
        const QString path = QDir::toNativeSeparators(m_file->path());
        m_file.reset();
        return QStringLiteral("The log file %1 is off: %2").arg(path, problem);
    }

    void tell(const QString &notice)
    {
        if (!lcLog().isWarningEnabled())
            return;
        const QMessageLogContext context(nullptr, 0, nullptr, lcLog().categoryName());
        write(QtWarningMsg, context, notice);
    }

    std::optional<RotatingLogFile> m_file;
    EventLog m_eventLog;
    bool m_eventLogOn = false;
    QStringList m_pending;
    QtMessageHandler m_previous = nullptr;
};

namespace {

// Qt's message handler is one plain function for the whole process: the sinks it writes to are found
// here. One lock for all of them keeps each message whole and in order in every destination.
std::mutex g_mutex;
LogSinks *g_sinks = nullptr;
QtMessageHandler g_previous = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const std::lock_guard lock(g_mutex);
    // A thread that took this handler just before it was replaced arrives here after it was.
    if (g_sinks == nullptr)
        g_previous(type, context, message);
    else
        g_sinks->write(type, context, message);
}

} // namespace

LogHandler::LogHandler(const LogOptions &options)
    : m_sinks(std::make_unique<LogSinks>(options))
{
    // Opened above without the lock: what Qt logs while a file opens goes to the handler before.
    const std::lock_guard lock(g_mutex);
    Q_ASSERT(g_sinks == nullptr);
    g_previous = qInstallMessageHandler(handleMessage);
    m_sinks->start(g_previous);
    g_sinks = m_sinks.get();
}

LogHandler::~LogHandler()
{
    const std::lock_guard lock(g_mutex);
    qInstallMessageHandler(m_sinks->previous());
    g_sinks = nullptr;
}

LogHandler installLogHandler(const LogOptions &options)
{
    return LogHandler(options);
}
