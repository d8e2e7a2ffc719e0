#pragma once
// Points and directions of the scenes compared up to a tolerance, axis by axis.

#include <QVector3D>
#include <gtest/gtest.h>
#include <string>

namespace tavix::test {

inline void expectNear(QVector3D actual, QVector3D expected, float tolerance = 1e-4f, const std::string& what = {})
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance) << what << " (x)";
    EXPECT_NEAR(actual.y(), expected.y(), tolerance) << what << " (y)";
    EXPECT_NEAR(actual.z(), expected.z(), tolerance) << what << " (z)";
}

} // namespace tavix::test
