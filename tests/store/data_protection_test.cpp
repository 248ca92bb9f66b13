#include "store/platform/data_protection.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace store_test {
namespace {

namespace fs = std::filesystem;

struct Plain {
    const char *name;
    std::string_view bytes;
};

void PrintTo(const Plain &row, std::ostream *out)
{
    *out << row.name;
}

const std::string large(256 * 1024, 'x');

class DataProtectionTest : public testing::TestWithParam<Plain> {
protected:
    TempFolder m_temp;
};

TEST_P(DataProtectionTest, RoundTrips)
{
    const std::string sealed = platform::protect(GetParam().bytes, m_temp.path());

    // Short input may turn up in random bytes by chance; longer input must not be readable.
    if (GetParam().bytes.size() >= 16) {
        EXPECT_EQ(sealed.find(GetParam().bytes), std::string::npos) << "the plain bytes are visible";
    }
    EXPECT_EQ(platform::unprotect(sealed, m_temp.path()), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    DataProtection, DataProtectionTest,
    testing::Values(Plain{"NoBytesAtAll", {}}, Plain{"Empty", ""}, Plain{"EmptyObject", "{}"},
                    Plain{"NonAscii", "{\"name\":\"Ünal Øster 李\"}"},
                    Plain{"NulBytes", std::string_view("a\0b\0", 4)}, Plain{"Large", large}),
    [](const testing::TestParamInfo<Plain> &info) { return std::string(info.param.name); });

TEST(DataProtection, SealingTwiceGivesDifferentBytes)
{
    const TempFolder temp;
    const std::string first = platform::protect("{}", temp.path());
    const std::string second = platform::protect("{}", temp.path());

    EXPECT_NE(first, second);
    EXPECT_EQ(platform::unprotect(first, temp.path()), "{}");
    EXPECT_EQ(platform::unprotect(second, temp.path()), "{}");
}

struct KeyLink {
    const char *name;
    std::optional<std::string> elsewhere; // what the link points at holds; nothing: it is missing
};

void PrintTo(const KeyLink &row, std::ostream *out)
{
    *out << row.name;
}

class KeyLinkTest : public testing::TestWithParam<KeyLink> {
protected:
    TempFolder m_temp;
};

// Whoever can point the key's name elsewhere must neither choose the key nor have it written there.
TEST_P(KeyLinkTest, IsReplacedNotFollowed)
{
#ifdef _WIN32
    GTEST_SKIP() << "DPAPI keeps no key in a file";
#else
    const KeyLink &row = GetParam();
    const fs::path folder = m_temp.path() / "store";
    const fs::path key = folder / "pellum_store.key"; // where the Linux protector keeps it
    const fs::path elsewhere = m_temp.path() / "elsewhere";
    fs::create_directories(folder);
    if (row.elsewhere)
        writeBytes(elsewhere, *row.elsewhere);
    fs::create_symlink(elsewhere, key);

    const std::string sealed = platform::protect("{}", folder);

    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(key)));
    EXPECT_EQ(platform::unprotect(sealed, folder), "{}");
    if (row.elsewhere) {
        EXPECT_EQ(readBytes(elsewhere), *row.elsewhere);
    } else {
        EXPECT_FALSE(fs::exists(elsewhere));
    }
#endif
}

INSTANTIATE_TEST_SUITE_P(DataProtection, KeyLinkTest,
                         testing::Values(KeyLink{"ToNothing", std::nullopt},
                                         KeyLink{"ToAFileOfAnotherSize", "not a key"},
                                         KeyLink{"ToAKeySizedFile", std::string(32, 'k')}),
                         [](const testing::TestParamInfo<KeyLink> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace store_test
