/*
 * Names cases by index: 0 is the basic case, and each higher index is a variant lettered in
 * bijective base 26.
 */
#include "document/caseNames.h"

#include "platform/localization.h"

namespace tavix {

QString caseLetters(int index)
{
    QString letters;
    // Bijective base 26: a..z, aa..az, ba.. so no two indexes share a label.
    for (long long n = index; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'a' + static_cast<char16_t>((n - 1) % 26)));
    return letters;
}

QString caseSubscript(int index)
{
    // The basic case, and any negative index, gets a blank instead of a letter.
    return index <= 0 ? QStringLiteral(" ") : caseLetters(index);
}

QString caseLabel(int index)
{
    // A negative index gets the basic-case label here as well.
    if (index <= 0)
        return localizedString("riskForm.basicCase") + QStringLiteral(" ");
    return localizedString("riskForm.caseABC") + QStringLiteral(" ") + caseLetters(index) + QStringLiteral(") ");
}

QString caseTitle(int index, TextLookup lookup)
{
    // Only index 0 gets the basic title here; any other index takes the variant title with its
    // subscript.
    if (index == 0)
        return lookUp(lookup, QString::fromUtf8(textKey("case.basicCase")));
    return lookUp(lookup, QString::fromUtf8(textKey("case.caseTitle"))) + QStringLiteral(" ") + caseSubscript(index)
           + QStringLiteral(")");
}

} // namespace tavix
