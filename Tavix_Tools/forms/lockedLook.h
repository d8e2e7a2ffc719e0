#pragma once
// How a form that a variant locks looks: its controls are disabled, so nothing in it can be changed,
// yet its values are what the variants are compared with and must read like any other text. The
// platform greys the texts of disabled controls (1.6:1 on the window); a locked form keeps its
// texts in their usual colours, and its fields show as read only (flat, without the white of a field
// that takes input).

#include <QPalette>
#include <QWidget>

namespace tavix {

// `form` and every control in it draw their texts, while disabled, in the colours of enabled ones.
inline void showLockedValuesReadable(QWidget* form)
{
    QPalette palette = form->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    form->setPalette(palette);
}

} // namespace tavix
