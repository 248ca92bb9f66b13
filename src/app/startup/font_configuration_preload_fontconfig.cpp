#include "app/startup/font_configuration_preload.h"

#include "core/logging.h"

#include <fontconfig/fontconfig.h>

// Fontconfig keeps one configuration for the whole process and makes it safely from any thread: when
// Qt's font database asks for it on the GUI thread, it finds this one (or, if it asks first, makes
// its own and this one is dropped).
FontConfigurationPreload::FontConfigurationPreload()
    : m_load([] {
        if (!FcInit())
            qCWarning(lcUi) << "The font configuration did not load ahead of the font database";
    })
{
}
