#pragma once
// The pictures of the app that the tests save for people to look at: build/screenshots/. The
// interface language a test run names (TAVIX_SHOT_LANG, "ru" or "uk"; Russian when unset) goes into
// the name of the pictures taken in it.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace tavix::test {

inline QString shotLanguage()
{
    const QString lang = qEnvironmentVariable("TAVIX_SHOT_LANG", QStringLiteral("ru"));
    return lang == QLatin1String("uk") ? lang : QStringLiteral("ru");
}

// build/screenshots/<what>-<language>.png
inline QString shotPath(const QString& what)
{
    QDir().mkpath(QStringLiteral(TAVIX_BUILD_DIR "/screenshots"));
    return QStringLiteral(TAVIX_BUILD_DIR "/screenshots/%1-%2.png").arg(what, shotLanguage());
}

// Saves a picture of the widget as build/screenshots/<name>.png.
inline void saveScreenshot(QWidget& w, const char* name)
{
    QApplication::processEvents();
    const QPixmap shot = w.grab();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(TAVIX_BUILD_DIR "/screenshots");
    EXPECT_TRUE(shot.save(QStringLiteral(TAVIX_BUILD_DIR "/screenshots/%1.png").arg(QString::fromLatin1(name))));
}

} // namespace tavix::test
