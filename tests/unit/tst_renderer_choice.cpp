#include "graphics/graphics_probe.h"
#include "graphics/graphics_probe_memory.h"
#include "graphics/renderer_choice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

namespace {

using Renderer = RendererChoice::Renderer;

GraphicsMachine machineIn(const QTemporaryDir &folder, const QStringList &environment)
{
    GraphicsMachine machine{.environment = {},
                            .deviceFolder = folder.filePath(QStringLiteral("dev")),
                            .driverFolder = folder.filePath(QStringLiteral("sys/class/drm")),
                            .probeMemory = folder.filePath(QStringLiteral("cache/graphics-probe.json"))};
    for (const QString &variable : environment)
        machine.environment.insert(variable.section(QLatin1Char('='), 0, 0),
                                   variable.section(QLatin1Char('='), 1));
    return machine;
}

#ifndef Q_OS_WIN
// A device node of the machine's own; a plain file serves, as the folder is only listed.
void addDevice(const GraphicsMachine &machine, const QString &path)
{
    const QString file = machine.deviceFolder + QLatin1Char('/') + path;
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile node(file);
    QVERIFY(node.open(QIODevice::WriteOnly));
}

// The kernel's link from a render node to the module that drives it.
void setDriver(const GraphicsMachine &machine, const QString &node, const QString &module)
{
    const QString device = QStringLiteral("%1/%2/device").arg(machine.driverFolder, node);
    QVERIFY(QDir().mkpath(device));
    QFile::remove(device + QStringLiteral("/driver"));
    QVERIFY(
        QFile::link(QStringLiteral("/sys/bus/pci/drivers/") + module, device + QStringLiteral("/driver")));
}

// What the kept answer says, where the machine has a render node.
enum class Kept { Nothing, ThisDriver, AnotherDriver, Damaged };
#endif

} // namespace

Q_DECLARE_METATYPE(GraphicsProbeAnswer::Outcome)
Q_DECLARE_METATYPE(RendererChoice::Renderer)
Q_DECLARE_METATYPE(RendererSetting)
#ifndef Q_OS_WIN
Q_DECLARE_METATYPE(Kept)
#endif

