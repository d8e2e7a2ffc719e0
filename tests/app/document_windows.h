#pragma once
// The document windows on screen (a closed window waiting for deletion is not one of them).
#include "app/DocumentWindow.h"

#include <QApplication>

namespace tavix::test {

inline QList<DocumentWindow*> documentWindows()
{
    QList<DocumentWindow*> list;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<DocumentWindow*>(w); d && d->isVisible())
            list << d;
    return list;
}

} // namespace tavix::test
