#pragma once
#include <QApplication>

namespace tavix {

// Names under which the settings are kept.
void setApplicationIdentity();

// Starts the application: one window per document.
int runApplication(QApplication& app);

} // namespace tavix
