/*
 * Collects a file's repair lines. Every add is counted, but only the first maxKept lines and the
 * console text of the first maxPrinted are stored for print().
 */
#include "platform/fileRepairs.h"

#include "platform/console.h"
#include "platform/localization.h"

namespace tavix {

void FileRepairs::add(const QString& line)
{
    ++told_;
    if (lines_.size() < maxKept)
        lines_ << line;
    if (printed_.size() < maxPrinted)
        printed_ << consoleText(line);
}

void FileRepairs::print(const QString& file) const
{
    const auto ofTheFile = [&file](const QString& line) {
        return file.isEmpty() ? line : QStringLiteral("%1: %2").arg(file, line);
    };
    // With 1500 lines told, 999 print, and a last line counts the other 501.
    const qsizetype shown = told_ <= maxPrinted ? printed_.size() : maxPrinted - 1;
    for (qsizetype i = 0; i < shown; ++i)
        printError(ofTheFile(printed_[i]));
    if (told_ > shown)
        printError(ofTheFile(systemLocalizedString("reader.repairs.notPrinted", qint64(told_ - shown))));
}

} // namespace tavix
