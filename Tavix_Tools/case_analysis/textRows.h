#pragma once
// The rows of text of the case check panel and the comparison: a row of pieces (texts and symbols
// side by side), a paragraph that wraps within the view, and the lines of a view as they read, for
// the tests and the views' shownLines().

#include <QLabel>
#include <QString>
#include <QStringList>
#include <vector>

namespace tavix {

// A row of pieces, spacing between them (none: the texts carry their own blanks).
QWidget* piecesRow(const std::vector<QWidget*>& pieces, int spacing = 0);
// A text that wraps within the width the view has rather than running past it.
QLabel* wrappingLabel(const QString& text);
// A row of one wrapping text over the whole width: it breaks only where the row ends.
QWidget* paragraphRow(QLabel* label);
// "title: " and the choice in bold (italic too when asked), as one paragraph: a long row wraps
// within the view's width, the choice running on after its title.
QWidget* valueRow(const QString& name, const QString& value, bool italic);
// The text of every row under parent as it reads: its labels and symbols in order.
QStringList linesOf(const QWidget* parent);

} // namespace tavix
