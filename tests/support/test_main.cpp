// Test entry: the program's process-wide settings, a QApplication (offscreen or xcb, as CTest sets
// it), the application's identity and a private settings folder, so no test ever reads or writes the
// user's real settings.
#include "app/Tavix2App.h"
#include "platform/growHeapInHugePages.h"
#include "platform/keepFrameMemory.h"
#include "support/test_support.h"

#include <QApplication>
#include <QSettings>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    tavix::keepFrameMemory();
    tavix::growHeapInHugePages();
    QApplication app(argc, argv);
    tavix::setApplicationIdentity();
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tavix::test::settingsFolder());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tavix::test::settingsFolder());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
