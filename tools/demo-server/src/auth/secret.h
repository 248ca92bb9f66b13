#pragma once

#include <string>
#include <string_view>

namespace demo {

/// 32 random bytes as lower-case hex: access tokens and generated admin passwords.
std::string random_hex(std::size_t bytes);

/// The stored form of a token: crypto_generichash as hex, so a copied database holds no usable token.
std::string token_hash(std::string_view token);

/// Compares two secrets in constant time, whatever their lengths.
bool same_secret(std::string_view given, std::string_view expected);

} // namespace demo
