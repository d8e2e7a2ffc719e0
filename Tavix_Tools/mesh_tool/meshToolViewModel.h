#pragma once
// What the mesh tool's page shows and what its controls do, without a widget: the texts of the
// four panels, the class choice and the three dimension steppers. Every control writes one input
// of the tool's model and, when the value changed, rebuilds the model's scene once; a value equal
// to the current one (the class already chosen, an arrow at the end of its range) does nothing.

#include "mesh_tool/meshFlatSceneObjects.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace tavix {

class MeshToolViewModel : public QObject {
    Q_OBJECT
public:
    // Works on the given model, or on a new one of its own (no scene given, rodNumber 1).
    explicit MeshToolViewModel(std::shared_ptr<MeshFlatSceneObjects> model = nullptr, QObject* parent = nullptr);

    MeshFlatSceneObjects& model() const { return *model_; }

    // Class panel.
    QStringList classNames() const;
    int classIndex() const;
    void chooseClass(int index);
    QString maxSizeCaption() const; // the system language's text
    QString maxSizeText() const;    // "20x20   m"
    QString betweenDownConductorsCaption() const;
    QString betweenDownConductorsText() const; // "20 m"

    // Spacing panel.
    QString cellSizeCaption() const;
    QString cellSizeText() const; // "16.667x16.667m"
    QString downConductorSpacingCaption() const;
    QString downConductorSpacingText() const; // "16.667m /  16.667m"

    // Product panel: "HXR35 - 216" and the like, in the page's order.
    QStringList productLines() const;

    // Dimension panel.
    enum class Dimension { length, width, height };
    QString buildingCaption() const;
    QString stepperCaption(Dimension d) const;
    QString stepperValueText(Dimension d) const; // "%g", no unit
    double value(Dimension d) const;
    double minimum(Dimension d) const;
    double maximum(Dimension d) const;
    double step(Dimension d) const;
    void stepUp(Dimension d);
    void stepDown(Dimension d);

signals:
    void changed();

private:
    void setValue(Dimension d, double v);
    QString meter() const;
    std::shared_ptr<MeshFlatSceneObjects> model_;
};

} // namespace tavix
