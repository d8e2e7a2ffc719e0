#pragma once
// An element of an LPS structure (a conductor line, a down-conductor or a rod) and its kinds, each
// kind with the holder rules of such an element.

#include "platform/observable.h"

#include <QString>
#include <QUuid>
#include <optional>

namespace tavix {

// The kinds of element. The integer values are the stored form of a kind.
enum class LpsElementType : int {
    none = 0,
    gableLine = 1,
    perimeterLine = 2,
    meshLine = 3,
    cornerDC = 4,
    middleDC = 5,
    wallRod = 6,
    roofRod = 7,
    earthRod = 8,
};

// 0..8 give the nine kinds; every other integer gives none.
std::optional<LpsElementType> lpsElementTypeFromRawValue(int rawValue);
// False for the two down-conductor kinds, true for every other kind.
bool lpsElementShadow(LpsElementType type);
// The largest step between two holders (m): 1 for the line and down-conductor kinds, 0 for the
// others. The size is not used.
double lpsElementMaxHolderStep(LpsElementType type, double size = 0);
// The holders of an element of the given size: a line or down-conductor has one per step, rounded
// half away from zero; a wall rod has 3 above 3 m and 2 up to it; the other kinds have none.
double lpsElementHolderCount(LpsElementType type, double size = 0);

// A point of a 3D scene, metres, double precision.
struct ScenePoint {
    double x = 0, y = 0, z = 0;
    friend bool operator==(const ScenePoint&, const ScenePoint&) = default;
};

class LpsElement : public Observable {
    Q_OBJECT
public:
    explicit LpsElement(QObject* parent = nullptr);

    const QUuid& id() const { return id_; }
    const QString& name() const { return name_; }
    void setName(const QString& v) { publish(name_, v); }
    ScenePoint positionA() const { return positionA_; }
    ScenePoint positionB() const { return positionB_; }
    bool shadow() const { return shadow_; }
    LpsElementType type() const { return type_; }
    void setType(LpsElementType v) { publish(type_, v); }

private:
    QUuid id_ = QUuid::createUuid();
    QString name_ = QStringLiteral("Line");
    ScenePoint positionA_;
    ScenePoint positionB_;
    bool shadow_ = false;
    LpsElementType type_ = LpsElementType::none;
};

} // namespace tavix
