#pragma once
// The interface language a test run of the app's pictures names (TAVIX_SHOT_LANG, "ru" or "uk";
// Russian when unset), and where its pictures go: build/screenshots/<what>-<language>.png.

#include <QDir>
#include <QString>

namespace tavix::test {

inline QString shotLanguage()
{
    const QString lang = qEnvironmentVariable("TAVIX_SHOT_LANG", QStringLiteral("ru"));
    return lang == QLatin1String("uk") ? lang : QStringLiteral("ru");
}

inline QString shotPath(const QString& what)
{
    QDir().mkpath(QStringLiteral(TAVIX_BUILD_DIR "/screenshots"));
    return QStringLiteral(TAVIX_BUILD_DIR "/screenshots/%1-%2.png").arg(what, shotLanguage());
}

} // namespace tavix::test
