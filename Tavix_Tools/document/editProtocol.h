#pragma once
// The edit funnel: the one path of every user edit of a risk case.
//
// A parameter object publishes nothing, so an edit is made in place and assigned back to its
// owner's property (the owner's setter runs: the case's Ng and Td derive each other there). Every
// user edit of a case (a number field, a picker, a switch, a configuration button, a list add or
// remove, a computed area) then goes through commit(): it writes with the case, its zones and its
// lines' changes held back from the document's listeners, keeps every zone's per-line lists in
// step with the lines, asks the case for an
// update without recomputation, gives it a fresh someId, and only then announces the edit, once,
// as one changed() of the case. A user's edit is therefore always announced, whatever a control
// saw before, and every view of the case hears it exactly once.
//
// A control's change watch serves the changes made elsewhere while it is shown, outside the funnel.
// A change it sees while an edit is being announced (editing Td sets Ng) belongs to that edit, which
// has renewed the case already: one user edit, one renewal.
//
// Every control reaches its case through a CaseAccessor asked afresh at each use: a page that
// stays on screen while the user picks another case must edit and renew the case shown now, never
// the case it was first built with.

#include "risk_catalogue/riskData.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

namespace tavix {

class RiskObject;
class Observable;

using CaseAccessor = std::function<RiskObject*()>;

// Two-way access to the property of an owner (a case, a zone, a line) that holds a parameter:
// `get` yields the parameter object, `set` assigns a parameter object to that property. `pin`, where
// the owner is asked for at each use, gives the same access held to the owner reached now: a number
// typed for one zone is written to that zone even when the page shows another one by the time the
// typing ends.
struct ParamBinding {
    std::function<RiskParamPtr()> get;
    std::function<void(RiskParamPtr)> set;
    std::function<ParamBinding()> pin;

    // The binding held to the owner it reaches now (itself where it has one owner only).
    ParamBinding pinned() const { return pin ? pin() : *this; }

    // A binding to a property of the owner that `owner` yields at each use (the case shown now, the
    // selected zone of that case, ...). An absent owner reads as no parameter and takes no write.
    template <typename Owner>
    static ParamBinding to(std::function<Owner*()> owner, const RiskParamPtr& (Owner::*getter)() const,
                           void (Owner::*setter)(RiskParamPtr))
    {
        return over<Owner>(
            std::move(owner), [getter](Owner& o) { return (o.*getter)(); },
            [setter](Owner& o, RiskParamPtr p) { (o.*setter)(std::move(p)); });
    }

    // The same with the reading and the assignment given as functions of the owner.
    template <typename Owner>
    static ParamBinding over(std::function<Owner*()> owner, std::function<RiskParamPtr(Owner&)> read,
                             std::function<void(Owner&, RiskParamPtr)> assign)
    {
        ParamBinding b{
            [owner, read]() -> RiskParamPtr {
                Owner* o = owner();
                return o ? read(*o) : RiskParamPtr();
            },
            [owner, assign](RiskParamPtr p) {
                if (Owner* o = owner())
                    assign(*o, std::move(p));
            },
            {}};
        b.pin = [owner, read, assign] {
            // An owner that is gone by the time of the write takes nothing.
            const QPointer<Owner> held(owner());
            return over<Owner>([held]() -> Owner* { return held.data(); }, read, assign);
        };
        return b;
    }
};

// Two-way access to a text field of an owner. `owner` names the object that holds the text (a
// switch to another owner is not an edit); without it the case shown now stands for the owner.
struct TextBinding {
    std::function<QString()> get;
    std::function<void(QString)> set;
    std::function<const void*()> owner;
};

namespace edit {

// Changes the parameter that the binding yields now, in place, then assigns that same object back
// to the owner's property. False (and nothing written) when the binding yields no parameter. It
// announces nothing by itself: call it inside commit().
bool writeParam(const ParamBinding& binding, const std::function<void(RiskParam&)>& change);

// The funnel: runs `write` with the case silent, keeps the per-line lists of every zone in step with
// the lines, runs update(false), renews someId and then announces the edit with one changed() of
// the case. A name is no input of the risks: `renewCase` false announces it without the update and
// the renewal. Without a case, `write` runs alone.
void commit(RiskObject* rsk, const std::function<void()>& write, bool renewCase = true);

// A whole parameter edit through the funnel. False (and nothing renewed) when there is no parameter.
bool editParam(const ParamBinding& binding, RiskObject* rsk, const std::function<void(RiskParam&)>& change);

// A control's change watch saw its value change: update without recomputation, then a fresh
// someId. Nothing while an edit is being announced: that edit has renewed the case.
void caseChanged(RiskObject* rsk);

// Only the update without recomputation (what the free-text parameter control asks of the case).
void caseUpdated(RiskObject* rsk);

// True while a zone or line publishes inside the funnel: listeners that hear every edit once (as the
// case's one changed()) skip it.
bool quiet();

// Every zone of the case holds one PSPD and one KS3 entry per line, in line order: a list that is
// short gets default entries at its end, a list that is long loses its last entries.
void keepLinesInStep(RiskObject& rsk);

} // namespace edit

// Watches one value of one parameter object the way a control's change handler does: it reports a
// change when the value differs from what it saw last for the same object. The first look, and the
// first look at another object (the page now binds the parameter of another case or zone), only
// take the value in: a case switch is not an edit.
template <typename Value>
class ChangeWatch {
public:
    // True when `value` of `object` differs from the value seen last for that same object.
    bool changed(const void* object, const std::optional<Value>& value)
    {
        if (!seen_ || object != object_) {
            seen_ = true;
            object_ = object;
            last_ = value;
            return false;
        }
        if (value == last_)
            return false;
        last_ = value;
        return true;
    }
    void reset() { seen_ = false; }

private:
    bool seen_ = false;
    const void* object_ = nullptr;
    std::optional<Value> last_;
};

} // namespace tavix
