#pragma once

#include "db/database.h"

namespace demo {

/// Creates the tables that are missing; existing data stay.
void create_schema(Session &session);

} // namespace demo
