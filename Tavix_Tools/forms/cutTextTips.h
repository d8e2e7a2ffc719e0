#pragma once
// Where a control has to cut a text (a label in a fixed cell, the choice of a narrow picker), its
// tooltip holds the whole text, so that no text is left without a way to read it. The tooltip is
// decided each time the control is drawn, so it follows the text and the width it has then; a text
// that fits carries no tooltip.

class QComboBox;
class QLabel;

namespace tavix {

// A one-line label: tooltip when its text is wider than the label.
void showCutTextInToolTip(QLabel* label);
// A picker: tooltip when the chosen text is wider than the picker's text field, and its list opens
// at least as wide as its longest choice.
void showCutTextInToolTip(QComboBox* picker);

} // namespace tavix
