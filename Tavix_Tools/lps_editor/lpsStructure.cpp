#include "lps_editor/lpsStructure.h"

#include "building_editor/buildingBlockControlData.h"
#include "building_editor/buildingViewController.h"
#include "platform/console.h"
#include "platform/numbers.h"
#include "scene/sceneNode.h"

#include <cmath>

namespace tavix {

namespace {

QTextStream* probeOutput = nullptr;

} // namespace

std::vector<RidgeProbe> ridgeProbes(const BuildingBlock& block)
{
    const BuildingRoof& roof = *block.roof();
    const bool turned = block.roofRotate90();
    const double ridgeHeight = block.height() + roof.gableHeight;
    double nearEnd, farEnd, across;
    if (!turned) {
        nearEnd = block.positionX() + roof.offsetL1;
        farEnd = block.positionX() + block.length() - roof.offsetL2;
        across = block.positionY() + roof.offsetW;
    } else {
        nearEnd = block.positionY() + roof.offsetL1;
        farEnd = block.positionY() + block.width() - roof.offsetL2;
        across = block.positionX() + roof.offsetW;
    }
    std::vector<RidgeProbe> probes;
    if (!(farEnd >= nearEnd) || !std::isfinite(farEnd - nearEnd))
        return probes;
    // Positions by count, not by adding 0.5 again and again, so that the far end is reached
    // exactly when it lies on the step.
    const auto steps = long(std::floor((farEnd - nearEnd) / 0.5 + 1e-9));
    probes.reserve(std::size_t(steps + 1));
    for (long k = 0; k <= steps; ++k) {
        const double s = nearEnd + double(k) * 0.5;
        const double planX = turned ? across : s;
        const double planY = turned ? s : across;
        probes.push_back({QVector3D(float(-planY), float(2 * ridgeHeight), float(planX)),
                          QVector3D(float(-planY), float(ridgeHeight), float(planX))});
    }
    return probes;
}

LpsStructure::LpsStructure(BuildingObject&, QObject* parent)
    : Observable(parent)
    , sample_(std::make_unique<BuildingObject>())
    , building_(sample_.get())
{
    if (elements_.empty())
        addLines();
}

LpsStructure::~LpsStructure() = default;

BuildingObject& LpsStructure::building() const
{
    // A building bound from outside that has gone away leaves the structure on its own sample.
    return building_ ? *building_ : *sample_;
}

void LpsStructure::setBuilding(BuildingObject& building)
{
    building_ = &building;
}

void LpsStructure::setProbeOutput(QTextStream* stream)
{
    probeOutput = stream;
}

void LpsStructure::addLines()
{
    setElements({});
    // A copy of the list: the probe must not be disturbed by a block list replaced meanwhile.
    const BuildingObject::BlockList blocks = building().blocks();
    for (const auto& block : blocks)
        addGableLine(*block);
}

void LpsStructure::addGableLine(const BuildingBlock& block)
{
    // A scratch 3D controller of the building whose view was never set up: it has no scene, so
    // its geometry step adds nothing and every probe finds nothing.
    BuildingBlockControlData scratchState;
    BuildingViewController scratch(building(), scratchState);
    scratch.addCustomGeometry();

    QString lines;
    for (const RidgeProbe& probe : ridgeProbes(block)) {
        if (!scratch.scene()) {
            lines += QStringLiteral("nil\n");
            continue;
        }
        HitTestOptions options;
        options.includeHidden = true;
        options.backFaceCulling = false;
        const auto hits = scratch.scene()->rootNode()->hitTestWithSegment(probe.from, probe.to, options);
        QStringList heights;
        for (const SceneHit& hit : hits)
            heights << formatG(hit.worldCoordinates.y());
        lines += QLatin1Char('[') + heights.join(QStringLiteral(", ")) + QStringLiteral("]\n");
    }
    if (probeOutput) {
        *probeOutput << lines;
        probeOutput->flush();
    } else {
        printText(Console::out, lines);
    }
}

} // namespace tavix
