#include "theme/font_configuration_preload.h"

FontConfigurationPreload::FontConfigurationPreload() = default;