class TestRendererChoice : public QObject {
    Q_OBJECT

private slots:
    // A setting decides without looking at the machine; auto leaves a renderer named in the
    // environment (a developer's, a test's) to Qt Quick.
    void settingOrEnvironmentDecides_data()
    {
        QTest::addColumn<RendererSetting>("setting");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<Renderer>("renderer");
        QTest::addColumn<QString>("reason");
        const QStringList quickSoftware{QStringLiteral("QT_QUICK_BACKEND=software")};
        QTest::newRow("software") << RendererSetting::Software << QStringList() << Renderer::Software
                                  << "set to software";
        QTest::newRow("gpu, whatever the environment")
            << RendererSetting::Gpu << QStringList{QStringLiteral("LIBGL_ALWAYS_SOFTWARE=1")}
            << Renderer::Default << "set to gpu";
        QTest::newRow("auto, the environment asks for software")
            << RendererSetting::Auto << quickSoftware << Renderer::Software
            << "the environment sets QT_QUICK_BACKEND=software";
        QTest::newRow("auto, the environment names a graphics interface")
            << RendererSetting::Auto << QStringList{QStringLiteral("QSG_RHI_BACKEND=opengl")}
            << Renderer::Default << "the environment sets QSG_RHI_BACKEND=opengl";
    }
    void settingOrEnvironmentDecides()
    {
        QFETCH(RendererSetting, setting);
        QFETCH(QStringList, environment);
        QFETCH(Renderer, renderer);
        QFETCH(QString, reason);
        const QTemporaryDir folder;

        const RendererChoice choice = RendererChoice::choose(setting, machineIn(folder, environment));

        QCOMPARE(choice.renderer, renderer);
        QCOMPARE(choice.reason, reason);
        QVERIFY(!choice.unprobedDriver);
    }

#ifdef Q_OS_WIN
    // Wine's Direct3D cannot draw Qt Quick, so auto draws in software there; the suites run under wine.
    void autoDrawsInSoftwareUnderWine()
    {
        const QTemporaryDir folder;
        const RendererChoice choice = RendererChoice::choose(RendererSetting::Auto, machineIn(folder, {}));
        QCOMPARE(choice.renderer, Renderer::Software);
        QVERIFY2(choice.reason.startsWith(QLatin1String("running under wine ")), qPrintable(choice.reason));
    }
#else
    // Auto on Linux: Mesa's own switches and a machine without a graphics processor decide at once;
    // a render node leaves it to the probe, whose kept answer holds for the driver it was given for.
    void autoReadsTheMachine_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<Kept>("kept");
        QTest::addColumn<QString>("keptRenderer"); ///< empty: the probe found no OpenGL
        QTest::addColumn<Renderer>("renderer");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("unprobed");
        const QStringList node{QStringLiteral("dri/renderD128")};
        const QString llvmpipe = QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)");
        const QString radeon = QStringLiteral("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)");
        QTest::newRow("no render node")
            << QStringList() << QStringList() << Kept::Nothing << QString() << Renderer::Software
            << "no graphics processor: %1/dri has no render node" << false;
        QTest::newRow("Mesa told to draw in software")
            << QStringList{QStringLiteral("LIBGL_ALWAYS_SOFTWARE=true")} << node << Kept::ThisDriver << radeon
            << Renderer::Software << "LIBGL_ALWAYS_SOFTWARE=true makes OpenGL draw on the processor" << false;
        QTest::newRow("Mesa told not to")
            << QStringList{QStringLiteral("LIBGL_ALWAYS_SOFTWARE=0")} << QStringList() << Kept::Nothing
            << QString() << Renderer::Software << "no graphics processor: %1/dri has no render node" << false;
        QTest::newRow("Mesa's llvmpipe driver named")
            << QStringList{QStringLiteral("GALLIUM_DRIVER=llvmpipe")} << node << Kept::Nothing << QString()
            << Renderer::Software << "GALLIUM_DRIVER=llvmpipe makes OpenGL draw on the processor" << false;
        QTest::newRow("a render node, not probed yet")
            << QStringList() << node << Kept::Nothing << QString() << Renderer::Software
            << "this graphics driver is not probed yet: the software renderer until the probe answers"
            << true;
        QTest::newRow("NVIDIA's device nodes alone, not probed yet")
            << QStringList() << QStringList{QStringLiteral("nvidiactl")} << Kept::Nothing << QString()
            << Renderer::Software
            << "this graphics driver is not probed yet: the software renderer until the probe answers"
            << true;
        QTest::newRow("probed: a software rasteriser")
            << QStringList() << node << Kept::ThisDriver << llvmpipe << Renderer::Software
            << "the graphics probe found " + llvmpipe + " in 43 ms, remembered for this driver" << false;
        QTest::newRow("probed: a graphics processor")
            << QStringList() << node << Kept::ThisDriver << radeon << Renderer::Default
            << "the graphics probe found " + radeon + " in 43 ms, remembered for this driver" << false;
        QTest::newRow("probed: no OpenGL")
            << QStringList() << node << Kept::ThisDriver << QString() << Renderer::Software
            << "the graphics probe found no OpenGL in 43 ms, remembered for this driver" << false;
        QTest::newRow("probed for the driver before")
            << QStringList() << node << Kept::AnotherDriver << radeon << Renderer::Software
            << "this graphics driver is not probed yet: the software renderer until the probe answers"
            << true;
        QTest::newRow("a damaged answer")
            << QStringList() << node << Kept::Damaged << radeon << Renderer::Software
            << "this graphics driver is not probed yet: the software renderer until the probe answers"
            << true;
    }
    void autoReadsTheMachine()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, devices);
        QFETCH(Kept, kept);
        QFETCH(QString, keptRenderer);
        QFETCH(Renderer, renderer);
        QFETCH(QString, reason);
        QFETCH(bool, unprobed);
        const QTemporaryDir folder;
        const GraphicsMachine machine = machineIn(folder, environment);
        QVERIFY(QDir().mkpath(machine.deviceFolder + QStringLiteral("/dri")));
        for (const QString &device : devices)
            addDevice(machine, device);
        if (devices.contains(QLatin1String("dri/renderD128")))
            setDriver(machine, QStringLiteral("renderD128"), QStringLiteral("amdgpu"));
        if (kept != Kept::Nothing) {
            const RendererChoice unknown = autoRenderer(machineIn(folder, {}));
            QVERIFY(unknown.unprobedDriver);
            const GraphicsProbeAnswer answer{.outcome = keptRenderer.isEmpty()
                                                            ? GraphicsProbeAnswer::Outcome::NoOpenGL
                                                            : GraphicsProbeAnswer::Outcome::Renderer,
                                             .renderer = keptRenderer,
                                             .took = 43ms};
            QVERIFY(graphicsProbeMemory::remember(machine.probeMemory, *unknown.unprobedDriver, answer));
        }
        if (kept == Kept::AnotherDriver)
            setDriver(machine, QStringLiteral("renderD128"), QStringLiteral("i915"));
        if (kept == Kept::Damaged) {
            QFile memory(machine.probeMemory);
            QVERIFY(memory.open(QIODevice::ReadWrite));
            const QByteArray text = memory.readAll();
            QVERIFY(memory.seek(0));
            memory.write(
                QByteArray(text).replace("\"renderer\"", "\"unknown\"").replace("\"outcome\"", "\"x\""));
        }

        const RendererChoice choice = RendererChoice::choose(RendererSetting::Auto, machine);

        QCOMPARE(choice.renderer, renderer);
        QCOMPARE(choice.reason,
                 reason.contains(QLatin1String("%1")) ? reason.arg(machine.deviceFolder) : reason);
        QCOMPARE(choice.unprobedDriver.has_value(), unprobed);
    }

    // The probe is a process of its own: what it prints is its renderer, bounded and cleaned, and a
    // probe that fails, hangs or does not start answers with the software renderer instead of holding
    // up anything.
    void probeAnswersWithinItsBound_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<GraphicsProbeAnswer::Outcome>("outcome");
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<bool>("software");
        using Outcome = GraphicsProbeAnswer::Outcome;
        QTest::newRow("Mesa's llvmpipe") << "echo 'llvmpipe (LLVM 15.0.6, 256 bits)'" << Outcome::Renderer
                                         << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
        QTest::newRow("a graphics processor")
            << "echo 'Mesa Intel(R) UHD Graphics 620 (KBL GT2)'" << Outcome::Renderer
            << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
        QTest::newRow("control characters and a second line")
            << "printf 'AMD\\033[31m Radeon\\r\\nllvmpipe\\n'" << Outcome::Renderer << "AMD[31m Radeon"
            << false;
        QTest::newRow("an answer too long for a name")
            << "head -c 100000 /dev/zero | tr '\\0' x" << Outcome::Renderer << QString(512, QLatin1Char('x'))
            << false;
        QTest::newRow("no OpenGL") << "exit 3" << Outcome::NoOpenGL << "" << true;
        QTest::newRow("a crash") << "kill -SEGV $$" << Outcome::NoOpenGL << "" << true;
        QTest::newRow("a hang") << "exec sleep 30" << Outcome::NoAnswer << "" << true;
    }
    void probeAnswersWithinItsBound()
    {
        QFETCH(QString, script);
        QFETCH(GraphicsProbeAnswer::Outcome, outcome);
        QFETCH(QString, renderer);
        QFETCH(bool, software);

        const GraphicsProbeAnswer answer = GraphicsProbe::run(
            {.program = QStringLiteral("/bin/sh"), .arguments = {QStringLiteral("-c"), script}, .bound = 2s});

        QCOMPARE(answer.outcome, outcome);
        QCOMPARE(answer.renderer, renderer);
        QCOMPARE(answer.software(), software);
    }

    void probeThatDoesNotStart()
    {
        const QTemporaryDir folder;
        const GraphicsProbeAnswer answer = GraphicsProbe::run(
            {.program = folder.filePath(QStringLiteral("missing")), .arguments = {}, .bound = 2s});
        QCOMPARE(answer.outcome, GraphicsProbeAnswer::Outcome::NoAnswer);
        QVERIFY(answer.software());
    }
#endif
};

QTEST_GUILESS_MAIN(TestRendererChoice)
#include "tst_renderer_choice.moc"
