#include "app/qml_module.h"
#include "components/shadow_image_provider.h"
#include "components/shadow_shape.h"

#include "support/stage.h"
#include "support/stage_test.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using test::Stage;

namespace {

// The application's shadow images, each id asked for recorded in order.
class RecordingShadowProvider : public ShadowImageProvider {
public:
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        asked.append(id);
        return ShadowImageProvider::requestImage(id, size, requestedSize);
    }

    QStringList asked;
};

} // namespace

// The shadows that elevated surfaces cast.
class TestShadows : public test::StageTest {
    Q_OBJECT

private slots:
    // The shadow is an image beneath the surface, which the software renderer of these suites draws
    // as well (it draws no effect layer at all); a surface fading out does not show its own shadow
    // through itself, as it did not when surface and shadow were one layer.
    void elevatedSurfacesCastTheirShadowFromAnImage_data()
    {
        QTest::addColumn<int>("elevation");
        QTest::addColumn<QByteArray>("color");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<bool>("shadow");

        QTest::newRow("a card") << 1 << QByteArray("#f4f4e8") << 1.0 << true;
        QTest::newRow("a dialog") << 6 << QByteArray("#e9e9dd") << 1.0 << true;
        QTest::newRow("a card fading out") << 3 << QByteArray("#f4f4e8") << 0.5 << true;
        QTest::newRow("a flat card") << 0 << QByteArray("#f4f4e8") << 1.0 << false;
        QTest::newRow("a raised surface without a fill") << 1 << QByteArray("transparent") << 1.0 << false;
    }

    void elevatedSurfacesCastTheirShadowFromAnImage()
    {
        QFETCH(int, elevation);
        QFETCH(QByteArray, color);
        QFETCH(qreal, opacity);
        QFETCH(bool, shadow);

        Stage stage(engine(), "Rectangle { color: \"white\"; ElevatedSurface { x: 100; y: 100; width: 400; "
                              "height: 120; radius: 12; elevation: " +
                                  QByteArray::number(elevation) + "; color: \"" + color +
                                  "\"; opacity: " + QByteArray::number(opacity) + " } }");
        QTRY_VERIFY(!stage.find(QStringLiteral("elevationShadow")) ||
                    stage.find(QStringLiteral("elevationShadow"))->property("status").toInt() == 1);
        const QImage frame = stage.window().grabWindow();
        const QColor below = frame.pixelColor(300, 222);
        const QColor beside = frame.pixelColor(50, 160);
        QCOMPARE(beside, QColor(Qt::white));
        QCOMPARE(below.lightness() < 250, shadow);

        // The middle of the surface is its own colour over white, whatever the shadow beneath.
        QColor fill(QString::fromLatin1(color));
        const auto over = [&](int channel) {
            return qRound(channel * fill.alphaF() * opacity + 255 * (1 - fill.alphaF() * opacity));
        };
        const QColor middle = frame.pixelColor(300, 160);
        QVERIFY2(qAbs(middle.red() - over(fill.red())) <= 2 && qAbs(middle.blue() - over(fill.blue())) <= 2,
                 qPrintable(middle.name()));
    }

    // A hidden part of a page (the waiting card) paints its shadow only when it first shows, and
    // keeps it when hidden again.
    void hiddenSurfacesPaintTheirShadowWhenFirstShown()
    {
        Stage stage(engine(), R"(Item { Item { visible: false
            ElevatedSurface { width: 200; height: 80; radius: 12; elevation: 20; color: "white" } } })");
        QQuickItem *holder = stage.root()->childItems().value(0);
        QVERIFY(holder);
        const auto shadowSource = [&] {
            const auto shadows = holder->findChildren<QQuickItem *>(QStringLiteral("elevationShadow"));
            return shadows.isEmpty() ? QUrl() : shadows.first()->property("source").toUrl();
        };
        QCOMPARE(shadowSource(), QUrl());
        holder->setVisible(true);
        QTRY_VERIFY(!shadowSource().isEmpty());
        const QUrl shown = shadowSource();
        holder->setVisible(false);
        QCOMPARE(shadowSource(), shown);
    }

    // A surface whose size changes several times between two frames, as bound sizes do while a page
    // is made, paints one shadow image: the one of the size it shows.
    void surfacesPaintOnlyTheShadowTheyShow()
    {
        QQmlEngine shadowEngine;
        useQmlModule(shadowEngine);
        auto *shadows = new RecordingShadowProvider; // the engine owns it
        shadowEngine.removeImageProvider(QLatin1String(ShadowImageProvider::name));
        shadowEngine.addImageProvider(QLatin1String(ShadowImageProvider::name), shadows);
        const Stage stage(shadowEngine, R"(Item { ElevatedSurface {
            objectName: "surface"; width: 200; height: 80; radius: 12; elevation: 2; color: "white" } })");
        auto *surface = stage.root()->findChild<QQuickItem *>(QStringLiteral("surface"));
        QVERIFY(surface);
        QTRY_COMPARE(shadows->asked.size(), 1);

        // Short sides, each a shape of its own: a longer side only stretches the same image.
        const QList<QSizeF> sizes{{200, 8}, {200, 12}, {200, 16}};
        QStringList ids;
        for (const QSizeF size : sizes)
            ids.append(ShadowShape::of(2, 12, size.width(), size.height(), 1).value().id());
        QCOMPARE(ids.removeDuplicates(), 0);

        shadows->asked.clear();
        for (const QSizeF size : sizes)
            surface->setSize(size);
        QTRY_COMPARE(shadows->asked.size(), 1);
        QCOMPARE(shadows->asked.constFirst(), ids.constLast());
        // Nothing more is asked for once the frame is drawn.
        QTest::qWait(100);
        QCOMPARE(shadows->asked.size(), 1);
    }
};

QTEST_MAIN(TestShadows)
#include "tst_shadows.moc"
