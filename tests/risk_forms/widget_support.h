#pragma once
// What the widget tests of the case and structure forms share.
#include "platform/numberFieldFormatter.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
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

inline void typeAndReturn(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    if (!text.isEmpty())
        QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Saves a picture of the widget under the build folder for people to look at.
inline void saveScreenshot(QWidget& w, const char* name)
{
    QApplication::processEvents();
    const QPixmap shot = w.grab();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(TAVIX_BUILD_DIR "/screenshots");
    EXPECT_TRUE(shot.save(QStringLiteral(TAVIX_BUILD_DIR "/screenshots/%1.png").arg(QString::fromLatin1(name))));
}
