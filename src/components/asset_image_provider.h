#pragma once

#include <QQuickImageProvider>

/// The application's own pictures (assets/images/<name>.png) as "image://asset/<name>", scaled to
/// the size the Image asks for. Read as PNG by Qt's own handler: a plain Image of a file would first
/// load every image-format plugin to list the formats Qt knows, on the way to the first frame.
class AssetImageProvider : public QQuickImageProvider {
public:
    /// The provider's name in image URLs.
    static constexpr const char *name = "asset";

    AssetImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
