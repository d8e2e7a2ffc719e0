#pragma once
// What a tooltip on show reads, as the user sees it.
#include <QString>
#include <QTextDocument>
#include <QToolTip>

namespace tavix::test {

// A tooltip's text as it reads: Qt draws a tooltip's text as markup wherever the text might be
// rich text, and then it reads as that markup gives it.
inline QString toolTipRead(const QString& tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// The text of the tooltip on show as it reads (empty when none is shown).
inline QString toolTipRead()
{
    return QToolTip::isVisible() ? toolTipRead(QToolTip::text()) : QString();
}

} // namespace tavix::test
