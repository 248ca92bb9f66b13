/*
 * Turns arbitrary text into one folder level by replacing forbidden characters, trimming the end
 * and limiting the length, in that order. For example, "A/B. " becomes "A_B. ", then "A_B." and
 * finally "A_B".
 */
#include "store/platform/folder_name.h"

#include <algorithm>

namespace platform {

namespace {

// Counted in wchar_t units.
constexpr std::size_t maxNameLength = 255;
constexpr std::wstring_view forbidden = L"<>:\"/\\|?*";

// Unicode white space, plus the byte-order mark that text editors leave behind.
bool isWhiteSpace(wchar_t c)
{
    switch (c) {
    case L'\t':
    case L'\n':
    case L'\v':
    case L'\f':
    case L'\r':
    case L' ':
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

} // namespace

std::optional<std::wstring> cleanFolderName(std::wstring_view name)
{
    std::wstring cleaned(name);
    std::replace_if(
        cleaned.begin(), cleaned.end(), [](wchar_t c) { return forbidden.find(c) != forbidden.npos; }, L'_');
    // White space goes before dots, in one pass each: "A. " becomes "A", but "A ." keeps its
    // space.
    while (!cleaned.empty() && isWhiteSpace(cleaned.back()))
        cleaned.pop_back();
    while (!cleaned.empty() && cleaned.back() == L'.')
        cleaned.pop_back();
    // Cutting comes after trimming, so a cut name can end in a space or dot.
    if (cleaned.size() > maxNameLength)
        cleaned.resize(maxNameLength);
    // Reached with empty input or with nothing but trimmed characters, such as "...".
    if (cleaned.empty())
        return std::nullopt;
    return cleaned;
}

} // namespace platform
