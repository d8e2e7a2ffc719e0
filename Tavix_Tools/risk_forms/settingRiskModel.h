#pragma once
// The page of cases and tolerable risks without its widgets: the list of the project's cases with
// its selection, adding a variant as a copy of the basic case and removing a variant, and the four
// tolerable risks of the basic case with their switches.

#include "document/lpsProject.h"
#include "document/paramBinding.h"
#include "risk_model/riskTypes.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>

namespace tavix {

class DocumentController;
class LpsProject;
class RiskObject;

class SettingRiskModel : public QObject {
    Q_OBJECT
public:
    // The basic case and at most four variants: as many as a project holds.
    static constexpr int maxCases = int(LpsProject::maxCases);

    explicit SettingRiskModel(DocumentController& document, QObject* parent = nullptr);

    // ---- The case list ----
    QString casesTitle() const;
    int caseCount() const;
    // One label per case, by its position ("Базовый вариант ", "Вариант a) ", ...).
    QStringList caseLabels() const;
    std::optional<int> selectedCase() const { return selectedCase_; }
    // Selecting a row changes nothing but the selection; an empty selection goes back to the basic
    // case, and a position outside the list is not taken.
    void select(std::optional<int> index);
    bool canAdd() const;
    bool canRemove() const;
    // Appends a new variant: a copy of the basic case with an identity of its own.
    void add();
    // Removes the selected variant; the pages go back to the basic case first.
    void remove();

    // ---- Tolerable risks (always those of the basic case) ----
    bool tolerableRisksLocked() const;
    QString riskGroupTitle(RiskLoses loss) const;
    QString riskSwitchText(RiskLoses loss) const;
    QString riskHelpText(RiskLoses loss) const;
    bool assessed(RiskLoses loss) const;
    // The switch of a loss type was used. R1 is always assessed: using its switch leaves it on.
    void setAssessed(RiskLoses loss, bool on);
    // The basic case, asked for at every use, and its tolerable-risk parameter of a loss type: what
    // the number fields edit and notify.
    CaseAccessor basicCase() const;
    ParamBinding tolerableRisk(RiskLoses loss) const;
    // The number fields show up to this many fraction digits.
    static constexpr int tolerableDigits = 7;

    QString description() const;

signals:
    void changed();

private:
    void projectChanged();

    LpsProject& project() const;

    DocumentController& document_;
    std::optional<int> selectedCase_ = 0;
};

} // namespace tavix
