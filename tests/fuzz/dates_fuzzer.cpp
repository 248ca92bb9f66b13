// A date pattern, a backslash and a space, then an ISO 8601 text ("dd-MM-yyyy\ 2024-03-07"): the text
// is parsed, and the date it gives (or a fixed one) is formatted with the pattern.
#include "core/iso_date.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString pattern = QString::fromStdString(input.ConsumeRandomLengthString(64));
    const QString text = QString::fromStdString(input.ConsumeRemainingBytesAsString());

    QDateTime date(QDate(2024, 2, 29), QTime(23, 59, 59), Qt::UTC);
    try {
        date = iso_date::parse(text);
    } catch (const std::invalid_argument &) {
        // The parser refuses anything else with this failure, and only with it.
    }
    try {
        (void)iso_date::format(date, pattern);
    } catch (const std::invalid_argument &) {
        // As does the formatter, for a pattern letter it does not know.
    }
    return 0;
}
