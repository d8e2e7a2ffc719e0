#pragma once
// The view-model of the class page's parameter picker: a label line with the title (or a label of
// the page's own) and, unless the definition hides it, the symbol and the value; then a choice
// among the parameter's choices. A new choice makes the class page recalculate.

#include "risk_catalogue/riskData.h"

#include <QObject>
#include <QStringList>

namespace tavix {

class LpsClassTableModel;

class ClassTablePickerModel : public QObject {
    Q_OBJECT
public:
    ClassTablePickerModel(RiskParamPtr param, LpsClassTableModel& page, bool disabled = false, QString customLabel = {},
                          QObject* parent = nullptr);

    const RiskParamPtr& param() const { return param_; }

    // The page's label when it is not empty (a blank counts), else the parameter's title.
    QString label() const;
    bool showsSymbol() const;
    QString symbol() const;
    int symbolStyle() const;
    // The value as the label line writes it ("%g").
    QString valueText() const;

    // A typed value has no choice.
    bool hasPicker() const;
    QStringList choices() const;
    int selectedIndex() const;
    bool disabled() const { return disabled_; }

    // The user chose entry `index` of the choices.
    void choose(int index);
    // The choice came on screen: an index at or past the end of the choices becomes 0; a
    // negative one is left as it is.
    void appear();

signals:
    void changed();

private:
    void setIndex(int index);

    RiskParamPtr param_;
    LpsClassTableModel& page_;
    bool disabled_;
    QString customLabel_;
};

} // namespace tavix
