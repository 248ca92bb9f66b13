#pragma once

#include "core/json.h"

#include <QList>

#include <memory>
#include <string_view>

/// One shared record per element of a JSON array, in order, read by Record::fromJson; the first bad
/// element fails the whole list.
template <typename Record>
[[nodiscard]] QList<std::shared_ptr<const Record>> recordsOf(const Json &array, std::string_view what)
{
    json::requireArray(array, what);
    QList<std::shared_ptr<const Record>> records;
    records.reserve(static_cast<qsizetype>(array.size()));
    for (const Json &element : array)
        records.append(std::make_shared<const Record>(Record::fromJson(element)));
    return records;
}
