/*
 * Finds, checks and loads the 3D module at most once per process, and remembers why 3D cannot be
 * shown. All functions share one static State. scene3DParts() caches the parts pointer, even when
 * it is null, and noteNoOpenGL() can replace the recorded trouble later. scene3DUnavailableText()
 * turns that trouble into the sentence a view shows. setScene3DModulePlace() only matters if it
 * runs before the first load.
 */
#include "scene/scene3dModule.h"

#include "platform/localization.h"
#include "platform/console.h"
#include "scene/moduleFileCheck.h"
#include "scene/scene3dParts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace tavix {

namespace {

enum class Trouble { none, moduleMissing, moduleUnusable, noOpenGL };

struct State {
    // Empty means the installed place beside the executable, as worked out in
    // scene3DModulePlace().
    QString place;
    bool loaded = false;
    const Scene3DParts* parts = nullptr;
    Trouble trouble = Trouble::none;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

QString scene3DModulePlace()
{
    if (!state().place.isEmpty())
        return state().place;
    return QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TAVIX_SCENE3D_INSTALLED)));
}

void setScene3DModulePlace(const QString& path)
{
    state().place = path;
}

const Scene3DParts* scene3DParts()
{
    State& s = state();
    if (s.loaded)
        return s.parts;
    // Set before anything is tried, so a missing or refused module is reported once and later
    // calls return the cached null without retrying.
    s.loaded = true;
    const QString place = scene3DModulePlace();
    QString why;
    if (!QFileInfo::exists(place)) {
        why = localizedString("file.error.missing");
        s.trouble = Trouble::moduleMissing;
    } else if (const std::optional<QString> damage = moduleFileDamage(place)) {
        // Loading a file cut short would take the whole program down: such a file is refused
        // before the loader maps it.
        why = *damage;
        s.trouble = Trouble::moduleUnusable;
    } else {
        QLibrary module(place);
        using Entry = const Scene3DParts* (*)(int, QString*);
        // The entry is handed the interface this program was built for. A module built for another
        // interface returns null and writes its refusal into why.
        if (const auto entry = reinterpret_cast<Entry>(module.resolve(TAVIX_SCENE3D_ENTRY)))
            s.parts = entry(scene3DInterfaceVersion, &why);
        else
            why = module.errorString();
        if (!s.parts)
            s.trouble = Trouble::moduleUnusable;
    }
    if (!s.parts) {
        printError(systemLocalizedString("console.sceneModuleUnusable").arg(QDir::toNativeSeparators(place), why));
    }
    return s.parts;
}

void noteNoOpenGL(const QString& reason)
{
    State& s = state();
    // The first call replaces any module trouble with noOpenGL and prints the reason. Later calls
    // change nothing.
    if (s.trouble == Trouble::noOpenGL)
        return;
    s.trouble = Trouble::noOpenGL;
    printError(systemLocalizedString("console.sceneNoOpenGL").arg(reason));
}

bool openGLMissing()
{
    return state().trouble == Trouble::noOpenGL;
}

QString scene3DUnavailableText()
{
    // The place comes from the disk (the folder the program was started from): set apart.
    const QString module = isolatedText(QDir::toNativeSeparators(scene3DModulePlace()));
    switch (state().trouble) {
    case Trouble::none: return {};
    case Trouble::moduleMissing: return localizedString("scene.cannotShow.moduleMissing").arg(module);
    case Trouble::moduleUnusable: return localizedString("scene.cannotShow.moduleUnusable").arg(module);
    case Trouble::noOpenGL: return localizedString("scene.cannotShow.noOpenGL");
    }
    return {};
}

} // namespace tavix
