/*
 * Cuts a symbol into head and subscript at a grapheme boundary.
 */
#include "forms/symbolParts.h"

#include <QTextBoundaryFinder>

namespace tavix {

std::optional<SymbolParts> splitSymbol(const QString& symbol, int symbolStyle)
{
    if (symbol.isEmpty() || symbolStyle < 0)
        return std::nullopt;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, symbol);
    qsizetype cut = 0;
    // Each pass moves one grapheme on. A style of 0 skips the loop, so the head is empty and the
    // whole symbol is the tail. Running past the end (-1) gives the whole symbol as the head.
    for (int n = 0; n < symbolStyle; ++n) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0) {
            cut = symbol.size();
            break;
        }
        cut = next;
    }
    return SymbolParts{symbol.left(cut), symbol.mid(cut)};
}

} // namespace tavix
