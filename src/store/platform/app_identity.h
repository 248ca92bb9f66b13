#pragma once

namespace platform {

/// The company and product names that place the per-user data folder.
inline constexpr char companyName[] = "Tarnwick";
inline constexpr char productName[] = "Pellum";

} // namespace platform
