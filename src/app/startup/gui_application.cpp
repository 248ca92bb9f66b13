#include "app/startup/gui_application.h"

#include "app/startup/font_configuration_preload.h"
#include "app/startup/session_bus_preload.h"

#include <QGuiApplication>

namespace {

// Settings that Qt reads from the environment as the window is made; a value set outside wins.
void setEnvironmentDefaults()
{
    // Qt Quick packs small images into one atlas texture of 2048x1024 (8 MB) by default, while the
    // icons and logos here fill a fraction of 256x256; a software renderer keeps every byte of it.
    // Larger images get a texture of their own, as they would anyway.
    for (const char *side : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        if (!qEnvironmentVariableIsSet(side))
            qputenv(side, "256");
    }
}

} // namespace

std::unique_ptr<QGuiApplication> makeGuiApplication(int &argc, char **argv)
{
    setEnvironmentDefaults();
    const SessionBusPreload sessionBus;
    const FontConfigurationPreload fontConfiguration;
    return std::make_unique<QGuiApplication>(argc, argv);
}
