#pragma once

#include "theme/application_fonts.h"
#include "theme/text_theme.h"
#include "theme/type_scale.h"

/// The application's text theme: the base's display, headline and title styles in "ABeeZee", its
/// body and label styles in "Roboto"; sizes, weights, line heights and spacing stay the base's.
[[nodiscard]] TextTheme createTextTheme(const TextTheme &base = materialTypeScale());
