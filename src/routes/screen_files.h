#pragma once

#include "routes/router.h"

#include <QString>
#include <QVariantMap>

// The QML file that shows each route's page: one table for the page stack, which loads a screen
// when it first shows, and for the application, which compiles the first one while it starts.

/// The file of `route`'s screen, as a URL in the application's resources.
[[nodiscard]] QString screenFile(Router::Route route);

/// Every route's file by the route's number, as the page stack takes it.
[[nodiscard]] QVariantMap screenFiles();
