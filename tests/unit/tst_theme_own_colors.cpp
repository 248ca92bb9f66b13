#include "app/qml_module.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

// The colours the screens take from Theme beyond the Material roles: each is, to the last bit, the
// colour the screen wrote out before, so that nothing on screen changes.
class TestThemeOwnColors : public QObject {
    Q_OBJECT

private slots:
    void sameAsTheColourWrittenOut_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("writtenOut");

        QTest::newRow("success") << "success"
                                 << R"("#4CAF50")";
        QTest::newRow("hint") << "hint"
                              << R"("#9E9E9E")";
        QTest::newRow("veil behind a success") << "translucentSurfaceLow"
                                               << "Qt.rgba(1, 1, 1, 0.12)";
        QTest::newRow("clock card") << "translucentSurface"
                                    << "Qt.rgba(1, 1, 1, 0.24)";
        QTest::newRow("leave form card") << "translucentSurfaceHigh"
                                         << "Qt.rgba(1, 1, 1, 0.3)";
        QTest::newRow("pending chip") << "pendingContainer"
                                      << R"("#FFECB3")";
        QTest::newRow("pending label") << "onPendingContainer"
                                       << R"("#FF6F00")";
        QTest::newRow("approved chip") << "approvedContainer"
                                       << R"("#C8E6C9")";
        QTest::newRow("approved label") << "onApprovedContainer"
                                        << R"("#1B5E20")";
        QTest::newRow("rejected chip") << "rejectedContainer"
                                       << R"("#FFCDD2")";
        QTest::newRow("rejected label") << "onRejectedContainer"
                                        << R"("#B71C1C")";
        QTest::newRow("toast card and success badge") << "surfaceContainerLowest"
                                                      << R"("white")";
        QTest::newRow("toast outline") << "toastOutline"
                                       << R"("#E0E0E0")";
        QTest::newRow("toast title") << "onToast"
                                     << R"("black")";
        QTest::newRow("toast close cross") << "onToastVariant"
                                           << R"("#757575")";
        QTest::newRow("toast success icon") << "toastSuccess"
                                            << R"("#32BC32")";
        QTest::newRow("toast error icon") << "toastError"
                                          << R"("#FF3A30")";
        QTest::newRow("disabled content")
            << "disabledContent"
            << "Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.38)";
        QTest::newRow("disabled container")
            << "disabledContainer"
            << "Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.12)";
        QTest::newRow("backdrop start")
            << "backdropStart"
            << "Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 100 / 255)";
        QTest::newRow("backdrop end") << "backdropEnd"
                                      << "Qt.rgba(Theme.error.r, Theme.error.g, Theme.error.b, 100 / 255)";
    }
    void sameAsTheColourWrittenOut()
    {
        QFETCH(QString, role);
        QFETCH(QString, writtenOut);

        QQmlEngine engine;
        useQmlModule(engine);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport Pellum\nQtObject {\n"
                                         "    readonly property color fromTheme: Theme.%1\n"
                                         "    readonly property color writtenOut: %2\n}\n")
                              .arg(role, writtenOut)
                              .toUtf8(),
                          QUrl());
        const std::unique_ptr<QObject> colors(component.create());
        QVERIFY2(colors, qPrintable(component.errorString()));

        const auto fromTheme = colors->property("fromTheme").value<QColor>();
        const auto expected = colors->property("writtenOut").value<QColor>();
        QVERIFY(expected.isValid());
        // QColor compares its 16-bit channels: a rounding of the alpha would show here.
        QVERIFY2(fromTheme == expected, qPrintable(fromTheme.name(QColor::HexArgb) + QStringLiteral(" != ") +
                                                   expected.name(QColor::HexArgb)));
    }
};

QTEST_MAIN(TestThemeOwnColors)
#include "tst_theme_own_colors.moc"
