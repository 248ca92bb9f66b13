#pragma once

#include "theme/text_theme.h"

/// The Material 3 type scale in the toolkit's default family, with no colour: the base that the
/// application's text theme starts from.
[[nodiscard]] TextTheme materialTypeScale();
