#include "app/Tavix2App.h"
#include "app/process_edge/commandLine.h"
#include "platform/growHeapInHugePages.h"
#include "platform/keepFrameMemory.h"
#include "platform/console.h"

#include <QFileInfo>

#include <clocale>

int main(int argc, char** argv)
{
    tavix::keepFrameMemory(); // software GL frames reuse the heap, not pages taken anew from the system
    // The first open of a project touches huge pages, not small ones.
    tavix::growHeapInHugePages();
    // The C library speaks the user's language from the start, as it will once QApplication has set
    // the locale: the reasons the system gives for a refused file read alike before and after.
    std::setlocale(LC_ALL, "");
    tavix::setApplicationIdentity();
    // The command line and the files it names are answered before anything graphical starts:
    // --help, --version and a usage error need no display, and reach no running copy.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << tavix::argumentText(argv[i]);
    const tavix::CommandLine line = tavix::CommandLine::parse(arguments);
    if (const auto status = tavix::answerCommandLine(line, QFileInfo(arguments.value(0)).fileName()))
        return *status;
    const tavix::StartFiles files = tavix::StartFiles::check(line.files);
    for (const QString& refusal : files.refusals)
        tavix::printError(refusal);
    // Qt reads its own options from what it is given: never the file names after "--".
    int qtArgc = tavix::CommandLine::qtArgumentCount(argc, argv);
    if (!line.files.isEmpty() && files.accepted.isEmpty())
        return tavix::tellRefusals(qtArgc, argv, files.request());
    QApplication app(qtArgc, argv);
    const int status = tavix::runApplication(app, files.request());
    return status != 0 || files.refusals.isEmpty() ? status : tavix::startRefusedStatus;
}
