#pragma once
// The interface state of one document window: which page is shown, which case the risk pages
// work on and the selections of the zone and line editors. It is never stored in the file; every
// window, new or opened, starts with the initial values.

#include "platform/observable.h"

#include <optional>

namespace tavix {

class UADocState : public Observable {
    Q_OBJECT
public:
    explicit UADocState(QObject* parent = nullptr);

    // Tag of the selected sidebar entry; none = no entry selected.
    std::optional<int> currentView() const { return currentView_; }
    void setCurrentView(std::optional<int> tag) { publish(currentView_, tag); }

    // Index into the project's cases of the case the risk pages show; 0 is the basic case.
    int currentCase() const { return currentCase_; }
    void setCurrentCase(int index) { publish(currentCase_, index); }

    std::optional<int> zoneSelection() const { return zoneSelection_; }
    void setZoneSelection(std::optional<int> v) { publish(zoneSelection_, v); }

    // A zone index saved by the case selector when the case changes; -1 = nothing saved.
    std::optional<int> zoneSelectionTemp() const { return zoneSelectionTemp_; }
    void setZoneSelectionTemp(std::optional<int> v) { publish(zoneSelectionTemp_, v); }

    std::optional<int> lineSelection() const { return lineSelection_; }
    void setLineSelection(std::optional<int> v) { publish(lineSelection_, v); }

    std::optional<int> lineSelectionTemp() const { return lineSelectionTemp_; }
    void setLineSelectionTemp(std::optional<int> v) { publish(lineSelectionTemp_, v); }

private:
    std::optional<int> currentView_ = 10;
    int currentCase_ = 0;
    std::optional<int> zoneSelection_ = 0;
    std::optional<int> zoneSelectionTemp_ = -1;
    std::optional<int> lineSelection_ = 0;
    std::optional<int> lineSelectionTemp_ = -1;
};

} // namespace tavix
