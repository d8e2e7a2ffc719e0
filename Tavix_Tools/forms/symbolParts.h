#pragma once
// How a parameter's symbol is split into its normal part and its subscript, which every form
// control that shows a symbol draws alike.

#include <QString>
#include <optional>

namespace tavix {

// A symbol as the formulas write it: `head` in the normal size, `tail` as a lowered subscript.
struct SymbolParts {
    QString head;
    QString tail;
    bool operator==(const SymbolParts&) const = default;
};

// Splits `symbol` after its first `symbolStyle` user-perceived characters (grapheme clusters, so a
// character made of several code units is never cut). None when nothing is drawn: an empty symbol,
// or a style of -1 (the catalogue's "no symbol"); a style below -1 is treated as -1, and a style past
// the end puts the whole symbol in the head.
std::optional<SymbolParts> splitSymbol(const QString& symbol, int symbolStyle);

} // namespace tavix
