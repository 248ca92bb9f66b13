#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

#include <map>
#include <mutex>
#include <optional>

/// The application's own pictures (assets/images/<name>.png) as "image://asset/<name>", scaled to
/// the size the Image asks for. Read as PNG by Qt's own handler: a plain Image of a file would first
/// load every image-format plugin to list the formats Qt knows, on the way to the first frame.
class AssetImageProvider : public QQuickImageProvider {
public:
    /// The provider's name in image URLs.
    static constexpr const char *name = "asset";

    AssetImageProvider();

    /// Reads picture `id` now, as a request for `requestedSize` would, and keeps it for the first
    /// request of `id`: that request takes it if it asks for the same size, and otherwise reads anew.
    void prepare(const QString &id, const QSize &requestedSize);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    struct Prepared {
        QSize requestedSize;
        QImage image;
    };

    [[nodiscard]] std::optional<QImage> takePrepared(const QString &id, const QSize &requestedSize);

    // Requests may come from Qt Quick's image reader thread as well as from the GUI thread.
    std::mutex m_mutex;
    std::map<QString, Prepared> m_prepared;
};
