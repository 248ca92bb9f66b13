#include "graphics/renderer_setting.h"

#include <array>
#include <utility>

namespace {

constexpr std::array names{std::pair{RendererSetting::Auto, "auto"}, std::pair{RendererSetting::Gpu, "gpu"},
                           std::pair{RendererSetting::Software, "software"}};

} // namespace

namespace rendererSetting {

std::optional<RendererSetting> fromText(QStringView text)
{
    const QStringView word = text.trimmed();
    for (const auto &[setting, name] : names) {
        if (word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return setting;
    }
    return std::nullopt;
}

QString text(RendererSetting setting)
{
    for (const auto &[each, name] : names) {
        if (each == setting)
            return QLatin1String(name);
    }
    return {};
}

} // namespace rendererSetting
