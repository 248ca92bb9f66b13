#include "components/asset_image_provider.h"
#include "components/icon_image_provider.h"

#include <QColor>
#include <QImage>
#include <QTest>

// The providers of pictures and icons, asked directly: no engine and no window between the test
// and what they give.
class TestImageProviders : public QObject {
    Q_OBJECT

private slots:
    // Pictures come only from the application's own folder, by a plain name, scaled in proportion to
    // the side asked for.
    void picturesAreNamedOnlyFromTheirFolder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("given"); // 0×0: no image
        QTest::newRow("by height") << "logo" << QSize(0, 100) << QSize(100, 100);
        QTest::newRow("whole") << "logo" << QSize() << QSize(256, 256);
        QTest::newRow("unknown") << "no_such_picture" << QSize() << QSize(0, 0);
        QTest::newRow("a path") << "../icons/close" << QSize() << QSize(0, 0);
        QTest::newRow("with its suffix") << "logo.png" << QSize() << QSize(0, 0);
    }

    void picturesAreNamedOnlyFromTheirFolder()
    {
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        QFETCH(QSize, given);

        AssetImageProvider provider;
        QSize size;
        const QImage image = provider.requestImage(id, &size, requested);
        QCOMPARE(image.size(), given);
        if (!image.isNull())
            QCOMPARE(size, given);
    }

    // A picture read ahead serves only the first request of its name, and only at the size it was
    // read for: any other request reads the picture as asked.
    void preparedPicturesServeOnlyTheirOwnRequest_data()
    {
        QTest::addColumn<QString>("prepared");
        QTest::addColumn<QSize>("preparedSize");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("given"); // 0×0: no image
        QTest::newRow("the same request")
            << "logo" << QSize(0, 100) << "logo" << QSize(0, 100) << QSize(100, 100);
        QTest::newRow("another size") << "logo" << QSize(0, 100) << "logo" << QSize(0, 40) << QSize(40, 40);
        QTest::newRow("the whole picture") << "logo" << QSize(0, 100) << "logo" << QSize() << QSize(256, 256);
        QTest::newRow("an unknown name")
            << "no_such_picture" << QSize() << "no_such_picture" << QSize() << QSize(0, 0);
    }

    void preparedPicturesServeOnlyTheirOwnRequest()
    {
        QFETCH(QString, prepared);
        QFETCH(QSize, preparedSize);
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        QFETCH(QSize, given);

        AssetImageProvider provider;
        provider.prepare(prepared, preparedSize);
        for (int request = 0; request < 2; ++request) {
            QSize size;
            const QImage image = provider.requestImage(id, &size, requested);
            QCOMPARE(image.size(), given);
            QCOMPARE(size, given);
        }
    }

    // Icons come only from the application's own folder, by a plain name, in the colour asked for.
    void iconsAreTintedAndNamedOnlyFromTheirFolder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QColor>("colour"); // invalid: no image
        QTest::newRow("opaque") << "close/336699" << QColor(0x33, 0x66, 0x99);
        QTest::newRow("translucent") << "close/80336699" << QColor(0x33, 0x66, 0x99, 0x80);
        QTest::newRow("unknown icon") << "no_such_icon/336699" << QColor();
        QTest::newRow("a path") << "../images/logo/336699" << QColor();
        QTest::newRow("no colour") << "close" << QColor();
        QTest::newRow("not a colour") << "close/red" << QColor();
    }

    void iconsAreTintedAndNamedOnlyFromTheirFolder()
    {
        QFETCH(QString, id);
        QFETCH(QColor, colour);

        IconImageProvider provider;
        QSize size;
        const QImage image = provider.requestImage(id, &size, QSize(48, 48));
        QCOMPARE(image.isNull(), !colour.isValid());
        if (image.isNull())
            return;
        QCOMPARE(size, QSize(48, 48));
        // The cross's centre is fully covered: the colour with its alpha kept (within the rounding
        // of premultiplied pixels).
        const QColor centre = image.pixelColor(24, 24);
        QCOMPARE(centre.alpha(), colour.alpha());
        for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
            QVERIFY2(qAbs((centre.*channel)() - (colour.*channel)()) <= 1,
                     qPrintable(centre.name(QColor::HexArgb)));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_MAIN(TestImageProviders)
#include "tst_image_providers.moc"
