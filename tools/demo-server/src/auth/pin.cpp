#include "auth/pin.h"

#include <sodium.h>

#include <stdexcept>

namespace demo {

std::string hash_pin(std::string_view pin)
{
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, pin.data(), pin.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("a PIN could not be hashed (out of memory)");
    return hash;
}

bool pin_matches(const std::string &pin_hash, std::string_view pin)
{
    return crypto_pwhash_str_verify(pin_hash.c_str(), pin.data(), pin.size()) == 0;
}

} // namespace demo
