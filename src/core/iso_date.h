#pragma once

#include <QDateTime>
#include <QString>

namespace iso_date {

/// Parses an ISO 8601 date or date-time: a date (2024-03-07 or 20240307), optionally a time after
/// "T" or a space (hh, hh:mm, hh:mm:ss, with an optional fraction), optionally "Z" or an offset
/// (+05:30, +0530, +05). Without a zone the value is local time; with one it is held in UTC. A date
/// alone gives the start of that day: local midnight, else the day's first local moment, else (a day
/// the zone skipped) midnight UTC; its date() is always that day.
/// Throws std::invalid_argument naming the text when it is not such a value.
[[nodiscard]] QDateTime parse(const QString &text);

/// Formats with a CLDR date pattern and English (en_US) names, from the value's own calendar
/// fields. Letters: y, M, L, d, E, h, H, m, s, a; text between single quotes is copied.
[[nodiscard]] QString format(const QDateTime &value, const QString &pattern);

} // namespace iso_date
