/*
 * Checks what the store keeps, and what it leaves in its folder, when nothing goes wrong. The
 * fixture's store() builds a new SecureStore on the same folder at each call, so a value read back
 * does not come from the object that wrote it. Tests that look at the stored form go through
 * platform::protect and platform::unprotect with the store's own folder.
 */
#include "store/platform/data_protection.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace store_test {
namespace {

namespace fs = std::filesystem;
using Value = std::optional<std::string>;

using SecureStoreTest = StoreTest;

TEST_F(SecureStoreTest, FreshFolderReadsNothingAndFirstWriteCreatesIt)
{
    EXPECT_EQ(store().get("device_code"), std::nullopt);
    EXPECT_FALSE(fs::exists(folder())) << "a read must not create anything";

    store().set("device_code", "01hxyz");

    EXPECT_TRUE(fs::is_regular_file(file()));
    EXPECT_EQ(store().get("device_code"), Value("01hxyz"));
}

TEST_F(SecureStoreTest, FolderAndFilesAreTheUsersOnly)
{
#ifdef _WIN32
    GTEST_SKIP() << "DPAPI, not the file's mode, keeps other users out on Windows";
#else
    store().set("device_code", "01hxyz");

    // Compared for equality, not as a mask: the folder has to be exactly 0700 and the files 0600.
    EXPECT_EQ(fs::status(folder()).permissions(), fs::perms::owner_all);
    // Takes in whatever lies in the folder, not the store's file alone.
    for (const auto &entry : fs::directory_iterator(folder()))
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << entry.path();
#endif
}

TEST_F(SecureStoreTest, ValuesRoundTripWithoutLeftovers)
{
    store().set("device_code", "01hxyz");
    store().set("token", "first");
    // The same key twice: the later value has to replace the first, not stand beside it.
    store().set("token", "second");
    store().set("employee", R"({"name":"Ünal Øster 李"})");

    const SecureStore other(folder()); // the file, not the object, is the state
    EXPECT_EQ(other.get("device_code"), Value("01hxyz"));
    EXPECT_EQ(other.get("token"), Value("second"));
    EXPECT_EQ(other.get("employee"), Value(R"({"name":"Ünal Øster 李"})"));
    EXPECT_EQ(other.get("missing"), std::nullopt);
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(SecureStoreTest, DeleteTokenKeepsOtherKeys)
{
    store().set("token", "abc");
    store().set("employee", "{}");

    store().deleteToken();

    EXPECT_EQ(store().get("token"), std::nullopt);
    EXPECT_EQ(store().get("employee"), Value("{}"));
}

TEST_F(SecureStoreTest, DeleteTokenWithoutTokenLeavesFileAlone)
{
    store().deleteToken();
    EXPECT_FALSE(fs::exists(folder())) << "nothing to delete must not create the store";

    store().set("employee", "{}");
    // Whole seconds: Windows keeps no finer time through this call.
    const auto old = std::chrono::time_point_cast<fs::file_time_type::duration>(
        std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now() - std::chrono::hours(24)));
    // A day back, so that a rewrite shows in the time even if it produced the same bytes.
    fs::last_write_time(file(), old);
    const std::string bytes = readBytes(file());

    store().deleteToken();

    EXPECT_EQ(readBytes(file()), bytes);
    EXPECT_TRUE(fs::last_write_time(file()) == old);
}

TEST_F(SecureStoreTest, NonStringMembersAreDropped)
{
    // Written past the store, because set() takes strings and could not produce these members.
    writeBytes(file(), platform::protect(
                           R"({"a":"x","n":1,"z":null,"o":{"k":"v"},"l":["v"],"t":true,"b":"y"})", folder()));

    EXPECT_EQ(store().get("a"), Value("x"));
    EXPECT_EQ(store().get("n"), std::nullopt);
    EXPECT_EQ(store().get("o"), std::nullopt);

    store().set("b", "z");
    // The set rewrites the whole file from what was read: of the seven members only the strings
    // "a" and "b" remain, and "b" goes from "y" to "z".
    EXPECT_EQ(platform::unprotect(readBytes(file()), folder()), R"({"a":"x","b":"z"})");
}

} // namespace
} // namespace store_test
