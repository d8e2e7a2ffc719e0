import QtQuick
import QtQuick3D

// An omni light of the graph: no fall-off with distance, so that millimetre and metre scenes
// are lit alike.
PointLight {
    constantFade: 1
    linearFade: 0
    quadraticFade: 0
    ambientColor: Qt.rgba(0.08, 0.08, 0.08, 1)
}
