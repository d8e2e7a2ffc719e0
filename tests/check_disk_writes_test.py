#!/usr/bin/env python3
"""The disk write check fails where it must: a source past the disk door that writes, makes, renames,
chmods or removes by any of the usual roads; and passes the door itself and a tree that only reads,
speaks of writes in comments and texts, or calls functions of its own that carry a system call's name."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "support"))
import source_check_cases  # noqa: E402

SCRIPT = pathlib.Path(sys.argv[1])

SOUND = {
    "platform/diskDoor.cpp": "void f() { ::renameat(a, b, a, c); ::unlinkat(a, b, 0); QFile f(p); f.open(QIODevice::WriteOnly); }\n",
    "platform/reading.cpp": (
        '#include <QSaveFile>\n'
        '// renamed, then ::unlink(name) and QDir().mkpath(p) in a comment\n'
        '/* std::ofstream out("x"); */\n'
        'void f() { printError("rename(a, b) failed, QFile::remove(p)"); }\n'
        'int g() { return ::open(name, O_RDONLY | O_CLOEXEC); }\n'
        'int h() { return ::openat(fd, ".", O_PATH | O_DIRECTORY); }\n'
        'FILE* k() { return std::fopen(name, "rb"); }\n'
        'void m(QFile& file) { file.open(QIODevice::ReadOnly); std::ifstream in(p); }\n'
        'char c = \'"\';\n'),
    "platform/notWrites.cpp": (
        'void a() { QBuffer buffer; buffer.open(QIODevice::WriteOnly); image.save(&buffer, "PNG"); }\n'
        'void b(QString& name) { name.remove(0, 1); name->truncate(3); list.remove(2); }\n'
        'void c() { v.erase(std::remove(v.begin(), v.end(), 0), v.end()); painter.save(); }\n'
        'void d() { QTextStream s(&text, QIODevice::WriteOnly); QImageWriter w(&buffer, "png"); }\n'
        'void e() { const auto rename = [](int) {}; rename(1); }\n'
        'void Model::remove(int row) {}\nbool open(const QString& path);\n'
        'void g() { file_.open(path, reader); controller_->save(questions); settings.value("k"); }\n'
        'void h() { QDir dir(p); dir.filePath("x"); QDir::cleanPath(p); }\n'),
}
# clang-format off
CASES = [
    ("a sound tree", {}, 0, []),
    ("a QFile opened to write", {"app/a.cpp": "void f()\n{\n    QFile file(p);\n    file.open(QIODevice::WriteOnly | QIODevice::Truncate);\n}\n"}, 1, ["Tavix_Tools/app/a.cpp:4: opens a file for writing"]),
    ("a QFile opened to append", {"app/a.cpp": "void f(QFile* out) { out->open(QFile::Append); }\n"}, 1, ["Tavix_Tools/app/a.cpp:1: opens a file for writing"]),
    ("a QSaveFile", {"app/a.cpp": "void f() { QSaveFile file(p); }\n"}, 1, ["Tavix_Tools/app/a.cpp:1: makes a file (QSaveFile)"]),
    ("a QLockFile", {"app/a.cpp": "void f() { QLockFile lock(p); }\n"}, 1, ["Tavix_Tools/app/a.cpp:1: makes a file (QLockFile)"]),
    ("a settings value", {"platform/s.cpp": "void f() { QSettings s; s.setValue(k, v); }\n"}, 1, ["Tavix_Tools/platform/s.cpp:1: writes the settings (QSettings::setValue)"]),
    ("a settings sync of a kept reader", {"platform/s.cpp": "static QPointer<QSettings> settings;\nvoid f() { settings->sync(); }\n"}, 1, ["Tavix_Tools/platform/s.cpp:2: writes the settings (QSettings::sync)"]),
    ("a settings removal on a temporary", {"platform/s.cpp": "void f() { QSettings().remove(k); }\n"}, 1, ["Tavix_Tools/platform/s.cpp:1: writes the settings (QSettings::remove)"]),
    ("a folder made by QDir", {"app/a.cpp": "bool f() { return QDir().mkpath(cache); }\n"}, 1, ["Tavix_Tools/app/a.cpp:1: changes a folder (QDir::mkpath)"]),
    ("a folder removed by QDir", {"app/a.cpp": "void f(const QDir& dir) { dir.removeRecursively(); }\n"}, 1, ["Tavix_Tools/app/a.cpp:1: changes a folder (QDir::removeRecursively)"]),
    ("a file renamed by QFile", {"app/a.cpp": "void f() { QFile::rename(a, b); }\n"}, 1, ["Tavix_Tools/app/a.cpp:1: changes a file (QFile::rename)"]),
    ("a file removed by QFile", {"app/a.cpp": "void f() { QFile file(p); file.remove(); }\n"}, 1, ["Tavix_Tools/app/a.cpp:1: changes a file (QFile::remove)"]),
    ("a file's mode by QFile", {"app/a.cpp": "void f() { QFile::setPermissions(p, QFile::ReadOwner); }\n"}, 1, ["Tavix_Tools/app/a.cpp:1: changes a file (QFile::setPermissions)"]),
    ("a socket's file removed", {"app/a.cpp": "void f() { QLocalServer::removeServer(p); }\n"}, 1, ["Tavix_Tools/app/a.cpp:1: makes or removes a socket's file"]),
    ("a socket made by listening at a name", {"app/a.cpp": "void f(QLocalServer* server) { server->listen(path); }\n"}, 1, ["Tavix_Tools/app/a.cpp:1: makes or removes a socket's file"]),
    ("listening on a socket the door bound", {"app/a.cpp": "void f(QLocalServer* server) { server->listen(qintptr(socket)); }\n"}, 0, []),
    ("open(2) creating", {"document/l.cpp": "int f() { return ::open(n, O_RDWR | O_CREAT | O_EXCL, 0644); }\n"}, 1, ["Tavix_Tools/document/l.cpp:1: opens a file for writing (open)"]),
    ("openat over lines", {"platform/p.cpp": "int f()\n{\n    return ::openat(fd, name,\n                    O_WRONLY | O_TRUNC);\n}\n"}, 1, ["Tavix_Tools/platform/p.cpp:3: opens a file for writing (openat)"]),
    ("renameat", {"platform/p.cpp": "void f() { ::renameat(a, b, a, c); }\n"}, 1, ["Tavix_Tools/platform/p.cpp:1: renames (renameat)"]),
    ("rename of stdio", {"platform/p.cpp": "void f() { std::rename(a, b); }\n"}, 1, ["Tavix_Tools/platform/p.cpp:1: renames (rename)"]),
    ("unlink after a condition", {"document/l.cpp": "void f() { if (ok) unlink(n); }\n"}, 1, ["Tavix_Tools/document/l.cpp:1: removes (unlink)"]),
    ("remove of stdio", {"document/l.cpp": "bool f() { return std::remove(n) == 0; }\n"}, 1, ["Tavix_Tools/document/l.cpp:1: removes (remove)"]),
    ("mkdir", {"app/a.cpp": "void f() { ::mkdir(n, 0700); }\n"}, 1, ["Tavix_Tools/app/a.cpp:1: makes a folder (mkdir)"]),
    ("fchmod", {"document/l.cpp": "bool f() { return ok && ::fchmod(fd, 0644) == 0; }\n"}, 1, ["Tavix_Tools/document/l.cpp:1: changes a mode (fchmod)"]),
    ("link", {"document/l.cpp": "int f() { return ::link(a, b); }\n"}, 1, ["Tavix_Tools/document/l.cpp:1: makes a link (link)"]),
    ("ftruncate", {"platform/p.cpp": "void f() { ::ftruncate(fd, 0); }\n"}, 1, ["Tavix_Tools/platform/p.cpp:1: truncates a file (ftruncate)"]),
    ("an attribute set", {"platform/p.cpp": "void f() { ::fsetxattr(fd, n, v, s, 0); }\n"}, 1, ["Tavix_Tools/platform/p.cpp:1: changes a file's attributes (fsetxattr)"]),
    ("an output file stream", {"results/r.cpp": "void f() { std::ofstream out(p); }\n"}, 1, ["Tavix_Tools/results/r.cpp:1: opens a file for writing (a file stream)"]),
    ("a file stream both ways", {"results/r.cpp": "void f() { std::fstream io(p); }\n"}, 1, ["Tavix_Tools/results/r.cpp:1: opens a file for writing (a file stream)"]),
    ("fopen to write", {"results/r.cpp": 'FILE* f() { return std::fopen(p, "w"); }\n'}, 1, ["Tavix_Tools/results/r.cpp:1: opens a file for writing (fopen)"]),
    ("fopen to read and write", {"results/r.cpp": 'FILE* f() { return fopen(p, "r+"); }\n'}, 1, ["Tavix_Tools/results/r.cpp:1: opens a file for writing (fopen)"]),
    ("std::filesystem", {"results/r.cpp": "void f() { std::filesystem::create_directories(p); }\n"}, 1, ["Tavix_Tools/results/r.cpp:1: changes the disk (std::filesystem::create_directories)"]),
    ("an image saved to a path", {"results/r.cpp": 'void f(const QImage& image) { image.save(p, "PNG"); }\n'}, 1, ["Tavix_Tools/results/r.cpp:1: writes an image to a path (save)"]),
    ("a grab saved to a path", {"results/r.cpp": "void f() { view->grab().save(p); }\n"}, 1, ["Tavix_Tools/results/r.cpp:1: writes an image to a path (save)"]),
    ("a PDF written to a path", {"results/r.cpp": "void f() { QPdfWriter writer(p); }\n"}, 1, ["Tavix_Tools/results/r.cpp:1: writes to a path (QPdfWriter)"]),
    ("a printer's output file", {"results/r.cpp": "void f() { QPrinter printer; printer.setOutputFileName(p); }\n"}, 1, ["Tavix_Tools/results/r.cpp:1: writes to a path (setOutputFileName)"]),
    ("a write after a string holding a quote", {"app/q.cpp": 'auto s = "\\"";\nvoid f() { ::unlink(n); }\n'}, 1, ["Tavix_Tools/app/q.cpp:2: removes (unlink)"]),
    ("a door's header is no door", {"platform/diskDoor.h": "inline void f() { ::unlink(n); }\n"}, 1, ["Tavix_Tools/platform/diskDoor.h:1: removes (unlink)"]),
]
# clang-format on

sys.exit(source_check_cases.run(SCRIPT, SOUND, CASES))
