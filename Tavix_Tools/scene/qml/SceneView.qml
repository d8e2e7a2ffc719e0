import QtQuick
import QtQuick3D

// The Quick 3D side of SceneView: the models are made and updated from C++ under `content`;
// the camera is the view's own, moved by the mouse through the backend.
Item {
    id: root

    // Drawn under the window's other items, the scene lies on the window's own colour.
    Binding {
        target: root.Window.window
        property: "color"
        value: sceneBackend.backgroundColor
    }

    View3D {
        id: view3d
        objectName: "view3d"
        anchors.fill: parent
        // Straight into the view's target, before the rest of the item tree: no texture of its
        // own to draw into and copy from (the memory of two more buffers per view, and with
        // software OpenGL every frame far slower until the first resize made that texture anew).
        renderMode: View3D.Underlay
        camera: camera
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: sceneBackend.backgroundColor
        }

        Node {
            id: content
            objectName: "content"
        }

        PerspectiveCamera {
            id: camera
            objectName: "camera"
            position: sceneBackend.cameraPosition
            rotation: sceneBackend.cameraRotation
            clipNear: sceneBackend.clipNear
            clipFar: sceneBackend.clipFar
            fieldOfView: sceneBackend.fieldOfView

            // Lights a scene that brings no light of its own, from where the user looks.
            DirectionalLight {
                visible: sceneBackend.headlight
                ambientColor: Qt.rgba(0.15, 0.15, 0.15, 1)
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        property real lastX: 0
        property real lastY: 0
        onPressed: (mouse) => { lastX = mouse.x; lastY = mouse.y }
        onPositionChanged: (mouse) => {
            const dx = mouse.x - lastX
            const dy = mouse.y - lastY
            lastX = mouse.x
            lastY = mouse.y
            if ((mouse.buttons & Qt.LeftButton) && !(mouse.modifiers & Qt.ShiftModifier))
                sceneBackend.orbit(dx, dy)
            else
                sceneBackend.pan(dx, dy)
        }
        onWheel: (wheel) => sceneBackend.zoom(wheel.angleDelta.y / 120)
    }
}
