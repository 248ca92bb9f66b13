/*
 * Checks that a folder path over the limit is refused before any part of it is created.
 */
#include "store/platform/app_support_dir.h"
#include "windows/roaming_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace store_test {
namespace {

namespace fs = std::filesystem;

// This executable's company and product names (long_names.rc) are 134 characters each once cleaned.
TEST(AppSupportDir, RefusesAPathLongerThan260Characters)
{
    std::wstring name;
    for (int i = 0; i < 15; ++i)
        name += L"Tarnwick ";
    // Fifteen times nine characters make 135; without the last space 134 remain. Two such names
    // and a separator are 269, already over 260.
    name.pop_back();
    const fs::path company = roamingAppData() / name;
    ASSERT_GT((company / name).native().size(), 260u);
    ASSERT_FALSE(fs::exists(company)) << "left behind by an earlier run";

    EXPECT_THROW((void)platform::appSupportDir(), platform::AppSupportDirError);
    EXPECT_FALSE(fs::exists(company)) << "nothing is created for a refused path";
}

} // namespace
} // namespace store_test
