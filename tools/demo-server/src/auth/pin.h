#pragma once

#include <string>
#include <string_view>

namespace demo {

/// A libsodium password hash of the PIN (crypto_pwhash_str), salted and slow on purpose.
std::string hash_pin(std::string_view pin);

bool pin_matches(const std::string &pin_hash, std::string_view pin);

} // namespace demo
