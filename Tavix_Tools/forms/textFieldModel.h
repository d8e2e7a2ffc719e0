#pragma once
// The labelled text field bound to a text of an owner (a name); every keystroke is written and
// renews the case.

#include "forms/formControlModel.h"

namespace tavix {

class TextFieldModel : public FormControlModel {
    Q_OBJECT
public:
    TextFieldModel(DocumentController& document, QString label, TextBinding field, CaseAccessor rsk,
                   QObject* parent = nullptr);

    QString label() const { return label_; }
    QString text() const;
    void edit(const QString& text);

protected:
    FieldKey shownField() const override { return field_.key ? field_.key() : nullptr; }

private:
    QString label_;
    TextBinding field_;
};

} // namespace tavix
