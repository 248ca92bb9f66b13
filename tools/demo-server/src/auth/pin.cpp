#include "auth/pin.h"

#include <sodium.h>

#include <semaphore>
#include <stdexcept>

namespace demo {
namespace {

// Each hash takes 64 MiB for a moment; many workers hashing at once must not exhaust memory.
std::counting_semaphore<> hash_slots(2);

class HashSlot {
public:
    HashSlot() { hash_slots.acquire(); }
    ~HashSlot() { hash_slots.release(); }
    HashSlot(const HashSlot &) = delete;
    HashSlot &operator=(const HashSlot &) = delete;
};

} // namespace

std::string hash_pin(std::string_view pin)
{
    const HashSlot slot;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, pin.data(), pin.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("a PIN could not be hashed (out of memory)");
    return hash;
}

bool pin_matches(const std::string &pin_hash, std::string_view pin)
{
    const HashSlot slot;
    return crypto_pwhash_str_verify(pin_hash.c_str(), pin.data(), pin.size()) == 0;
}

} // namespace demo
