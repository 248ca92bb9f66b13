#include "store/platform/app_support_dir.h"
#include "windows/roaming_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace store_test {
namespace {

namespace fs = std::filesystem;

// This executable has no version information: no company level, and its own name for the product.
TEST(AppSupportDir, FallsBackToTheExecutablesName)
{
    const fs::path expected = roamingAppData() / L"store_folder_unnamed_test";
    fs::remove_all(expected);

    EXPECT_EQ(platform::appSupportDir(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    fs::remove_all(expected);
}

} // namespace
} // namespace store_test
