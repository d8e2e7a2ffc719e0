#pragma once
// Shared test helpers: the settings of a test run, the C locale, the interface language.

#include "support/printers.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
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

// Runs each test with the C locale ru_RU.UTF-8, where printf("%.1f", 0.5) prints "0,5": the
// number helpers must give the same texts there. Fails early when the locale is missing, since the
// test would then prove nothing.
class RussianLocaleTest : public ::testing::Test {
protected:
    void SetUp() override;

private:
    ScopedCLocale locale_{"ru_RU.UTF-8"};
};

// Runs each test with the interface texts in Russian and no setting left from the test before or
// for the test after.
class RussianInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The same under the Russian C locale (RussianLocaleTest).
class RussianTextsTest : public RussianLocaleTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The text of a key in the interface language.
QString L(const char* key);

// Whether console output would act on a terminal: a C0 control other than the line's end, DEL, or
// the UTF-8 form of a C1 control (C2 80..C2 9F).
bool actsOnATerminal(const std::string& bytes);

// How often `printed` holds the text that `text` gives for either interface language ("ru", "uk"):
// a line told once is told in one language only, never again in the other.
int timesInEitherLanguage(const std::string& printed, const std::function<QString(const QString& language)>& text);

} // namespace tavix::test
