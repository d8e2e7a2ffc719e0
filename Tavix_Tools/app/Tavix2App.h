#pragma once
#include <QApplication>
#include <QStringList>
#include <memory>
#include <optional>

namespace tavix {

class SingleInstance;
struct CommandLine;

// Names under which the settings are kept.
void setApplicationIdentity();

// Sets the application up for its windows: the pages of the navigation, and quitting when the
// last window closes.
void prepareApplication(QApplication& app);

// Opens the windows of a launch: one new document without file arguments, else one window per
// file that can be read (a file a window shows already brings that window forward). True when at
// least one window is open.
bool openLaunchWindows(const QStringList& files);

// The session's one running copy on this socket, wired to the windows: what a later start hands
// over opens as at a launch, and each of its windows comes to the front.
std::unique_ptr<SingleInstance> makeSessionInstance(const QString& socketPath);

// Starts the application with the files of its command line, checked by the start already
// (StartFiles): one window per document; it quits when the last window closes. When the session's
// copy runs already, the files (or the wish for a new window) go to it, and this process ends
// with 0.
int runApplication(QApplication& app, const QStringList& files);

// What the command line asks before any window exists: the help, the version, or a usage error,
// printed as a Linux program does; the exit status, or none when the program is to run.
std::optional<int> answerCommandLine(const CommandLine& line, const QString& program);

} // namespace tavix
