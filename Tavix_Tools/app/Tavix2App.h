#pragma once
// The application as a whole: the names it is known by, the set-up its windows rely on, and its run
// from the request of its own start to its last window. The command line is answered before any of
// this (commandLine.h); the session's one copy is sessionCopy.h.

#include "app/process_edge/startRequest.h"

#include <QApplication>

namespace tavix {

// Names under which the settings are kept.
void setApplicationIdentity();

// Sets the application up for its windows: Qt's texts in the interface language, the style, and
// quitting when the last window closes.
void prepareApplication(QApplication& app);

// Runs the application for the request of its start (files checked by the start already, the
// refusals, the activation token). When the session's copy runs already, the request goes to it and
// this process ends: with 0, or, when that copy is too busy to take it, with startRefusedStatus once
// the user has closed the box that says so (busyRequest()).
// Else this process becomes the session's copy, opens the request's windows (one new document when
// it names no file), tells its refusals over them, and quits when the last window closes.
int runApplication(QApplication& app, const StartRequest& request);

// A start that refused every file it named tells its refusals where the user sees them: in the
// running copy when one runs, else in a box of its own when there is a display to show it on (the
// ERROR lines are on stderr already). Its exit status: startRefusedStatus.
int tellRefusals(int argc, char** argv, const StartRequest& request);

// What a start the running copy (`processId`) answered "busy" tells in a box of its own, as a
// refusal is shown: first that the copy takes nothing now (the headline of the box, naming the
// file that does not open), then the start's own refusals. A start from a launcher has no console
// that anyone reads; its file would just not open.
StartRequest busyRequest(const StartRequest& request, qint64 processId);

} // namespace tavix
