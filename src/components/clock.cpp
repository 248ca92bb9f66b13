#include "components/clock.h"

#include "core/iso_date.h"

namespace {

std::optional<QDateTime> &fixedTime()
{
    static std::optional<QDateTime> time;
    return time;
}

} // namespace

QString Clock::dateText() const
{
    return iso_date::format(now(), QStringLiteral("EEE, dd LLL, yyyy"));
}

QString Clock::timeText() const
{
    return iso_date::format(now(), QStringLiteral("hh:mm:ss a"));
}

void Clock::setFixedTime(QDateTime time)
{
    fixedTime() = std::move(time);
}

QDateTime Clock::now()
{
    return fixedTime().value_or(QDateTime::currentDateTime());
}
