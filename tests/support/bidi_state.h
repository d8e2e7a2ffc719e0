#pragma once
// Whether the names a text quotes leave the program's own words as they found them. The program's
// words hold no direction control of their own: every embedding, override or isolate in a shown text
// came with a name (or with the isolates set round it). A text is whole when each of them is closed
// again within the text and no closer meets nothing of its own to close: a closer with nothing left
// open would pop the state of the words around it (say, the isolate a page put round the name),
// and an opener left open turns every word after it. A text that is a name and nothing else (a row
// of a list of zones, the name's own field) is let be: nothing follows it.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tavix::test {

// What is wrong with the direction state of `text`, or none; `names` are the project's names.
inline std::optional<QString> bidiLeak(const QString& text, const QStringList& names)
{
    if (names.contains(text))
        return std::nullopt;
    std::vector<char16_t> open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool embedding = c >= 0x202a && c <= 0x202e && c != 0x202c;
        const bool isolate = c >= 0x2066 && c <= 0x2068;
        if (embedding || isolate) {
            open.push_back(c);
        } else if (c == 0x202c) {
            if (open.empty() || open.back() >= 0x2066)
                return QStringLiteral("a PDF with no embedding to close at %1").arg(i);
            open.pop_back();
        } else if (c == 0x2069) {
            while (!open.empty() && open.back() < 0x2066)
                open.pop_back();
            if (open.empty())
                return QStringLiteral("a PDI with no isolate to close at %1").arg(i);
            open.pop_back();
        }
    }
    if (!open.empty())
        return QStringLiteral("U+%1 left open").arg(int(open.back()), 4, 16, QLatin1Char('0'));
    return std::nullopt;
}

} // namespace tavix::test
