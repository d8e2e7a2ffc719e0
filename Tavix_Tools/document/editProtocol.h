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
// A control's change watch serves the changes made elsewhere while it is shown (editing Td sets Ng,
// and the Ng field renews the case again). A renewal it makes while an edit is being announced is
// quiet: it is published (someId is new), but the document's events (DocumentEvents, the one
// listener of a window, through which every view hears edits) skip it, since that edit is being
// announced already.
//
// Every control reaches its case through a CaseAccessor asked afresh at each use: a page that
// stays on screen while the user picks another case must edit and renew the case shown now, never
// the case it was first built with.

#include "risk_catalogue/riskData.h"

#include <QString>
#include <functional>
#include <optional>

namespace tavix {

class RiskObject;
class Observable;

using CaseAccessor = std::function<RiskObject*()>;

// Two-way access to the property of an owner (a case, a zone, a line) that holds a parameter:
// `get` yields the parameter object, `set` assigns a parameter object to that property.
struct ParamBinding {
    std::function<RiskParamPtr()> get;
    std::function<void(RiskParamPtr)> set;

    // A binding to a property of the owner that `owner` yields at each use (the case shown now, the
    // selected zone of that case, ...). An absent owner reads as no parameter and takes no write.
    template <typename Owner>
    static ParamBinding to(std::function<Owner*()> owner, const RiskParamPtr& (Owner::*getter)() const,
                           void (Owner::*setter)(RiskParamPtr))
    {
        return ParamBinding{
            [owner, getter]() -> RiskParamPtr {
                Owner* o = owner();
                return o ? (o->*getter)() : RiskParamPtr();
            },
            [owner, setter](RiskParamPtr p) {
                if (Owner* o = owner())
                    (o->*setter)(std::move(p));
            }};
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
// the case. Without a case, `write` runs alone.
void commit(RiskObject* rsk, const std::function<void()>& write);

// A whole parameter edit through the funnel. False (and nothing renewed) when there is no parameter.
bool editParam(const ParamBinding& binding, RiskObject* rsk, const std::function<void(RiskParam&)>& change);

// A control's change watch saw its value change: update without recomputation, then a fresh
// someId. Quiet while an edit is being announced.
void caseChanged(RiskObject* rsk);

// Only the update without recomputation (what the free-text parameter control asks of the case).
void caseUpdated(RiskObject* rsk);

// True while a zone or line publishes inside the funnel, or a renewal made during the announcement
// of an edit publishes: listeners that hear every edit once (as the case's one changed()) skip it.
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
