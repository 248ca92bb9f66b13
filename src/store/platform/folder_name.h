#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A name made safe as one folder level: every < > : " / \ | ? * becomes "_", trailing white space and
/// then trailing dots are removed, and the result is cut to 255 characters. Nothing when it ends up empty.
[[nodiscard]] std::optional<std::wstring> cleanFolderName(std::wstring_view name);

} // namespace platform
