#include "foreign_seal.h"

#include "store/platform/data_protection.h"

namespace store_test {

// Another user has a key of their own, in their own folder.
std::string sealForAnotherUser(std::string_view plain, const std::filesystem::path &scratch)
{
    return platform::protect(plain, scratch / "another-user");
}

} // namespace store_test
