/*
 * Shortens long texts so that the ellipsis still fits within the limit.
 */
#include "core/display_text.h"

namespace displayText {

QString bounded(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    qsizetype kept = limit - 1;
    // With a limit of 300, 299 units are kept, or 298 when the 299th is the first half of a pair.
    if (kept > 0 && text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + QChar(0x2026);
}

} // namespace displayText
