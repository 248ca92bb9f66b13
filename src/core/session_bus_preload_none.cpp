#include "core/session_bus_preload.h"

SessionBusPreload::SessionBusPreload() = default;
