#pragma once
// Emptying a column that a page fills anew at each refresh.

#include <QLayout>
#include <QWidget>

namespace tavix {

// Removes and deletes everything a layout holds.
inline void clearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget())
            delete w;
        else if (QLayout* l = item->layout())
            delete l;
        delete item;
    }
}

} // namespace tavix
