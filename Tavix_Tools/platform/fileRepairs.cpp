#include "platform/fileRepairs.h"

#include "platform/console.h"

namespace tavix {

void FileRepairs::add(const QString& line)
{
    // The line is worded for the notice, its names from the file set apart; the console gets them
    // as they are, escaped.
    printError(consoleText(line));
    ++told_;
    if (lines_.size() < maxKept)
        lines_ << line;
}

} // namespace tavix
