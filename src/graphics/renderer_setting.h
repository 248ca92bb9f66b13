#pragma once

#include <QString>
#include <QStringView>

#include <optional>

/// Which of Qt Quick's renderers an administrator asks for: chosen by what the machine has (auto), Qt's
/// default, which draws on the graphics processor (gpu), or Qt Quick's own software renderer.
enum class RendererSetting { Auto, Gpu, Software };

namespace rendererSetting {

/// auto, gpu or software, in any case and with spaces around; nothing for any other text.
[[nodiscard]] std::optional<RendererSetting> fromText(QStringView text);
/// The setting as an administrator writes it.
[[nodiscard]] QString text(RendererSetting setting);

} // namespace rendererSetting
