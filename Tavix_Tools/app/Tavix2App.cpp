#include "app/Tavix2App.h"

#include "app/DocumentWindow.h"
#include "platform/localization.h"

#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

namespace tavix {

namespace {

// The platform's style with one change: the overflow button of the menu bar draws its chevrons
// here. The style reads them from image files, and reading any image file makes Qt load every
// image-format plugin and the libraries behind them, while the first window is being made.
class ApplicationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        const bool horizontal = which == SP_ToolBarHorizontalExtensionButton;
        const bool rtl = (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        const QColor ink = (option ? option->palette : QGuiApplication::palette()).color(QPalette::ButtonText);
        QIcon icon;
        for (const int side : {8, 16, 32}) {
            QPixmap pixmap(side, side);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(ink, std::max(1.0, side / 10.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // Two chevrons pointing where the hidden entries are.
            for (const double at : {0.25, 0.5}) {
                QPolygonF chevron({QPointF(at, 0.25), QPointF(at + 0.25, 0.5), QPointF(at, 0.75)});
                QTransform turn;
                if (!horizontal)
                    turn = QTransform(0, 1, 1, 0, 0, 0);
                else if (rtl)
                    turn = QTransform(-1, 0, 0, 1, 1, 0);
                painter.drawPolyline(turn.map(chevron) * QTransform::fromScale(side, side));
            }
            painter.end();
            icon.addPixmap(pixmap);
        }
        return icon;
    }
};

} // namespace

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
    if (!dynamic_cast<ApplicationStyle*>(QApplication::style()))
        QApplication::setStyle(new ApplicationStyle);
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
