#include "platform/console.h"

#include "platform/localization.h"

#include <cstdio>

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
    printText(Console::err, QStringLiteral("ERROR: ") + message + QLatin1Char('\n'));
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
    printError(localizedString(textKey("console.untold")).arg(untold_));
}

} // namespace tavix
