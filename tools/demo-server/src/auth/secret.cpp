/*
 * Makes random ids and digests as lower-case hex and compares secrets, all on libsodium. Both
 * hash_hex() and same_secret() go through digest(). It uses no key, so equal texts give equal
 * digests, and lookups by hash_hex() depend on that.
 */
#include "auth/secret.h"

#include <sodium.h>

#include <array>
#include <vector>

namespace demo {
namespace {

using Digest = std::array<unsigned char, crypto_generichash_BYTES>;

Digest digest(std::string_view text)
{
    Digest out{};
    crypto_generichash(out.data(), out.size(), reinterpret_cast<const unsigned char *>(text.data()),
                       text.size(), nullptr, 0);
    return out;
}

std::string hex(const unsigned char *bytes, std::size_t size)
{
    // sodium_bin2hex() also writes a terminating NUL, so 32 bytes need 65 characters; pop_back()
    // then leaves the 64 digits.
    std::string text(size * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes, size);
    text.pop_back();
    return text;
}

} // namespace

std::string random_hex(std::size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return hex(random.data(), random.size());
}

std::string hash_hex(std::string_view text)
{
    const Digest hashed = digest(text);
    return hex(hashed.data(), hashed.size());
}

bool same_secret(std::string_view given, std::string_view expected)
{
    // Hashing first gives equal lengths, so the comparison time tells nothing about the secret.
    const Digest a = digest(given);
    const Digest b = digest(expected);
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace demo
