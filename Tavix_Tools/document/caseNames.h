#pragma once
// The one home of the names of the cases of a project. Every page that names a case asks here, so
// that the case selector, the side panel and the result page never letter a case differently.

#include "platform/localization.h"

#include <QString>

namespace tavix {

// The letters alone: 1 -> "a", 26 -> "z", 27 -> "aa"; empty for 0 and below.
QString caseLetters(int index);

// The letter a case carries as a subscript of a risk name and in titles: a blank for the basic
// case, then "a", "b", ... Indexes past the sixth (only a file can hold so many cases) go on with
// the letters, so every case keeps a letter of its own.
QString caseSubscript(int index);

// The label of the case at `index` in the case selector: the basic case first, then the variants
// lettered a, b, c ... Every label ends with a blank. A negative index gets the basic-case label.
QString caseLabel(int index);

// The title of a case on the result page: the basic case, or the variant with its letter and ")".
// The lines that tell a file's repairs ask for it in the system's language.
QString caseTitle(int index, TextLookup lookup = TextLookup::interfaceLanguage);

} // namespace tavix
