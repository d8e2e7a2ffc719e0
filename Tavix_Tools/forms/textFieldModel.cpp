/*
 * Binds a labelled text field to a get/set pair and a key that names the field shown. Edits go
 * through applyEdit.
 */
#include "forms/textFieldModel.h"

namespace tavix {

TextFieldModel::TextFieldModel(DocumentController& document, QString label, TextBinding field, CaseAccessor rsk,
                               QObject* parent)
    : FormControlModel(document, std::move(rsk), parent)
    , label_(std::move(label))
    , field_(std::move(field))
{
    // The field shown is recorded from the start: the binding's key, or null without one.
    noteShownField(shownField());
}

QString TextFieldModel::text() const
{
    return field_.get ? field_.get() : QString();
}

void TextFieldModel::edit(const QString& text)
{
    // An edit that leaves the text as it is writes nothing.
    if (field_.get && field_.get() == text)
        return;
    applyEdit([&] {
        if (field_.set)
            field_.set(text);
    });
}

} // namespace tavix
