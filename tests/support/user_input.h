#pragma once
// What a user does to the controls, sent as the display sends it: keys typed into a field, a click
// on a list row, a picker moved on by the keyboard, a turn of the mouse wheel.

#include "forms/formPickerView.h"
#include "platform/numberFieldFormatter.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace tavix::test {

// A number as the user types and sees it in a number field: with the system's decimal separator.
inline QString inField(QString text)
{
    return text.replace(QChar('.'), NumberFieldFormatter::systemDecimalSeparator());
}

// Types text into a widget key by key, as a keyboard with any layout does: a character without a
// key of its own on a Latin keyboard (a Cyrillic letter) comes as the text of a key press.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() > 0x20 && ch.unicode() < 0x7f) {
            QTest::keyClick(widget, char(ch.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Replaces what the field shows by the text, typed, and presses Return.
inline void typeAndReturn(QLineEdit* field, const QString& text)
{
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// A click on the row of a list, scrolled into view first.
inline void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {})
{
    ASSERT_NE(list, nullptr);
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
}

// The texts of a list's rows, top to bottom.
inline QStringList rowTexts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Chooses the next entry of a picker (a FormPickerView) with the keyboard, as a user does.
inline void chooseNext(QWidget* control)
{
    auto* picker = qobject_cast<FormPickerView*>(control);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->picker()->isEnabled());
    QTest::keyClick(picker->picker(), Qt::Key_Down);
}

// One notch of the mouse wheel over the middle of `w`, downwards for a positive count.
inline void turnWheel(QWidget* w, int notches)
{
    const QPointF at = QRectF(w->rect()).center();
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

} // namespace tavix::test
