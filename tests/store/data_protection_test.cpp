#include "store/platform/data_protection.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace store_test {
namespace {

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

} // namespace
} // namespace store_test
