import QtQuick
import QtQuick3D

// One drawn geometry (or one instanced group of them) with a material of its own.
Model {
    property color baseColor: "white"
    property bool doubleSided: false
    property bool lit: true
    property real surfaceOpacity: 1.0
    pickable: true
    materials: DefaultMaterial {
        diffuseColor: baseColor
        cullMode: doubleSided ? Material.NoCulling : Material.BackFaceCulling
        lighting: lit ? DefaultMaterial.FragmentLighting : DefaultMaterial.NoLighting
        opacity: surfaceOpacity
    }
}
