#pragma once

#include <QString>

/// Server texts as a screen shows them. Qt lays a text out whole, so a name of a few hundred
/// thousand characters, still well under the answer's size cap, would hold the window for seconds;
/// no screen has room for more than these limits anyway.
namespace displayText {

/// The longest name, code, title, status or message a line or a heading shows.
inline constexpr qsizetype lineLimit = 300;
/// The longest paragraph: an announcement's description, a leave request's remark.
inline constexpr qsizetype paragraphLimit = 4000;

/// `text` unchanged when it has at most `limit` characters, otherwise its first `limit - 1`
/// followed by an ellipsis, never splitting a surrogate pair.
[[nodiscard]] QString bounded(const QString &text, qsizetype limit = lineLimit);

} // namespace displayText
