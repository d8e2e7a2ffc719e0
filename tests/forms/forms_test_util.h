#pragma once
// Readable failure messages for the form tests.
#include "platform/numberFieldFormatter.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// A number as the user types and sees it in a number field: with the system's decimal separator.
inline QString inField(const char* text)
{
    return QString::fromLatin1(text).replace(QChar('.'), tavix::NumberFieldFormatter::systemDecimalSeparator());
}

// One notch of the mouse wheel over the middle of `w`, downwards for a positive count.
inline void turnWheel(QWidget* w, int notches)
{
    const QPointF at = QRectF(w->rect()).center();
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}
