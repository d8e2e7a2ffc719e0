#include "platform/console.h"

#include "platform/localization.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tavix {

void printText(Console stream, const QString& text)
{
    std::FILE* file = stream == Console::out ? stdout : stderr;
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file);
    std::fflush(file);
}

void printError(const QString& message)
{
    // No text of the program's own holds a control: escaping the whole message is escaping what it
    // quotes, and no quoted newline can start a second "ERROR: " line.
    printText(Console::err, QStringLiteral("ERROR: ") + escapeControls(message) + QLatin1Char('\n'));
}

namespace {

// A written-out control kept left to right: inside a right-to-left name "\u2067" would read
// "u2067\". The isolate is the program's own (the name's were written out), and consoleText()
// drops it.
constexpr char16_t leftToRightIsolate = 0x2066;
constexpr char16_t dottedCircle = 0x25cc;

QString escapedControls(const QString& text, bool isolateEach)
{
    const auto acts = [](char16_t c) {
        return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029 || (c >= 0x202a && c <= 0x202e)
               || (c >= 0x2066 && c <= 0x2069) || c == 0x200e || c == 0x200f || c == 0x061c;
    };
    if (std::none_of(text.begin(), text.end(), [&](QChar c) { return acts(c.unicode()); }))
        return text;
    QString shown;
    shown.reserve(text.size() + 16);
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (!acts(c)) {
            shown += qc;
            continue;
        }
        if (isolateEach)
            shown += QChar(leftToRightIsolate);
        if (c == u'\n')
            shown += QLatin1String("\\n");
        else if (c == u'\r')
            shown += QLatin1String("\\r");
        else if (c == u'\t')
            shown += QLatin1String("\\t");
        else if (c <= 0x7f)
            shown += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
        else
            shown += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
        if (isolateEach)
            shown += QChar(0x2069);
    }
    return shown;
}

// A text that begins with a combining mark has no character of its own to carry it: shaped after
// the opening isolate (or on the console after the quote), the mark would sit on the sentence's
// quote before it. A dotted circle carries it, as type specimens show a mark alone.
bool needsABase(QStringView text)
{
    if (text.isEmpty())
        return false;
    const char32_t c = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate()
                           ? QChar::surrogateToUcs4(text[0], text[1])
                           : text[0].unicode();
    return QChar::isMark(c);
}

QString withABase(const QString& text)
{
    return needsABase(text) ? QChar(dottedCircle) + text : text;
}

} // namespace

QString escapeControls(const QString& text)
{
    return escapedControls(text, false);
}

QString isolatedText(const QString& text)
{
    return QChar(0x2068) + withABase(escapedControls(text, true)) + QChar(0x2069);
}

QString leftWhole(const QString& text, qsizetype units)
{
    if (units > 0 && units < text.size() && text.at(units - 1).isHighSurrogate())
        --units;
    return text.left(units);
}

QString isolatedName(const QString& name)
{
    constexpr char16_t lre = 0x202a, rle = 0x202b, pdf = 0x202c, lro = 0x202d, rlo = 0x202e;
    constexpr char16_t lri = 0x2066, rli = 0x2067, fsi = 0x2068, pdi = 0x2069;
    const auto breaks = [](char16_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029; };
    if (name.isEmpty())
        return name;
    QString shown;
    shown.reserve(name.size() + 8);
    shown += QChar(fsi);
    if (needsABase(name))
        shown += QChar(dottedCircle);
    // The openers the name has written and not yet closed, innermost last.
    std::vector<char16_t> open;
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (breaks(c)) {
            shown += escapedControls(QString(qc), true);
        } else if (c == lre || c == rle || c == lro || c == rlo || c == lri || c == rli || c == fsi) {
            open.push_back(c);
            shown += qc;
        } else if (c == pdf) {
            // A PDF closes the innermost embedding or override, and none past an isolate.
            if (!open.empty() && open.back() < lri) {
                open.pop_back();
                shown += qc;
            }
        } else if (c == pdi) {
            // A PDI closes the innermost isolate and whatever was opened inside it; one with no
            // isolate of the name to close would close the name's own.
            const auto isolate = std::find_if(open.rbegin(), open.rend(), [](char16_t o) { return o >= lri; });
            if (isolate != open.rend()) {
                open.erase(std::prev(isolate.base()), open.end());
                shown += qc;
            }
        } else {
            shown += qc;
        }
    }
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        shown += QChar(*it >= lri ? pdi : pdf);
    shown += QChar(pdi);
    return shown;
}

QString consoleText(const QString& shown)
{
    // No text of the program's own holds an isolate, and isolatedText() escaped every one a name
    // held: the isolates left are those it put round the names and round each control it wrote
    // out. The dotted circle it put before a name's leading mark stays: on the console too the
    // mark would otherwise sit on the quote before the name.
    QString line;
    line.reserve(shown.size());
    for (const QChar c : shown)
        if (c.unicode() != 0x2068 && c.unicode() != 0x2069 && c.unicode() != leftToRightIsolate)
            line += c;
    return line;
}

RepeatedErrors::RepeatedErrors(int toldInFull)
    : toldInFull_(toldInFull)
{
}

RepeatedErrors::~RepeatedErrors()
{
    if (untold_ > countTold_)
        printCount();
}

void RepeatedErrors::print(const QString& message)
{
    if (++seen_ <= toldInFull_)
        return printError(message);
    if (++untold_ == nextCount_) {
        printCount();
        nextCount_ *= 10;
    }
}

void RepeatedErrors::printCount()
{
    countTold_ = untold_;
    printError(systemLocalizedString("console.untold").arg(untold_));
}

} // namespace tavix
