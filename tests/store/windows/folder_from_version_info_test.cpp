#include "store/platform/app_support_dir.h"
#include "store/secure_store.h"
#include "windows/roaming_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace store_test {
namespace {

namespace fs = std::filesystem;

// This executable's version information (version_info.rc) names company "Tarn<wick>. " and product
// "Pel:lum?*  .". Windows drops the product's trailing spaces when it creates the folder.
TEST(AppSupportDir, IsNamedFromTheVersionInformationAndCreatedWithParents)
{
    const fs::path company = roamingAppData() / L"Tarn_wick_";
    fs::remove_all(company);

    const fs::path folder = platform::appSupportDir();

    EXPECT_EQ(folder, company / L"Pel_lum__");
    EXPECT_TRUE(fs::is_directory(folder));
    const SecureStore store(folder);
    store.set("device_code", "01hxyz");
    EXPECT_EQ(store.get("device_code"), std::optional<std::string>("01hxyz"));
    EXPECT_EQ(platform::appSupportDir(), folder) << "a second call finds the same folder";
    fs::remove_all(company);
}

} // namespace
} // namespace store_test
