#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace ulid {

/// Ten bytes of the identifier's random part.
using RandomPart = std::array<std::uint8_t, 10>;

/// The 26-character lower-case Crockford base-32 text of a ULID made of a 48-bit time in
/// milliseconds since the epoch and ten random bytes.
[[nodiscard]] QString text(std::uint64_t epochMilliseconds, const RandomPart &random);

/// A new ULID from the current time and the operating system's secure random source.
[[nodiscard]] QString generate();

} // namespace ulid
