#pragma once
// Where a control has to cut a text (a label in a fixed cell, the choice of a narrow picker), its
// tooltip holds the whole text, so that no text is left without a way to read it. The tooltip is
// decided each time the control is drawn, so it follows the text and the width it has then; a text
// that fits carries no tooltip.

class QComboBox;
class QLabel;
class QString;

namespace tavix {

// A label: tooltip when its text is wider than the label (a wrapping one: when its lines are
// taller than the label or a word is wider than it).
void showCutTextInToolTip(QLabel* label);
// A picker: tooltip when the chosen text is wider than the picker's text field (a wrapping one:
// when it needs more lines than it draws), and its list opens at least as wide as its longest choice.
void showCutTextInToolTip(QComboBox* picker);

// `text` as a tooltip shows it character for character: Qt reads a tooltip as markup wherever it
// might be some (a name such as "<b>Ввод</b>"), so such a text is set in markup of its own. A word
// wider than a tooltip's line may break anywhere, so that the tooltip stays within the screen.
QString plainToolTip(const QString& text);

} // namespace tavix
