#pragma once
// The number field's model: the label line, then a field that shows rawDouble through the number
// formatter. An entry is written to the parameter it was typed for, and never stores what no free
// number of a case can be.

#include "forms/formControlModel.h"

#include <QPointer>
#include <optional>

namespace tavix {

class NumberFieldModel : public ParamControlModel {
    Q_OBJECT
public:
    NumberFieldModel(DocumentController& document, QString label, ParamBinding param, CaseAccessor rsk, int digits = 3,
                     std::optional<QChar> decimalSeparator = std::nullopt, QObject* parent = nullptr);

    // The line's title: the page's label, or the parameter's title when the label is empty.
    QString title() const;
    // What the empty field shows, greyed: the number the computation takes while the parameter
    // holds none (0, the catalogue's value, 1000 m of a line), as the field writes its numbers. An
    // emptied field stores no number and reads its fallback; this is where the user sees which.
    QString placeholder() const;
    QString text() const;
    int digits() const { return digits_; }

    // The user typed: `text` is the field's text now. The first keystroke of an entry holds the
    // parameter and the case shown at that moment; the entry is written there, whatever the page
    // shows by the time it ends.
    void type(const QString& text);
    // The user ended an entry with `text` (Return, or leaving the field after typing). It is always
    // written, so that the owner's setter runs (Td entered again sets Ng from it): the text the
    // field shows for the stored number writes that number again, unrounded; another number is
    // stored as read; an empty field removes the number. Nothing is stored for text that is no
    // number, a number beyond the largest value of the parameter's kind of quantity, or a negative
    // one (no free number of a case can be negative): the reason is returned for the field to show.
    std::optional<QString> enter(const QString& text);
    // Writes an entry still being typed to the parameter it was typed for (the page is about to
    // show another object, or the document is saved or closed); nothing without one.
    void finishTyping();
    // Why the last entry was refused, while the field still shows the object it was typed for;
    // empty once the user types again, an entry is taken, the value it kept is written by any road
    // (Td derived from an Ng), or the field shows another case, zone or line (the mark belongs to
    // the refused entry, not to the field).
    QString refusal() const;

signals:
    // An entry still being typed was written without the field ending it (the field now shows
    // another object): the field drops its typing.
    void typingTaken();

protected:
    void shownObjectMayHaveChanged() override;

private:
    struct Typing {
        ParamBinding target;
        QPointer<RiskObject> rsk;
        QString text;
    };

    QString label_;
    int digits_;
    std::optional<QChar> separator_;
    struct Refusal {
        FieldKey field; // the field of the object the refused entry was typed for
        QString reason;
    };

    std::optional<Typing> typing_;
    std::optional<Refusal> refusal_;
};

} // namespace tavix
