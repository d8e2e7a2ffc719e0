/*
 * Prints the first errors in full, then only counts of untold ones at 10, 100, 1000 and so on.
 */
#include "platform/repeatedErrors.h"

#include "platform/localization.h"
#include "platform/printError.h"

namespace tavix {

RepeatedErrors::RepeatedErrors(int toldInFull)
    : toldInFull_(toldInFull)
{
}

RepeatedErrors::~RepeatedErrors()
{
    // A last count only when errors came since the last count printed.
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
    printError(localizedString("console.untold").arg(untold_));
}

} // namespace tavix
