#pragma once
// An X server of the test's own (Xvfb on a display number it finds free), for a program that must
// meet a real display, and lose it: stop() takes the display away as a crashed X server does. The
// server goes with the object, and with the test process should that die first.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <csignal>
#include <sys/prctl.h>

namespace tavix::test {

class PrivateDisplay {
public:
    PrivateDisplay()
    {
        server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        server_.setStandardErrorFile(QProcess::nullDevice());
        // The server writes the number it found free on its standard output once clients may connect.
        server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
        if (!server_.waitForStarted())
            return;
        QByteArray said;
        const QDeadlineTimer limit(60000);
        while (!said.contains('\n') && !limit.hasExpired() && server_.waitForReadyRead(int(limit.remainingTime())))
            said += server_.readAllStandardOutput();
        if (said.contains('\n'))
            name_ = QLatin1Char(':') + QString::fromLatin1(said.trimmed());
    }
    ~PrivateDisplay() { stop(); }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // The display's name for DISPLAY (":7"), or empty when no server came up.
    QString name() const { return name_; }

    // Ends the server at once, its clients' connections cut.
    void stop()
    {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.kill();
        server_.waitForFinished();
    }

private:
    QProcess server_;
    QString name_;
};

} // namespace tavix::test
