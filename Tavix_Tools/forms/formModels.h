#pragma once
// The view-models of the form controls: what each control shows and what a user's edit does,
// with no widget in them. The widgets of formElements fill themselves from these in refresh() and
// hand every user edit to them.

#include "document/editProtocol.h"
#include "document/shownCaseModel.h"
#include "forms/formRules.h"
#include "risk_model/riskTypes.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>
#include <vector>

namespace tavix {

class DocumentEvents;
class Observable;
class LpsProject;
class RiskObject;
class UADocState;

// The common part of every control's model: the case it works on, asked for afresh at each use,
// and one changed() signal, emitted whenever the document the page shows announces a change that
// may concern the control (an edit of that case, the project, the window's state, whose change of
// the current case switches the case).
class FormControlModel : public QObject {
    Q_OBJECT
public:
    explicit FormControlModel(CaseAccessor rsk, QObject* parent = nullptr);

    // The case shown now.
    RiskObject* currentCase() const;
    // The events of the document the control's page shows; connected once.
    void listenTo(const DocumentEvents& events);
    // Whether the control is drawn now: a control that is not shown (a hidden page of the
    // dimension panel) runs no change handler; it only takes the new value in. Without a check
    // the control counts as shown.
    void setShownCheck(std::function<bool()> shown) { shown_ = std::move(shown); }
    bool isShown() const { return !shown_ || shown_(); }

signals:
    void changed();

protected:
    // Runs the control's change handler when `act`, else only takes the value in: the model has
    // published something.
    virtual void watchValue(bool act) { (void)act; }
    // Makes a user's edit of the control's own through the funnel, which announces it once; the
    // change handler then only takes the new value in. `renew` false: the edit only asks for an
    // update (the free-text parameter).
    void applyEdit(const std::function<void()>& write, bool renew = true);
    // The same for the edit of a case given here (the case a number was typed for).
    void applyEdit(RiskObject* rsk, const std::function<void()>& write);
    // One more object whose publishing may change what the control shows.
    void listenToObject(Observable* source);

private:
    void sourceChanged();

    CaseAccessor rsk_;
    std::function<bool()> shown_;
    bool editing_ = false;
};

// A control bound to one parameter, with the label line of the pickers and number fields: the
// title (or a label of the page's own), then, unless the catalogue hides it, the symbol.
class ParamControlModel : public FormControlModel {
    Q_OBJECT
public:
    ParamControlModel(ParamBinding param, CaseAccessor rsk, QObject* parent = nullptr);

    // The parameter the page binds now (none when its owner is gone).
    RiskParamPtr param() const;
    bool showsSymbol() const;
    QString symbol() const;
    int symbolStyle() const;

protected:
    ParamBinding binding_;
};

// The choice picker: label line with "=" and the value, and a picker over the choices.
class PickerModel : public ParamControlModel {
    Q_OBJECT
public:
    PickerModel(ParamBinding param, CaseAccessor rsk, QString customLabel = {}, QObject* parent = nullptr);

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

protected:
    void watchValue(bool act) override;

private:
    QString customLabel_;
    ChangeWatch<int> watch_;
};

// The number field: label line, then a field that shows rawDouble through the number formatter.
class NumberFieldModel : public ParamControlModel {
    Q_OBJECT
public:
    NumberFieldModel(QString label, ParamBinding param, CaseAccessor rsk, int digits = 3,
                     std::optional<QChar> decimalSeparator = std::nullopt, QObject* parent = nullptr);

    // The line's title: the page's label, or the parameter's title when the label is empty.
    QString title() const;
    // The placeholder is the label as the page passed it, never the title.
    QString placeholder() const { return label_; }
    QString text() const;
    int digits() const { return digits_; }

    // The user typed: `text` is the field's text now. The first keystroke of an entry holds the
    // parameter and the case shown at that moment; the entry is written there, whatever the page
    // shows by the time it ends.
    void type(const QString& text);
    bool isTyping() const { return typing_.has_value(); }
    // The user ended an entry with `text` (Return, or leaving the field after typing). It is always
    // written, so that the owner's setter runs (Td entered again sets Ng from it): the text the
    // field shows for the stored number writes that number again, unrounded; another number is
    // stored as read; an empty field removes the number. Nothing is stored for text that is no
    // number, a number too large to hold, or a negative one (no free number of a case can be
    // negative): the reason is returned for the field to show.
    std::optional<QString> enter(const QString& text);
    // Writes an entry still being typed to the parameter it was typed for (the page is about to
    // show another object, or the document is saved or closed); nothing without one.
    void finishTyping();

signals:
    // An entry still being typed was written without the field ending it (the field now shows
    // another object): the field drops its typing.
    void typingTaken();

protected:
    void watchValue(bool act) override;

private:
    struct Typing {
        ParamBinding target;
        QPointer<RiskObject> rsk;
        QString text;
    };

    QString label_;
    int digits_;
    std::optional<QChar> separator_;
    ChangeWatch<std::optional<double>> watch_;
    std::optional<Typing> typing_;
};

// The labelled text field bound to a parameter's free text. Its change only asks the case for an
// update; it renews no someId.
class TextParamModel : public ParamControlModel {
    Q_OBJECT
public:
    TextParamModel(QString label, ParamBinding param, CaseAccessor rsk, QObject* parent = nullptr);

    QString title() const;
    QString placeholder() const { return label_; }
    QString text() const;
    // Every keystroke is written.
    void edit(const QString& text);

protected:
    void watchValue(bool act) override;

private:
    QString label_;
    ChangeWatch<QString> watch_;
};

// The labelled text field bound to a text of an owner; every change renews the case.
class TextFieldModel : public FormControlModel {
    Q_OBJECT
public:
    TextFieldModel(QString label, TextBinding field, CaseAccessor rsk, QObject* parent = nullptr);

    QString label() const { return label_; }
    QString text() const;
    void edit(const QString& text);

protected:
    void watchValue(bool act) override;

private:
    QString label_;
    TextBinding field_;
    ChangeWatch<QString> watch_;
};

// The case selector: one segment per case of the project, labelled by its place in the list, bound
// to the document state's current case. A change of the current case while the selector is shown
// saves the zone and line selections of the case shown before, for the editors to take up again.
class CasePanelModel : public QObject {
    Q_OBJECT
public:
    // `caseCount` gives the number of cases of the project; `project` is what publishes when a case
    // is added or removed.
    CasePanelModel(std::function<int()> caseCount, Observable* project, UADocState& docState,
                   QObject* parent = nullptr);
    CasePanelModel(LpsProject& project, UADocState& docState, QObject* parent = nullptr);

    QString title() const;
    QStringList labels() const;
    int currentCase() const;
    void choose(int index);

signals:
    void changed();

private:
    void docStateChanged();

    std::function<int()> caseCount_;
    UADocState& docState_;
    int lastCase_;
};

} // namespace tavix
