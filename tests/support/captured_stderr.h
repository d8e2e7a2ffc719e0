#pragma once
// What the code under test writes to stderr, captured for the life of a scope. gtest's own capture
// is one for the whole process: left running by an assertion that returns from the test early, it
// made the next test's capture abort the binary, and one failure ended every test after it. This
// one lets stderr go when its scope ends, whatever way it ends.

#include <gtest/gtest.h>

#include <string>

namespace tavix::test {

class CapturedStderr {
public:
    CapturedStderr() { testing::internal::CaptureStderr(); }
    ~CapturedStderr()
    {
        if (!taken_)
            testing::internal::GetCapturedStderr();
    }
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;

    // What was written since the capture began; stderr is let go.
    std::string take()
    {
        taken_ = true;
        return testing::internal::GetCapturedStderr();
    }

private:
    bool taken_ = false;
};

} // namespace tavix::test
