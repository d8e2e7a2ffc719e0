#include "app/Tavix2App.h"

#include "app/DocumentWindow.h"
#include "app/commandLine.h"
#include "app/launchQueue.h"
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

// What the running copy does with the files, for whoever started this process from a terminal, in
// the interface language.
void tellHandOver(const QStringList& files, const SingleInstance::Answer& answer)
{
    const QString program = QCoreApplication::applicationName();
    const QString pid = QString::number(answer.processId);
    QString text;
    for (std::size_t i = 0; i < answer.outcomes.size(); ++i) {
        switch (answer.outcomes[i]) {
        case SingleInstance::Outcome::newWindow:
            text += localizedString(QStringLiteral("start.handedOver.newWindow")).arg(program, pid);
            break;
        case SingleInstance::Outcome::opened:
            text +=
                localizedString(QStringLiteral("start.handedOver.opened")).arg(files.value(qsizetype(i)), program, pid);
            break;
        case SingleInstance::Outcome::raised:
            text +=
                localizedString(QStringLiteral("start.handedOver.raised")).arg(files.value(qsizetype(i)), program, pid);
            break;
        }
        text += QLatin1Char('\n');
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
    auto* queue = new LaunchQueue(instance.get());
    instance->setCapacity([queue](qsizetype items) { return queue->canTake(items); });
    QObject::connect(instance.get(), &SingleInstance::requested, queue, &LaunchQueue::add);
    // Handed over by a later start, the windows open in a program the user is not looking at.
    QObject::connect(queue, &LaunchQueue::shown, queue, [](DocumentWindow* window) {
        window->raise();
        window->activateWindow();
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

std::optional<int> answerCommandLine(const CommandLine& line, const QString& program)
{
    const auto print = [](std::FILE* stream, const QString& text) {
        std::fputs(text.toLocal8Bit().constData(), stream);
        std::fflush(stream);
    };
    switch (line.action) {
    case CommandLine::Action::run: return std::nullopt;
    case CommandLine::Action::help: print(stdout, CommandLine::helpText(program)); return 0;
    case CommandLine::Action::version: print(stdout, CommandLine::versionText()); return 0;
    case CommandLine::Action::usageError:
        print(stderr, QStringLiteral("%1: %2\n%3\n").arg(program, line.error, CommandLine::usageLine(program)));
        return usageErrorStatus;
    }
    return std::nullopt;
}

int runApplication(QApplication& app, const QStringList& files)
{
    const auto instance = makeSessionInstance(SingleInstance::sessionSocketPath());
    if (instance->start(files) == SingleInstance::Role::handedOver) {
        tellHandOver(files, *instance->answer());
        return 0;
    }
    prepareApplication(app);
    // The windows open once the event loop runs, as those of later starts do: a file that cannot be
    // read is told in a box that waits in that loop, and the program ends when its last window (or
    // that box, with no window open) is closed.
    instance->findChild<LaunchQueue*>()->add(files);
    return app.exec();
}

} // namespace tavix
