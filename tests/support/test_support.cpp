#include "support/test_support.h"

#include <QSettings>
#include <QTemporaryDir>
#include <clocale>

namespace tavix::test {

namespace {
QTemporaryDir& tempDir()
{
    static QTemporaryDir dir;
    return dir;
}
} // namespace

QString settingsFolder()
{
    return tempDir().path();
}

void clearSettings()
{
    QSettings s;
    s.clear();
    s.sync();
}

ScopedCLocale::ScopedCLocale(const char* name)
{
    const char* cur = std::setlocale(LC_ALL, nullptr);
    previous_ = cur ? cur : "C";
    ok_ = std::setlocale(LC_ALL, name) != nullptr;
}

ScopedCLocale::~ScopedCLocale()
{
    std::setlocale(LC_ALL, previous_.c_str());
}

} // namespace tavix::test
