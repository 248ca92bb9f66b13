#pragma once

#include <string>
#include <string_view>

namespace demo {

/// 32 random bytes as lower-case hex: access tokens and generated admin passwords.
std::string random_hex(std::size_t bytes);

/// crypto_generichash as hex: the stored form of tokens and session ids, so a copy holds no usable one, and
/// a fixed-size key for any text a client sends.
std::string hash_hex(std::string_view text);

/// Compares two secrets in constant time, whatever their lengths.
bool same_secret(std::string_view given, std::string_view expected);

} // namespace demo
