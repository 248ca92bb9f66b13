#include "app/startup/font_configuration_preload.h"

FontConfigurationPreload::FontConfigurationPreload() = default;
