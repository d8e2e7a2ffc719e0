#include "platform/fileRepairs.h"

#include "platform/console.h"

namespace tavix {

void FileRepairs::add(const QString& line)
{
    printError(line);
    ++told_;
    if (lines_.size() < maxKept)
        lines_ << line;
}

} // namespace tavix
