#pragma once
// Helpers of the risk engine tests: relative comparison of computed values and a counter of the
// change announcements of a model object.

#include "platform/observable.h"

#include <QObject>
#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tavix::test {

// All digits of a double, for failure messages.
inline std::string exact(double v)
{
    return QString::number(v, 'g', 17).toStdString();
}

// Computed values are compared with hand-derived ones up to rounding: 1e-12 relative; a value
// derived as 0 must come out exactly 0 (it is a product with a zero factor).
inline ::testing::AssertionResult nearlyEqual(double actual, double expected)
{
    if (expected == 0 ? actual == 0 : std::fabs(actual / expected - 1) <= 1e-12)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << exact(actual) << ", expected " << exact(expected);
}

inline ::testing::AssertionResult sameComponent(std::optional<double> actual, std::optional<double> expected)
{
    if (!expected) {
        if (!actual)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "got " << exact(*actual) << ", expected no value";
    }
    if (!actual)
        return ::testing::AssertionFailure() << "got no value, expected " << exact(*expected);
    return nearlyEqual(*actual, *expected);
}

// Counts the changed() announcements of one object.
class ChangeCounter {
public:
    explicit ChangeCounter(Observable& object)
    {
        connection_ = QObject::connect(&object, &Observable::changed, [this] { ++count_; });
    }
    ~ChangeCounter() { QObject::disconnect(connection_); }
    int count() const { return count_; }

private:
    QMetaObject::Connection connection_;
    int count_ = 0;
};

} // namespace tavix::test
