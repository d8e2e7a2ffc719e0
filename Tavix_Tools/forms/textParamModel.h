#pragma once
// The labelled text field bound to a parameter's free text. Every keystroke is written; it asks the
// case for the update alone and renews no someId.

#include "forms/formControlModel.h"

namespace tavix {

class TextParamModel : public ParamControlModel {
    Q_OBJECT
public:
    TextParamModel(DocumentController& document, QString label, ParamBinding param, CaseAccessor rsk,
                   QObject* parent = nullptr);

    QString title() const;
    QString placeholder() const { return label_; }
    QString text() const;
    void edit(const QString& text);

private:
    QString label_;
};

} // namespace tavix
