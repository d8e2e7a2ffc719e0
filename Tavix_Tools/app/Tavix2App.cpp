#include "app/Tavix2App.h"

#include "platform/localization.h"

#include <QMainWindow>

namespace tavix {

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tavix"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tavix.tools"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavix Tools"));
}

int runApplication(QApplication& app)
{
    auto* window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(localizedString(QStringLiteral("app.untitled")) + QStringLiteral(" — Tavix Tools"));
    window->resize(1200, 800);
    window->show();
    return app.exec();
}

} // namespace tavix
