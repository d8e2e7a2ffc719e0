#pragma once
// The LPS structure laid out on the project's building: its class, the building it belongs to and
// its elements (conductor lines, down-conductors, rods). The structure lives in memory only;
// nothing stores it.
//
// Nothing makes elements yet: rebuilding the list empties it and only probes along every block's
// ridge, writing one line per probe position to standard output.

#include "building_model/buildingObject.h"
#include "lps_editor/lpsElement.h"
#include "platform/observable.h"
#include "tool_parts/lpsLevel.h"

#include <QPointer>
#include <QTextStream>
#include <QUuid>
#include <QVector3D>
#include <memory>
#include <vector>

namespace tavix {


// One probe of a block's ridge: a vertical segment from twice the ridge height down to the ridge.
struct RidgeProbe {
    QVector3D from;
    QVector3D to;
};

// The probes along a block's ridge, every 0.5 m from its near end through its far end, in scene
// coordinates (a plan point (x, y) at height h lies at (-y, h, x), where the building's scene puts
// it). None when the far end lies before the near end.
std::vector<RidgeProbe> ridgeProbes(const BuildingBlock& block);

class LpsStructure : public Observable {
    Q_OBJECT
public:
    // The structure starts on a sample building of its own, whatever building is handed in; the
    // page binds it to the project's building when it comes on screen.
    explicit LpsStructure(BuildingObject& building, QObject* parent = nullptr);
    ~LpsStructure() override;

    const QUuid& id() const { return id_; }
    const QString& name() const { return name_; }
    void setName(const QString& v) { publish(name_, v); }
    LpsLevel lpsClass() const { return lpsClass_; }
    void setLpsClass(LpsLevel v) { publish(lpsClass_, v); }
    // Held by reference; replacing it does not announce a change (the building announces its own).
    BuildingObject& building() const;
    void setBuilding(BuildingObject& building);
    const std::vector<std::shared_ptr<LpsElement>>& elements() const { return elements_; }
    void setElements(std::vector<std::shared_ptr<LpsElement>> v) { publish(elements_, std::move(v)); }

    // Rebuilds the element list from the blocks of the building.
    void addLines();
    // Probes along the ridge of one block; adds nothing.
    void addGableLine(const BuildingBlock& block);

    // Where the probe lines go; standard output unless a test redirects them.
    static void setProbeOutput(QTextStream* stream);

private:
    QUuid id_ = QUuid::createUuid();
    QString name_;
    LpsLevel lpsClass_ = LpsLevel::LPS4;
    std::unique_ptr<BuildingObject> sample_;
    QPointer<BuildingObject> building_;
    std::vector<std::shared_ptr<LpsElement>> elements_;
};

} // namespace tavix
