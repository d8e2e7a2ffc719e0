// A module file cut short inside what the loader maps (a copy broken off, a disk that filled up)
// would take the whole program down once the missing pages were touched. The views refuse such a
// module as they refuse any module that cannot be used: with the sentence and one line on the
// console, and the program goes on.
#include "platform/console.h"
#include "platform/localization.h"
#include "platform/numbers.h"
#include "scene/moduleFileCheck.h"
#include "scene/scene3dModule.h"
#include "scene/sceneView.h"
#include "support/render_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <cstddef>
#include <cstdlib>
#include <elf.h>
#include <iostream>
#include <sstream>

using namespace tavix;

namespace {

// A copy of the module this build made, cut after `size` bytes. Its place is the same in every
// process of the test, so that a child process finds the copy its parent named.
QString cutCopy(qint64 size)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/damaged-module-")
                           + formatFixed(double(size), 0);
    QDir().mkpath(folder);
    const QString place = folder + QStringLiteral("/tavix_scene3d.so");
    QFile whole(scene3DModulePlace());
    EXPECT_TRUE(whole.open(QIODevice::ReadOnly)) << whole.fileName().toStdString();
    const QByteArray bytes = whole.read(size);
    EXPECT_EQ(bytes.size(), size);
    QFile copy(place);
    EXPECT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_EQ(copy.write(bytes), bytes.size());
    return place;
}

// The first 3D view of a process, with the module at `place`; its picture is saved under the name.
// Ends the process: with 0 when the view shows the sentence of a module that cannot be used, naming
// the file, else with 1.
[[noreturn]] void showAViewOf(const QString& place, const QString& picture)
{
    setScene3DModulePlace(place);
    SceneView view;
    view.resize(500, 300);
    view.show();
    QCoreApplication::processEvents();
    test::RenderOutput(QStringLiteral("scene")).grabbed(view, picture);
    const auto* notice = view.findChild<QLabel*>(QStringLiteral("sceneNotice"));
    const QString sentence =
        localizedString("scene.cannotShow.moduleUnusable").arg(isolatedText(QDir::toNativeSeparators(place)));
    if (notice && notice->text() == sentence)
        std::exit(0);
    std::cerr << "the view shows: " << (notice ? notice->text().toStdString() : std::string("no sentence")) << '\n';
    std::exit(1);
}

// What the process printed holds one "ERROR:" line, and that line names the module.
bool oneErrorLineNaming(const std::string& printed, const QString& place)
{
    std::istringstream lines(printed);
    int errors = 0;
    bool named = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("ERROR:", 0) != 0)
            continue;
        ++errors;
        named = line.find(localizedString("console.sceneModuleUnusable")
                              .arg(QDir::toNativeSeparators(place), QString())
                              .toStdString())
                != std::string::npos;
    }
    return errors == 1 && named;
}

} // namespace

// The headers of the module say what the loader maps: a file is refused when any of it, or a table
// of headers, lies past its end, however large the numbers in a header are.
TEST(SceneModuleDamaged, TheFileIsCheckedAgainstItsOwnHeaders)
{
    QFile module(scene3DModulePlace());
    ASSERT_TRUE(module.open(QIODevice::ReadOnly));
    const QByteArray whole = module.readAll();
    const auto patched = [&whole](std::size_t offset, quint64 value) {
        QByteArray bytes = whole;
        bytes.replace(qsizetype(offset), sizeof value, reinterpret_cast<const char*>(&value), sizeof value);
        return bytes;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        bool whole;
    };
    const Case cases[] = {
        {"the module as built", whole, true},
        {"cut inside the ELF header", whole.left(40), false},
        {"cut inside the program header table", whole.left(100), false},
        {"cut inside a loaded part", whole.left(4096), false},
        {"cut after the loaded parts, before the section header table", whole.left(80000), false},
        {"a section header table far past the end", patched(offsetof(Elf64_Ehdr, e_shoff), quint64(1) << 63), false},
        {"a program header table that wraps around", patched(offsetof(Elf64_Ehdr, e_phoff), ~quint64(0) - 8), false},
        {"no ELF file", QByteArray(200, 'x'), false},
        {"empty", QByteArray(), false},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(dir.filePath(QStringLiteral("module.so")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        file.close();
        const std::optional<QString> damage = moduleFileDamage(file.fileName());
        EXPECT_EQ(!damage, c.whole) << damage.value_or(QString()).toStdString();
    }
    EXPECT_TRUE(moduleFileDamage(dir.path())) << "a folder";
}

TEST(SceneModuleDamaged, AModuleCutShortIsRefusedWithTheSentenceAndTheProgramGoesOn)
{
    // Each cut in a process of its own: a process looks for its module once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const qint64 cut : {4096, 40000, 72000}) {
        SCOPED_TRACE(cut);
        const QString place = cutCopy(cut);
        const QString picture = QStringLiteral("damaged_module_%1.png").arg(formatFixed(double(cut), 0));
        EXPECT_EXIT(showAViewOf(place, picture), testing::ExitedWithCode(0),
                    testing::Truly([place](const std::string& printed) { return oneErrorLineNaming(printed, place); }));
    }
}
