/*
 * Converts between QDateTime and archive seconds by shifting by the fixed seconds between the two
 * epochs.
 */
#include "platform/archiveDate.h"

#include <cmath>

namespace tavix {

namespace {

constexpr double secondsFrom1970To2001 = 978307200.0;

} // namespace

ArchiveDate ArchiveDate::fromDateTime(const QDateTime& dateTime)
{
    return {static_cast<double>(dateTime.toMSecsSinceEpoch()) / 1000.0 - secondsFrom1970To2001};
}

QDateTime ArchiveDate::toDateTime() const
{
    // Rounded to whole milliseconds: 0.0004 s past 2001 gives 978307200000 ms.
    const double ms = std::round((secondsSince2001 + secondsFrom1970To2001) * 1000.0);
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms), Qt::UTC);
}

} // namespace tavix
