#pragma once
// The general structure form without its widgets: which groups the project's variants lock,
// whether the case analysis is shown, the texts of the page, the bindings of its controls to the
// case shown now, and the switch of the doubled flash density.

#include "forms/dimensionPanelModel.h"
#include "document/paramBinding.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

namespace tavix {

class BuildingObject;
class DocumentController;
class RiskObject;

class GeneralViewModel : public QObject {
    Q_OBJECT
public:
    // The building model is taken from the project once, now, and held for the page's life.
    explicit GeneralViewModel(DocumentController& document, QObject* parent = nullptr);

    // The case shown: the project's case at the document state's current index, at every use.
    CaseAccessor shownCase() const;
    BuildingAccessor building() const;

    bool dimensionLocked() const;
    bool environmentLocked() const;
    bool lpsLocked() const;
    // One line above the groups while any of them is locked: why, and where the locked values can
    // be changed; empty while nothing is locked.
    QString lockNote() const;
    // The case analysis stands below the form while a variant is shown.
    bool showsCaseAnalysis() const;

    QString dimensionLabelKey() const;
    QString environmentTitle() const;
    QString lpsTitle() const;
    QString ngHeading() const;
    QString tdHeading() const;
    // The label of the doubled flash density: "N" with the subscript "SG".
    QString nsgHead() const;
    QString nsgSubscript() const;

    bool useNsg() const;
    // The switch: an edit of the case like any other.
    void setUseNsg(bool on);

    ParamBinding Ng() const;
    ParamBinding Td() const;
    ParamBinding Cd() const;
    ParamBinding Ce() const;
    ParamBinding Pb() const;
    ParamBinding Peb() const;
    ParamBinding Ks1() const;

signals:
    void changed();

private:
    int caseCount() const;

    DocumentController& document_;
    BuildingObject* building_;
};

} // namespace tavix
