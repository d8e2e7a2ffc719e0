// Every text key that the code looks up has a Russian and a Ukrainian text. The keys are
// collected from the sources: the literal argument of localizedString, systemLocalizedString and
// textKey (the marker of keys that are stored and looked up later).
#include "platform/localization.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

using namespace tavix;

TEST(TextKeys, EveryKeyInTheCodeHasBothTexts)
{
    const QRegularExpression call(QStringLiteral(
        R"re(\b(?:localizedString|systemLocalizedString|textKey)\(\s*(?:QStringLiteral\(|QLatin1String\(|QString\(|u8?)?\s*"([^"\\]+)")re"));
    std::set<QString> keys;
    QDirIterator it(QStringLiteral(TAVIX_SOURCE_DIR "/Tavix_Tools"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString src = QString::fromUtf8(f.readAll());
        auto m = call.globalMatch(src);
        while (m.hasNext())
            keys.insert(m.next().captured(1));
    }
    ASSERT_FALSE(keys.empty());
    QStringList missing;
    for (const QString& key : keys) {
        for (const char* lang : {"ru", "uk"}) {
            if (lookupText(QString::fromLatin1(lang), key) == key)
                missing << QStringLiteral("%1 (%2)").arg(key, QString::fromLatin1(lang));
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "keys without text: " << missing.join(", ").toStdString();
}
