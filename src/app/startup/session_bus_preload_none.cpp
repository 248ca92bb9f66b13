#include "app/startup/session_bus_preload.h"

SessionBusPreload::SessionBusPreload() = default;
