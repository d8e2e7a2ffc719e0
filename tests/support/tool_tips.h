#pragma once
// What a tooltip on show reads, as the user sees it.
#include <QApplication>
#include <QString>
#include <QWidget>
#include <QTextDocument>
#include <QToolTip>

namespace tavix::test {

// A tooltip's text as it reads: Qt draws a tooltip's text as markup wherever the text might be
// rich text, and then it reads as that markup gives it. The breaks a tooltip offers inside a long
// word (U+200B) draw nothing.
inline QString toolTipRead(const QString& tip)
{
    QString read = tip;
    if (Qt::mightBeRichText(tip)) {
        QTextDocument document;
        document.setHtml(tip);
        read = document.toPlainText();
    }
    return read.remove(QChar(0x200B));
}

// The text of the tooltip on show as it reads (empty when none is shown).
inline QString toolTipRead()
{
    return QToolTip::isVisible() ? toolTipRead(QToolTip::text()) : QString();
}

// The window of the tooltip on show, as the screen holds it; none when none is shown.
inline QWidget* toolTipWindow()
{
    if (!QToolTip::isVisible())
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return w;
    return nullptr;
}

// Takes the tooltip on show away at once: QToolTip::hideText() leaves it on show for a moment, in
// which a hover that shows none would still read the last one.
inline void hideToolTipNow()
{
    if (QWidget* tip = toolTipWindow())
        tip->hide();
    QToolTip::hideText();
}

} // namespace tavix::test
