#pragma once
// How a control reaches the value it shows and edits. A parameter object publishes nothing, so an
// edit changes it in place and assigns that same object back to its owner's property: the owner's
// setter runs (the case's Ng and Td derive each other there) and the owner announces the field.
//
// A binding asks for its owner at each use (the case shown now, the selected zone of that case),
// so a page that stays on screen while the user picks another case edits the case shown now. Its
// key names the field it reaches, as the owner announces it (see Observable): a control refreshes
// when an edit names that key.

#include "platform/observable.h"
#include "risk_catalogue/riskData.h"

#include <QPointer>
#include <QString>
#include <functional>

namespace tavix {

class RiskObject;

using CaseAccessor = std::function<RiskObject*()>;

// Two-way access to the property of an owner (a case, a zone, a line) that holds a parameter:
// `get` yields the parameter object, `set` assigns a parameter object to that property, `key` names
// the property of the owner reached now. `pin` gives the same access held to the owner reached
// now: a number typed for one zone is written to that zone even when the page shows another one by
// the time the typing ends.
struct ParamBinding {
    std::function<RiskParamPtr()> get;
    std::function<void(RiskParamPtr)> set;
    std::function<FieldKey()> key;
    std::function<ParamBinding()> pin;

    // The binding held to the owner it reaches now (itself where it has one owner only).
    ParamBinding pinned() const { return pin ? pin() : *this; }
    // The key of the field reached now; none without an owner.
    FieldKey field() const { return key ? key() : nullptr; }

    // Changes the parameter reached now in place, then assigns that same object back to the
    // owner's property. False (and nothing written) when there is no parameter.
    bool write(const std::function<void(RiskParam&)>& change) const
    {
        RiskParamPtr param = get ? get() : RiskParamPtr();
        if (!param)
            return false;
        change(*param);
        if (set)
            set(param);
        return true;
    }

    // A binding to a property of the owner that `owner` yields at each use. An absent owner reads
    // as no parameter and takes no write.
    template <typename Owner>
    static ParamBinding to(std::function<Owner*()> owner, const RiskParamPtr& (Owner::*getter)() const,
                           void (Owner::*setter)(RiskParamPtr))
    {
        return over<Owner>(
            std::move(owner), [getter](Owner& o) { return (o.*getter)(); },
            [setter](Owner& o, RiskParamPtr p) { (o.*setter)(std::move(p)); },
            [getter](Owner& o) { return fieldKey((o.*getter)()); });
    }

    // The same with the reading, the assignment and the key given as functions of the owner.
    template <typename Owner>
    static ParamBinding over(std::function<Owner*()> owner, std::function<RiskParamPtr(Owner&)> read,
                             std::function<void(Owner&, RiskParamPtr)> assign, std::function<FieldKey(Owner&)> keyOf)
    {
        ParamBinding b{[owner, read]() -> RiskParamPtr {
                           Owner* o = owner();
                           return o ? read(*o) : RiskParamPtr();
                       },
                       [owner, assign](RiskParamPtr p) {
                           if (Owner* o = owner())
                               assign(*o, std::move(p));
                       },
                       [owner, keyOf]() -> FieldKey {
                           Owner* o = owner();
                           return o ? keyOf(*o) : nullptr;
                       },
                       {}};
        b.pin = [owner, read, assign, keyOf] {
            // An owner that is gone by the time of the write takes nothing.
            const QPointer<Owner> held(owner());
            return over<Owner>([held]() -> Owner* { return held.data(); }, read, assign, keyOf);
        };
        return b;
    }
};

// Two-way access to a text field of an owner, and the key of that field for the owner reached now.
struct TextBinding {
    std::function<QString()> get;
    std::function<void(QString)> set;
    std::function<FieldKey()> key;
};

} // namespace tavix
