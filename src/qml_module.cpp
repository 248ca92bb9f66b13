#include "qml_module.h"

#include "components/asset_image_provider.h"
#include "components/icon_image_provider.h"
#include "components/shadow_image_provider.h"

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
    const auto warmUp = [&engine](const char *provider, const QString &id) {
        auto *images = static_cast<QQuickImageProvider *>(engine.imageProvider(QLatin1String(provider)));
        QSize size;
        images->requestImage(id, &size, QSize(16, 16));
    };
    warmUp(AssetImageProvider::name, QStringLiteral("logo"));
    warmUp(IconImageProvider::name, QStringLiteral("chevron_right/000000"));
}
