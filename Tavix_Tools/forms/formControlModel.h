#pragma once
// The common part of every control's model: the document the control belongs to, the case it
// works on (asked for afresh at each use) and one changed() signal. A control refreshes when an
// edit names the field it shows, and when it shows another field now (the page shows another case,
// zone or line): nothing else reaches it.

#include "document/documentController.h"
#include "document/paramBinding.h"

#include <QObject>

namespace tavix {

class FormControlModel : public QObject {
    Q_OBJECT
public:
    FormControlModel(DocumentController& document, CaseAccessor rsk, QObject* parent = nullptr);

    // The case shown now.
    RiskObject* currentCase() const;
    DocumentController& document() const { return document_; }

signals:
    void changed();

protected:
    // Whether an edit that wrote `fields` changes what the control shows: it names the field shown.
    virtual bool shows(const EditedFields& fields) const { return fields.names(shownField()); }
    // The field the control shows now: another key means that it shows another object.
    virtual FieldKey shownField() const = 0;
    // The page may show another object now (the window's state, the project or the shown case
    // changed): refreshes when the field shown is another one.
    virtual void shownObjectMayHaveChanged();
    // Makes a user's edit of the case through the document, which tells it once.
    void applyEdit(RiskObject* rsk, const std::function<void()>& write,
                   DocumentController::Renewal renewal = DocumentController::Renewal::full);
    void applyEdit(const std::function<void()>& write,
                   DocumentController::Renewal renewal = DocumentController::Renewal::full);
    // The field shown when the control is made (shownField() cannot be asked in the base's
    // constructor).
    void noteShownField(FieldKey field) { lastShown_ = field; }

private:
    DocumentController& document_;
    CaseAccessor rsk_;
    FieldKey lastShown_ = nullptr;
};

// A control bound to one parameter, with the label line of the pickers and number fields: the
// title (or a label of the page's own), then, unless the catalogue hides it, the symbol.
class ParamControlModel : public FormControlModel {
    Q_OBJECT
public:
    ParamControlModel(DocumentController& document, ParamBinding param, CaseAccessor rsk, QObject* parent = nullptr);

    // The parameter the page binds now (none when its owner is gone).
    RiskParamPtr param() const;
    bool showsSymbol() const;
    QString symbol() const;
    int symbolStyle() const;

protected:
    FieldKey shownField() const override { return binding_.field(); }

    ParamBinding binding_;
};

} // namespace tavix
