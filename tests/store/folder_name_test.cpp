/*
 * Runs platform::cleanFolderName over a table of names and compares each result with the folder
 * name expected, or with nothing where no usable name remains. The rows also fix the order of the
 * cleaning steps, so reordering them breaks a row.
 */
#include "store/platform/folder_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace store_test {
namespace {

struct Name {
    const char *name;
    std::wstring given;
    std::optional<std::wstring> expected; // nothing: no name at all
};

// GoogleTest finds this by argument-dependent lookup; without it a failing row would be shown as
// raw bytes.
void PrintTo(const Name &row, std::ostream *out)
{
    *out << row.name;
}

class FolderNameTest : public testing::TestWithParam<Name> {};

TEST_P(FolderNameTest, IsCleaned)
{
    EXPECT_EQ(platform::cleanFolderName(GetParam().given), GetParam().expected);
}

// One short of the 255 limit, so that in CutLast the 255th character is the space.
const std::wstring a254(254, L'a');

// Trailing white space goes before trailing dots, once each: "Pellum. ." has no white space at its
// end, loses its dot and keeps the space then exposed. The cut comes last: 254 letters plus " bbb"
// make 258 characters, and the 255 kept end in a space that nothing strips again.
INSTANTIATE_TEST_SUITE_P(
    FolderName, FolderNameTest,
    testing::Values(Name{"Plain", L"Tarnwick", L"Tarnwick"},
                    Name{"NonAsciiKept", L"Tärnwick Ωmega", L"Tärnwick Ωmega"},
                    Name{"ForbiddenCharacters", LR"(a<b>c:d"e/f\g|h?i*j)", L"a_b_c_d_e_f_g_h_i_j"},
                    Name{"OnlyForbiddenCharacters", L"**", L"__"},
                    Name{"LeadingWhiteSpaceKept", L"  Pellum", L"  Pellum"},
                    Name{"TrailingWhiteSpace", L"Pellum \t\r\n", L"Pellum"},
                    Name{"TrailingNoBreakSpace", L"Pellum\u00A0", L"Pellum"},
                    Name{"WhiteSpaceThenDots", L"Pellum.. ", L"Pellum"},
                    Name{"DotsThenNoMoreWhiteSpace", L"Pellum. .", L"Pellum. "},
                    Name{"CutTo255", std::wstring(300, L'a'), std::wstring(255, L'a')},
                    Name{"CutLast", a254 + L" bbb", a254 + L' '}, Name{"Empty", L"", std::nullopt},
                    Name{"OnlyWhiteSpace", L" \t ", std::nullopt}, Name{"OnlyDots", L"...", std::nullopt}),
    [](const testing::TestParamInfo<Name> &info) { return std::string(info.param.name); });

} // namespace
} // namespace store_test
