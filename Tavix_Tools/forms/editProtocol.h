#pragma once
// The edit protocol of every control and page that changes a value of a risk case.
//
// A parameter object publishes nothing, so an edit is made in place and then announced in two
// steps: the object is assigned back to its owner's property (the owner publishes, and the setter
// runs: the case's Ng and Td derive each other there), and the case is asked for an update without
// recomputation and given a fresh someId, which makes it publish, so that every view of the case is
// drawn again. No control recomputes a result table.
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
// to the owner's property. False (and nothing written) when the binding yields no parameter.
bool writeParam(const ParamBinding& binding, const std::function<void(RiskParam&)>& change);

// The case has been changed by a control: update without recomputation, then a fresh someId.
void caseChanged(RiskObject* rsk);
// The whole protocol for an edit a page makes itself (a switch, a button): write in place, assign
// back, then update and renew the case. False (and nothing renewed) when there is no parameter.
bool editParam(const ParamBinding& binding, RiskObject* rsk, const std::function<void(RiskParam&)>& change);

// Only the update without recomputation (what a configuration button and the free-text parameter
// control ask of the case).
void caseUpdated(RiskObject* rsk);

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
