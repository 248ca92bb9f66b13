#include "graphics/graphics_probe.h"

#include "core/logging.h"
#include "graphics/graphics_probe_memory.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

#include <cstdio>
#include <optional>

namespace {

constexpr int noOpenGL = 3;
// A renderer's name is a line of a few dozen characters; anything past this is not one.
constexpr qint64 longestAnswer = 512;

// The renderer's name from the probe's output: its first line, printable characters only.
QString rendererOf(const QByteArray &output)
{
    QString line = QString::fromUtf8(output.left(longestAnswer)).section(QLatin1Char('\n'), 0, 0);
    line.removeIf([](QChar character) { return !character.isPrint(); });
    return line.trimmed();
}

} // namespace

int GraphicsProbe::answer(int &argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return noOpenGL;
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    std::printf("%s\n", name ? name : "");
    return 0;
}

GraphicsProbe::Command GraphicsProbe::client()
{
    return {.program = QCoreApplication::applicationFilePath(),
            .arguments = {QStringLiteral("--probe-graphics")},
            .bound = std::chrono::seconds(10)};
}

GraphicsProbeAnswer GraphicsProbe::run(const Command &command)
{
    GraphicsProbe probe(command);
    std::optional<GraphicsProbeAnswer> answer;
    QEventLoop loop;
    connect(&probe, &GraphicsProbe::finished, &loop, [&](const GraphicsProbeAnswer &found) {
        answer = found;
        loop.quit();
    });
    probe.start();
    if (!answer)
        loop.exec();
    return *answer;
}

GraphicsProbe::GraphicsProbe(Command command)
    : m_command(std::move(command))
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_bound.setSingleShot(true);
    m_bound.setInterval(m_command.bound);
    connect(&m_bound, &QTimer::timeout, this, [this] {
        qCWarning(lcUi).noquote() << "The graphics probe gave up after" << m_command.bound.count() << "ms";
        m_process.kill();
        conclude(GraphicsProbeAnswer::Outcome::NoAnswer);
    });
    connect(&m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        if (!m_bound.isActive())
            return;
        m_bound.stop();
        const bool drew = status == QProcess::NormalExit && exitCode == 0;
        conclude(drew ? GraphicsProbeAnswer::Outcome::Renderer : GraphicsProbeAnswer::Outcome::NoOpenGL);
    });
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || !m_bound.isActive())
            return;
        m_bound.stop();
        qCWarning(lcUi).noquote() << "The graphics probe did not start:" << m_process.errorString();
        conclude(GraphicsProbeAnswer::Outcome::NoAnswer);
    });
}

GraphicsProbe::~GraphicsProbe()
{
    // The terminal is quitting before the probe answered: its answer is for a later start.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

void GraphicsProbe::start()
{
    m_clock.start();
    m_bound.start();
    m_process.start(m_command.program, m_command.arguments, QIODevice::ReadOnly);
}

void GraphicsProbe::rememberOnceShown(const QQuickWindow &window, const QString &file, const QString &driver)
{
    // frameSwapped comes from the render thread where there is one: queued to this one.
    connect(&window, &QQuickWindow::frameSwapped, this, &GraphicsProbe::start, Qt::SingleShotConnection);
    connect(this, &GraphicsProbe::finished, this, [file, driver](const GraphicsProbeAnswer &answer) {
        qCInfo(lcUi).noquote() << "Renderer from the next start:"
                               << (answer.software() ? "software" : "default")
                               << "(" + answer.description() + ")";
        graphicsProbeMemory::remember(file, driver, answer);
    });
}

void GraphicsProbe::conclude(GraphicsProbeAnswer::Outcome outcome)
{
    const QString renderer = outcome == GraphicsProbeAnswer::Outcome::Renderer
                                 ? rendererOf(m_process.read(longestAnswer))
                                 : QString();
    emit finished(
        {.outcome = outcome, .renderer = renderer, .took = std::chrono::milliseconds(m_clock.elapsed())});
}
