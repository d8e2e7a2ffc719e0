#pragma once
// Shared test helpers.

#include <QString>
#include <string>

namespace tavix::test {

// The folder of this test run's settings (a fresh temporary folder per process).
QString settingsFolder();

// Removes every stored setting.
void clearSettings();

// Sets the process's C locale (LC_ALL) for the lifetime of the object, restoring the former one.
class ScopedCLocale {
public:
    explicit ScopedCLocale(const char* name);
    ~ScopedCLocale();
    bool ok() const { return ok_; }

private:
    std::string previous_;
    bool ok_ = false;
};

} // namespace tavix::test
