#pragma once
// The choice picker's model: the label line with "=" and the value, and a picker over the choices.

#include "forms/formControlModel.h"

#include <QStringList>

namespace tavix {

class PickerModel : public ParamControlModel {
    Q_OBJECT
public:
    PickerModel(DocumentController& document, ParamBinding param, CaseAccessor rsk, QString customLabel = {},
                QObject* parent = nullptr);

    QString label() const;
    // The value as the label line writes it ("%g").
    QString valueText() const;
    // A typed value has no picker.
    bool hasPicker() const;
    QStringList choices() const;
    int selectedIndex() const;

    // The user chose entry `index`: written in place when it differs and lies within the choices.
    void choose(int index);
    // The picker is shown: an index past the choices (from a damaged file) falls back to the first.
    void appear();

private:
    QString customLabel_;
};

} // namespace tavix
