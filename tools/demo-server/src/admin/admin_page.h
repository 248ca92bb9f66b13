#pragma once

#include <string_view>

namespace demo {

/// The administrator's single HTML page, embedded at build time from admin.html.
std::string_view admin_page();

} // namespace demo
