#pragma once

#include "graphics/graphics_probe_answer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QTimer>

#include <chrono>

class QQuickWindow;

/// Asks OpenGL, in a process of its own, which renderer it runs on: loading a driver costs about as much
/// as the client's whole start-up, may hang or crash on a broken one, and keeps its memory; none of that
/// reaches the terminal. The process is the client itself, started with `--probe-graphics`.
class GraphicsProbe : public QObject {
    Q_OBJECT

public:
    /// The process that probes, and the longest it may take: then it is stopped and answers nothing.
    struct Command {
        QString program;
        QStringList arguments;
        std::chrono::milliseconds bound;
    };
    /// The client itself with `--probe-graphics`, for 10 s.
    [[nodiscard]] static Command client();

    /// The probe's own side: makes an OpenGL context and prints its renderer's name. Exits with 0, or 3
    /// when there is no OpenGL.
    [[nodiscard]] static int answer(int &argc, char **argv);
    /// Runs the probe and waits for it (`pellum --check`).
    [[nodiscard]] static GraphicsProbeAnswer run(const Command &command = client());

    explicit GraphicsProbe(Command command = client());
    ~GraphicsProbe() override;
    Q_DISABLE_COPY_MOVE(GraphicsProbe)

    /// Starts the probe; finished() follows.
    void start();
    /// Starts the probe once `window` has shown its first frame, off the way to it, and keeps its
    /// answer for `driver` in `file` (graphicsProbeMemory) for the next start.
    void rememberOnceShown(const QQuickWindow &window, const QString &file, const QString &driver);

signals:
    void finished(const GraphicsProbeAnswer &answer);

private:
    void conclude(GraphicsProbeAnswer::Outcome outcome);

    Command m_command;
    QProcess m_process;
    QTimer m_bound;
    QElapsedTimer m_clock;
};
