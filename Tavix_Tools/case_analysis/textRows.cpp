/*
 * Builds the rows the case views are made of and reads them back as text. Every row is a QWidget
 * named "line" with a horizontal layout. linesOf() finds those rows by that name, and rowText()
 * joins their pieces: a FormattedSymbolView reads as its head followed by its subscript, and a
 * label reads as its plainText property when set, else as its text. valueRow() sets that property
 * because its label's text holds escaped rich-text markup.
 */
#include "case_analysis/textRows.h"

#include "forms/formattedSymbolView.h"
#include "forms/plainLabel.h"

#include <QHBoxLayout>

namespace tavix {

namespace {

// The text a label of mixed styles reads as, without its markup.
constexpr const char* plainTextProperty = "plainText";

// The text of a row as it reads: its labels and symbols in order.
QString rowText(const QWidget* row)
{
    QString text;
    const QLayout* box = row->layout();
    // A row without a layout reads as an empty string.
    for (int i = 0; box && i < box->count(); ++i) {
        const QWidget* w = box->itemAt(i)->widget();
        if (const auto* symbol = qobject_cast<const FormattedSymbolView*>(w))
            text += symbol->headText() + symbol->subscriptText();
        else if (const auto* label = qobject_cast<const QLabel*>(w))
            text += label->property(plainTextProperty).isValid() ? label->property(plainTextProperty).toString()
                                                                 : label->text();
    }
    return text;
}

} // namespace

QWidget* piecesRow(const std::vector<QWidget*>& pieces, int spacing)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("line"));
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    for (QWidget* piece : pieces)
        box->addWidget(piece, 0, Qt::AlignVCenter);
    box->addStretch();
    return row;
}

QLabel* wrappingLabel(const QString& text)
{
    QLabel* label = plainLabel(text);
    label->setWordWrap(true);
    return label;
}

QWidget* paragraphRow(QLabel* label)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("line"));
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    // A stretch of 1 gives the label the whole row, so it wraps only at the row's width.
    box->addWidget(label, 1);
    return row;
}

QWidget* valueRow(const QString& name, const QString& value, bool italic)
{
    // For a name of "Lines: " and a value of "a<b", the label shows "Lines: <b><i>a&lt;b</i></b>"
    // and reads as "Lines: a<b".
    const QString open = italic ? QStringLiteral("<b><i>") : QStringLiteral("<b>");
    const QString close = italic ? QStringLiteral("</i></b>") : QStringLiteral("</b>");
    auto* label = new QLabel(name.toHtmlEscaped() + open + value.toHtmlEscaped() + close);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    // The plain text joins the unescaped name and value, so rowText() returns them without tags or
    // entities.
    label->setProperty(plainTextProperty, name + value);
    return paragraphRow(label);
}

QStringList linesOf(const QWidget* parent)
{
    QStringList lines;
    // findChildren searches at any depth, so rows nested inside other widgets under parent are
    // read as well.
    for (const QWidget* row : parent->findChildren<QWidget*>(QStringLiteral("line")))
        lines << rowText(row);
    return lines;
}

} // namespace tavix
