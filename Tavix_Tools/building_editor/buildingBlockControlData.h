#pragma once
// The state the building editor shares between its parts: the selected block, the Ad switch of
// the plan, a refresh token and the two drawing surfaces that follow the building. The page owns
// one and hands the same object to its list, property panel, plan canvas and 3D view; the LPS
// layout editor derives its own state from it.
//
// Every assignment announces its field, also when the value is the one already held: an assignment
// of the same selection still redraws the plan and rebuilds the 3D scene.

#include "platform/observable.h"

#include <QPointer>
#include <QUuid>
#include <optional>

namespace tavix {

class BuildingViewController;

class BuildingBlockControlData : public Observable {
    Q_OBJECT
public:
    explicit BuildingBlockControlData(QObject* parent = nullptr);

    // Index of the selected block in the building's blocks; none: nothing selected.
    std::optional<int> selector() const { return selector_; }
    void setSelector(std::optional<int> v) { publish(selector_, v); }

    // The registered plan canvas: the first canvas made for a state stays registered
    // (registerView() keeps it). Every canvas of the state redraws by itself on its changes,
    // registered or not. Held weakly, so a canvas that goes away leaves the slot empty.
    QObject* view() const { return view_.data(); }
    void setView(QObject* v) { publish(view_, QPointer<QObject>(v)); }
    // Registers the view when none is registered yet; true when it was registered now.
    bool registerView(QObject* v);

    bool showAd() const { return showAd_; }
    void setShowAd(bool v) { publish(showAd_, v); }

    // Refresh token: its value means nothing. The property panel renews it after each committed
    // number that changes a block and each turn of the ridge switch (a rename renews nothing). No
    // view redraws on it: the plan and the 3D views follow the document's edit of the block itself.
    const QUuid& someId() const { return someId_; }
    void setSomeId(const QUuid& v) { publish(someId_, v); }
    void renewSomeId() { setSomeId(QUuid::createUuid()); }

    // The registered 3D controller: the latest one made wins. Every 3D view of the state rebuilds
    // its own controller's scene on its changes, registered or not. Held weakly like the view.
    BuildingViewController* controller() const;
    void setController(BuildingViewController* v);

    // A block index of the LPS layout editor; the building editor neither reads nor writes it.
    std::optional<int> blockFilter() const { return blockFilter_; }
    void setBlockFilter(std::optional<int> v) { publish(blockFilter_, v); }

    // True when selector holds this index.
    bool isSelected(int index) const { return selector_ && *selector_ == index; }
    // Whether a change of this field changes what the plan and the 3D views draw: the selection,
    // the Ad switch and the block filter do; the refresh token and the registrations do not (the
    // views follow the edits of the building themselves).
    bool changesDrawing(FieldKey field) const
    {
        return field == fieldKey(selector_) || field == fieldKey(showAd_) || field == fieldKey(blockFilter_);
    }

private:
    std::optional<int> selector_;
    QPointer<QObject> view_;
    bool showAd_ = false;
    QUuid someId_ = QUuid::createUuid();
    QPointer<QObject> controller_;
    std::optional<int> blockFilter_;
};

} // namespace tavix
