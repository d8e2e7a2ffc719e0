#pragma once
// The box in which a zone, a line or a block is named.

#include "platform/keyedUnarchiver.h"

#include <QLineEdit>

namespace tavix {

// A typed name keeps to the length a file's names are read with, so that a saved name reads back as
// typed, and a pasted page of text cannot slow the lists that show it.
inline QLineEdit* nameLineEdit(QWidget* parent = nullptr)
{
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(int(KeyedUnarchiver::maxNameLength));
    return edit;
}

} // namespace tavix
