#pragma once
#include <QApplication>
#include <QStringList>

namespace tavix {

// Names under which the settings are kept.
void setApplicationIdentity();

// Sets the application up for its windows: the pages of the navigation, and quitting when the
// last window closes.
void prepareApplication(QApplication& app);

// Opens the windows of a launch: one new document without file arguments, else one window per
// file that can be read. True when at least one window is open.
bool openLaunchWindows(const QStringList& files);

// Starts the application: one window per document; it quits when the last window closes.
int runApplication(QApplication& app);

} // namespace tavix
