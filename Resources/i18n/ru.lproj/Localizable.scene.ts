<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="scene.cannotShow.moduleMissing">
            <source>scene.cannotShow.moduleMissing</source>
            <translation>Трёхмерный вид не может быть показан: нет модуля %1.</translation>
        </message>
        <message id="scene.cannotShow.moduleUnusable">
            <source>scene.cannotShow.moduleUnusable</source>
            <translation>Трёхмерный вид не может быть показан: модуль %1 не удалось загрузить.</translation>
        </message>
        <message id="scene.cannotShow.noOpenGL">
            <source>scene.cannotShow.noOpenGL</source>
            <translation>Трёхмерный вид не может быть показан: OpenGL недоступен.</translation>
        </message>
    </context>
</TS>
