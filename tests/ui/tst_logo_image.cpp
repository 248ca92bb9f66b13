#include "device/device_request.h"
#include "store/storage_repository.h"

#include "support/api_paths.h"
#include "support/await_task.h"
#include "support/stage.h"
#include "support/stage_test.h"
#include "support/temp_store.h"

#include <QFile>
#include <QQuickItem>
#include <QTest>

using test::Stage;

// The login page's logo, which shows only a web image that the server names for this device.
class TestLogoImage : public test::StageTest {
    Q_OBJECT

private slots:
    void logoShowsOnlyAWebImageFromTheServer_data()
    {
        QTest::addColumn<bool>("hasDeviceCode");
        QTest::addColumn<int>("logoStatus");
        QTest::addColumn<QString>("imageUrl"); ///< "{base}" stands for the server's address
        QTest::addColumn<QString>("imageType");
        QTest::addColumn<QSizeF>("size");

        const QString onServer = QStringLiteral("{base}/files/logo.png");
        QTest::newRow("no device code") << false << 200 << onServer << "image/png" << QSizeF(0, 0);
        QTest::newRow("device not registered") << true << 404 << onServer << "image/png" << QSizeF(0, 0);
        QTest::newRow("not a web address")
            << true << 200 << QStringLiteral("file:///etc/hostname") << "image/png" << QSizeF(0, 0);
        QTest::newRow("not an image") << true << 200 << onServer << "text/html" << QSizeF(0, 0);
        QTest::newRow("an image") << true << 200 << onServer << "image/png" << QSizeF(80, 80);
    }

    void logoShowsOnlyAWebImageFromTheServer()
    {
        QFETCH(bool, hasDeviceCode);
        QFETCH(int, logoStatus);
        QFETCH(QString, imageUrl);
        QFETCH(QString, imageType);
        QFETCH(QSizeF, size);

        const test::TempStore store;
        if (hasDeviceCode)
            test::await(StorageRepository().setKey(QStringLiteral("device_code"),
                                                   QStringLiteral("01hqz8k3m0v6w2x9y4z7a1b5c8")));
        const QString url = QString(imageUrl).replace(QStringLiteral("{base}"), m_server.baseUrl());
        m_server.answer("GET", test::apiPath::deviceLogo,
                        {logoStatus, QStringLiteral(R"({"image_url":"%1"})").arg(url).toStdString()});
        QFile logo(QStringLiteral(":/assets/images/logo.png"));
        QVERIFY(logo.open(QIODevice::ReadOnly));
        const QByteArray body = imageType == QLatin1String("image/png") ? logo.readAll() : "<html></html>";
        m_server.answer("GET", "/files/logo.png", {200, body.toStdString(), imageType.toStdString()});

        const Stage stage(engine(), "Item { LogoImage {} }");
        const QQuickItem *view = stage.find(QStringLiteral("logoImage"));
        QVERIFY(view);
        const auto *request = view->findChild<DeviceRequest *>();
        QVERIFY(request);
        QTRY_VERIFY(request->status() != DeviceRequest::Status::Running);
        QCOMPARE(QSizeF(view->width(), view->height()), size);
    }
};

QTEST_MAIN(TestLogoImage)
#include "tst_logo_image.moc"
