#include "app/qml_module.h"

#include "components/asset_image_provider.h"
#include "components/icon_image_provider.h"
#include "components/shadow_image_provider.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickImageProvider>

// Generated with the QML module; taking its address keeps the static library's types linked in.
void qml_register_types_Pellum();

void useQmlModule(QQmlEngine &engine)
{
    volatile auto registration = &qml_register_types_Pellum;
    Q_UNUSED(registration);
    // Qt 6.4 does not put the module's resource prefix on the import path by itself.
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The engine takes ownership of its image providers.
    engine.addImageProvider(QLatin1String(ShadowImageProvider::name), new ShadowImageProvider);
    engine.addImageProvider(QLatin1String(IconImageProvider::name), new IconImageProvider);
    engine.addImageProvider(QLatin1String(AssetImageProvider::name), new AssetImageProvider);
}

void warmUpImageProviders(QQmlEngine &engine)
{
    // The footer's logo as the login page's footer asks for it (Footer.qml's sourceSize, 100 px high,
    // times the screen's pixel ratio); its first request takes it instead of reading it again.
    auto *assets =
        static_cast<AssetImageProvider *>(engine.imageProvider(QLatin1String(AssetImageProvider::name)));
    assets->prepare(QStringLiteral("logo"), QSize(0, 100) * qGuiApp->devicePixelRatio());
    // The SVG module and the raster painter load and bind their code on first use.
    auto *icons =
        static_cast<QQuickImageProvider *>(engine.imageProvider(QLatin1String(IconImageProvider::name)));
    QSize size;
    icons->requestImage(QStringLiteral("chevron_right/000000"), &size, QSize(16, 16));
}
