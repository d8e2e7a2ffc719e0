#include "app/Tavix2App.h"

#include "app/process_edge/commandLine.h"
#include "app/launchQueue.h"
#include "app/sessionCopy.h"
#include "document/documentLock.h"
#include "platform/endingSignals.h"
#include "platform/imageutil.h"
#include "platform/localization.h"
#include "platform/console.h"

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
// the system's language as every line of the console.
void tellHandOver(const StartRequest& request, const StartAnswer& answer)
{
    const QString program = QCoreApplication::applicationName();
    const QString pid = QString::number(answer.processId);
    const auto items = request.launchItems();
    QString text;
    for (std::size_t i = 0; i < answer.outcomes.size(); ++i) {
        const QString file = escapeControls(items.value(qsizetype(i)).value_or(QString()));
        switch (answer.outcomes[i]) {
        case StartAnswer::Outcome::newWindow:
            text += systemLocalizedString("start.handedOver.newWindow").arg(program, pid);
            break;
        case StartAnswer::Outcome::opened:
            text += systemLocalizedString("start.handedOver.opened").arg(file, program, pid);
            break;
        case StartAnswer::Outcome::raised:
            text += systemLocalizedString("start.handedOver.raised").arg(file, program, pid);
            break;
        }
        text += QLatin1Char('\n');
    }
    printText(Console::out, text);
}

// Tells what `request` refused in a box of this process's own, and ends once it is closed.
int tellInABoxOfItsOwn(QApplication& app, const StartRequest& request)
{
    prepareApplication(app);
    LaunchQueue queue;
    queue.add(request);
    app.exec();
    return startRefusedStatus;
}

} // namespace

StartRequest busyRequest(const StartRequest& request, qint64 processId)
{
    StartAnswer busy;
    busy.processId = processId;
    busy.busy = true;
    // The file that does not open heads the box; what the start refused besides follows.
    StartRequest told;
    told.refusals << StartRequest::Refusal::worded([&] { return busy.busyLine(request, true); });
    told.refusals << request.refusals;
    return told;
}

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tavix"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tavix.tools"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavix Tools"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tavix-tools"));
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

int runApplication(QApplication& app, const StartRequest& request)
{
    SessionCopy copy(SingleInstance::sessionSocketPath());
    switch (copy.instance().start(request)) {
    case SingleInstance::Role::handedOver: tellHandOver(request, *copy.instance().answer()); return 0;
    case SingleInstance::Role::busy:
        return tellInABoxOfItsOwn(app, busyRequest(request, copy.instance().answer()->processId));
    case SingleInstance::Role::serving:
    case SingleInstance::Role::alone: break;
    }
    prepareApplication(app);
    // A logout or Ctrl+C ends the program in order, on its event loop, and lets every file it holds
    // go at once: a colleague on another machine must not find them held for an hour.
    EndingSignals ending;
    QObject::connect(&ending, &EndingSignals::received, &app, [](int signal) {
        DocumentLock::releaseEvery();
        QCoreApplication::exit(128 + signal);
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] { DocumentLock::releaseEvery(); });
    // The windows open once the event loop runs, as those of later starts do: a file that cannot be
    // read is told in a box that waits in that loop, and the program ends when its last window (or
    // that box, with no window open) is closed.
    copy.queue().add(request);
    return app.exec();
}

int tellRefusals(int argc, char** argv, const StartRequest& request)
{
    StartRequest told = request;
    {
        QCoreApplication core(argc, argv);
        SingleInstance copy(SingleInstance::sessionSocketPath(), {});
        switch (copy.start(request, SingleInstance::defaultAnswerWaitMs, SingleInstance::WhenNone::stayAlone)) {
        case SingleInstance::Role::busy: told = busyRequest(request, copy.answer()->processId); break;
        case SingleInstance::Role::alone: break;
        case SingleInstance::Role::serving:
        case SingleInstance::Role::handedOver: return startRefusedStatus;
        }
    }
    // Without a display a box would only end the program with Qt's own complaint.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return startRefusedStatus;
    QApplication app(argc, argv);
    return tellInABoxOfItsOwn(app, told);
}

} // namespace tavix
