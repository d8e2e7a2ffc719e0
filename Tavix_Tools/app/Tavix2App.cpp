#include "app/Tavix2App.h"

#include "app/DocumentWindow.h"
#include "platform/localization.h"

namespace tavix {

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tavix"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tavix.tools"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavix Tools"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tavix-tools"));
}

bool openLaunchWindows(const QStringList& files)
{
    if (files.isEmpty())
        return DocumentWindow::openWindow() != nullptr;
    bool any = false;
    for (const QString& file : files)
        any = DocumentWindow::openWindow(file) != nullptr || any;
    return any;
}

void prepareApplication(QApplication& app)
{
    // Qt's own dialogs and menus speak the interface language too.
    useQtTranslations(interfaceLanguage());
    // A Linux application ends with its last window; there is no menu bar left to reopen one from.
    app.setQuitOnLastWindowClosed(true);
}

int runApplication(QApplication& app)
{
    prepareApplication(app);
    QStringList files = app.arguments();
    files.removeFirst();
    // Files none of which could be read leave no window: there is nothing to run for.
    if (!openLaunchWindows(files))
        return 1;
    return app.exec();
}

} // namespace tavix
