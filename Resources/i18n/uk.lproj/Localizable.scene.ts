<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="scene.cannotShow.moduleMissing">
            <source>scene.cannotShow.moduleMissing</source>
            <translation>Тривимірний вигляд не можна показати: немає модуля %1.</translation>
        </message>
        <message id="scene.cannotShow.moduleUnusable">
            <source>scene.cannotShow.moduleUnusable</source>
            <translation>Тривимірний вигляд не можна показати: модуль %1 не вдалося завантажити.</translation>
        </message>
        <message id="scene.cannotShow.noOpenGL">
            <source>scene.cannotShow.noOpenGL</source>
            <translation>Тривимірний вигляд не можна показати: OpenGL недоступний.</translation>
        </message>
    </context>
</TS>
