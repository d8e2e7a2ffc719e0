#include "app/Tavix2App.h"

#include "app/DocumentWindow.h"
#include "app/singleInstance.h"
#include "platform/imageutil.h"
#include "platform/localization.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

#include <cstdio>

namespace tavix {

namespace {

// The platform's style with one change: the overflow button of the menu bar draws its chevrons
// here. The style reads them from image files, and reading any image file makes Qt load every
// image-format plugin and the libraries behind them, while the first window is being made.
class ApplicationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    using QProxyStyle::polish;

    // A placeholder names what a field wants: it must read like any other text. The platform draws
    // it half transparent, at 4:1 on a white field; it keeps its grey, darkened to 4.5:1.
    void polish(QPalette& palette) override
    {
        QProxyStyle::polish(palette);
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor field = palette.color(group, QPalette::Base);
            const QColor placeholder = composited(palette.color(group, QPalette::PlaceholderText), field);
            palette.setColor(group, QPalette::PlaceholderText, readableShade(placeholder, field));
        }
    }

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

// What the running copy does with the files, for whoever started this process from a terminal.
void tellHandOver(const QStringList& files, const SingleInstance::Answer& answer)
{
    const QString program = QStringLiteral("%1 (process %2)").arg(QCoreApplication::applicationName()).arg(answer.processId);
    QString text;
    for (std::size_t i = 0; i < answer.outcomes.size(); ++i) {
        switch (answer.outcomes[i]) {
        case SingleInstance::Outcome::newWindow:
            text += QStringLiteral("A new window opens in the running %1.\n").arg(program);
            break;
        case SingleInstance::Outcome::opened:
            text += QStringLiteral("%1: opens in the running %2.\n").arg(files.value(qsizetype(i)), program);
            break;
        case SingleInstance::Outcome::raised:
            text += QStringLiteral("%1: already open in the running %2; its window comes to the front.\n").arg(files.value(qsizetype(i)), program);
            break;
        }
    }
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

// The windows of a launch, as File > Open opens them: one new document without files, else one
// window per file that can be read (a file a window shows already brings that window forward).
QList<DocumentWindow*> launchWindows(const QStringList& files)
{
    QList<DocumentWindow*> windows;
    if (files.isEmpty())
        windows << DocumentWindow::openWindow();
    for (const QString& file : files)
        windows << DocumentWindow::openWindow(file);
    windows.removeAll(nullptr);
    return windows;
}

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
    return !launchWindows(files).isEmpty();
}

std::unique_ptr<SingleInstance> makeSessionInstance(const QString& socketPath)
{
    auto instance = std::make_unique<SingleInstance>(socketPath, [](const QString& file) {
        return DocumentWindow::windowShowing(file) != nullptr;
    });
    QObject::connect(instance.get(), &SingleInstance::requested, instance.get(), [](const QStringList& files) {
        // Handed over by a later start, the windows open in a program the user is not looking at.
        for (DocumentWindow* window : launchWindows(files)) {
            window->raise();
            window->activateWindow();
        }
    });
    return instance;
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
    QStringList files = app.arguments();
    files.removeFirst();
    // A relative name means the folder this process started in, which the running copy does not
    // know.
    for (QString& file : files)
        file = QFileInfo(file).absoluteFilePath();
    const auto instance = makeSessionInstance(SingleInstance::sessionSocketPath());
    if (instance->start(files) == SingleInstance::Role::handedOver) {
        tellHandOver(files, *instance->answer());
        return 0;
    }
    prepareApplication(app);
    // Files none of which could be read leave no window: there is nothing to run for.
    if (!openLaunchWindows(files))
        return 1;
    return app.exec();
}

} // namespace tavix
