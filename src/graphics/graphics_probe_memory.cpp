#include "graphics/graphics_probe_memory.h"

#include "core/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <array>
#include <utility>

namespace {

// The file is the client's own, but a damaged or planted one must not be read past a few lines.
constexpr qint64 largestFile = 4096;

constexpr std::array outcomes{std::pair{GraphicsProbeAnswer::Outcome::Renderer, "renderer"},
                              std::pair{GraphicsProbeAnswer::Outcome::NoOpenGL, "no-opengl"},
                              std::pair{GraphicsProbeAnswer::Outcome::NoAnswer, "no-answer"}};

} // namespace

namespace graphicsProbeMemory {

std::optional<GraphicsProbeAnswer> recall(const QString &file, const QString &driver)
{
    QFile stored(file);
    if (!stored.exists())
        return std::nullopt;
    if (stored.size() > largestFile || !stored.open(QIODevice::ReadOnly)) {
        qCWarning(lcUi).noquote() << "The graphics probe's answer in" << file << "cannot be read";
        return std::nullopt;
    }
    const QJsonObject kept = QJsonDocument::fromJson(stored.read(largestFile)).object();
    if (kept.value(QLatin1String("driver")).toString() != driver)
        return std::nullopt;
    const QString outcome = kept.value(QLatin1String("outcome")).toString();
    for (const auto &[each, name] : outcomes) {
        if (outcome == QLatin1String(name))
            return GraphicsProbeAnswer{
                .outcome = each,
                .renderer = kept.value(QLatin1String("renderer")).toString(),
                .took = std::chrono::milliseconds(kept.value(QLatin1String("took-ms")).toInteger())};
    }
    qCWarning(lcUi).noquote() << "The graphics probe's answer in" << file << "is damaged: probing again";
    return std::nullopt;
}

bool remember(const QString &file, const QString &driver, const GraphicsProbeAnswer &answer)
{
    QJsonObject kept{{QLatin1String("driver"), driver},
                     {QLatin1String("renderer"), answer.renderer},
                     {QLatin1String("took-ms"), qint64(answer.took.count())}};
    for (const auto &[each, name] : outcomes) {
        if (each == answer.outcome)
            kept.insert(QLatin1String("outcome"), QLatin1String(name));
    }
    QSaveFile saved(file);
    if (!QDir().mkpath(QFileInfo(file).absolutePath()) || !saved.open(QIODevice::WriteOnly) ||
        saved.write(QJsonDocument(kept).toJson()) < 0 || !saved.commit()) {
        qCWarning(lcUi).noquote() << "The graphics probe's answer cannot be kept in" << file << ":"
                                  << saved.errorString();
        return false;
    }
    return true;
}

} // namespace graphicsProbeMemory
