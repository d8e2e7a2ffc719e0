#pragma once
// What a tooltip on show reads, as the user sees it.
#include <QString>
#include <QTextDocument>
#include <QToolTip>

namespace tavix::test {

// The text of the tooltip on show as it reads (empty when none is shown): Qt draws a tooltip's text
// as markup wherever the text might be rich text, and then it reads as that markup gives it.
inline QString toolTipRead()
{
    if (!QToolTip::isVisible())
        return {};
    const QString text = QToolTip::text();
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

} // namespace tavix::test
