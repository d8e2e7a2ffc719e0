#pragma once
// The date a keyed archive stores (see keyedCoding.h): kept as the stored seconds, so that a file
// read and written again keeps its dates to the bit.

#include <QDateTime>

namespace tavix {

// A moment as an archive's NSDate holds it: seconds since 2001-01-01 00:00 UTC, kept as the stored
// double. A date read from a file and written again gives the same bytes, down to the fraction of
// a millisecond that QDateTime cannot hold.
struct ArchiveDate {
    double secondsSince2001 = 0;

    static ArchiveDate fromDateTime(const QDateTime& dateTime);
    static ArchiveDate now() { return fromDateTime(QDateTime::currentDateTimeUtc()); }
    // To the nearest millisecond, in UTC.
    QDateTime toDateTime() const;

    friend bool operator==(const ArchiveDate&, const ArchiveDate&) = default;
};

} // namespace tavix
