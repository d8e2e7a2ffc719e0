#include "app/singleInstance.h"

#include "app/startRequest.h"
#include "platform/localization.h"
#include "platform/printError.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <cstdio>
#include <unistd.h>

namespace tavix {

namespace {

constexpr char answerMagic[] = "TVXA";
constexpr qsizetype headerBytes = StartRequest::headerBytes;

// Connecting to a live socket succeeds at once; only a copy that takes no connections makes it
// wait.
constexpr int connectWaitMs = 2000;
// A start whose connection was closed unanswered (every place taken, or a copy on its way out)
// tries again after a pause, longer each time up to this.
constexpr int firstPauseMs = 50;
constexpr int longestPauseMs = 500;
// A start sends its request as soon as it is connected: a peer that sends nothing, or half a
// request, for this long is dropped, so that quiet peers cannot keep the places taken.
constexpr int requestWaitMs = 2000;
// At most this many requests are read at a time (each at most StartRequest::maxBytes); more
// connections are closed at once.
constexpr int maxConnections = 8;

void say(const char* key, const QStringList& values = {})
{
    QString line = localizedString(key);
    for (const QString& value : values)
        line = line.arg(value);
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

// The length of the answer to a request of `paths` files: the header, the process id, and one
// outcome per file (one for a new window).
qsizetype answerBytes(qsizetype paths)
{
    return headerBytes + 8 + std::max<qsizetype>(paths, 1);
}

std::optional<SingleInstance::Answer> decodeAnswer(QByteArrayView bytes, qsizetype paths)
{
    using Outcome = SingleInstance::Outcome;
    const qsizetype items = std::max<qsizetype>(paths, 1);
    if (bytes.size() != answerBytes(paths) || !bytes.startsWith(answerMagic)
        || qFromBigEndian<quint32>(bytes.data() + 4) != quint32(8 + items))
        return std::nullopt;
    SingleInstance::Answer answer;
    answer.processId = qFromBigEndian<qint64>(bytes.data() + headerBytes);
    for (const char c : bytes.sliced(headerBytes + 8)) {
        const auto outcome = Outcome(c);
        const bool fits = paths == 0 ? outcome == Outcome::newWindow
                                     : outcome == Outcome::opened || outcome == Outcome::raised;
        if (!fits)
            return std::nullopt;
        answer.outcomes.push_back(outcome);
    }
    return answer;
}

QByteArray encodeAnswer(const SingleInstance::Answer& answer)
{
    QByteArray bytes = StartRequest::header(answerMagic, 8 + qsizetype(answer.outcomes.size()));
    bytes.resize(headerBytes + 8);
    qToBigEndian<qint64>(answer.processId, bytes.data() + headerBytes);
    for (const auto outcome : answer.outcomes)
        bytes.append(char(outcome));
    return bytes;
}

} // namespace

QString SingleInstance::socketPath(const QString& runtimeFolder, const QString& settingsFolder)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(qulonglong(::getuid())));
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(QDir::cleanPath(QFileInfo(settingsFolder).absoluteFilePath()).toUtf8());
    // Short: a socket's path may not be much longer than 100 bytes.
    const QString name = QStringLiteral("tavix-tools-") + QString::fromLatin1(hash.result().toHex().left(16));
    return QDir(runtimeFolder).filePath(name);
}

QString SingleInstance::sessionSocketPath()
{
    // Qt makes the runtime folder itself (mode 0700) when the session names none.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    return socketPath(runtime, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

SingleInstance::SingleInstance(QString socketPath, std::function<bool(const QString&)> isShown, QObject* parent)
    : QObject(parent)
    , socketPath_(std::move(socketPath))
    , isShown_(std::move(isShown))
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::start(const QStringList& files, int waitMs)
{
    answer_.reset();
    if (socketPath_.isEmpty()) {
        say(textKey("start.noRuntimeFolder"));
        return Role::alone;
    }
    const auto request = StartRequest::encode(files);
    if (!request) {
        say(textKey("start.requestTooLarge"), {QString::number(StartRequest::maxFiles), QString::number(maxPathBytes)});
        return Role::alone;
    }
    // A running copy is given the whole wait to answer, however often its socket is found busy.
    const QDeadlineTimer deadline(waitMs);
    int pauseMs = firstPauseMs;
    for (;;) {
        const auto remaining = [&] { return int(std::max<qint64>(deadline.remainingTime(), 1)); };
        // Without the lock two starts could both find no running copy and both take the socket.
        QLockFile lock(socketPath_ + QStringLiteral(".lock"));
        if (!lock.tryLock(remaining())) {
            say(textKey("start.locked"), {lock.fileName()});
            return Role::alone;
        }
        QLocalSocket socket;
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(std::min(connectWaitMs, remaining()))) {
            lock.unlock();
            answer_ = exchange(socket, *request, files.size(), remaining());
            if (answer_)
                return Role::handedOver;
            if (socket.state() != QLocalSocket::UnconnectedState || deadline.hasExpired()) {
                say(textKey("start.noAnswer"), {socketPath_});
                return Role::alone;
            }
            // Closed unanswered: every place is taken, or the copy is on its way out and its
            // socket will be gone. Either way, another try shortly.
            QThread::msleep(std::min<qint64>(pauseMs, deadline.remainingTime()));
            pauseMs = std::min(pauseMs * 2, longestPauseMs);
            continue;
        }
        // No socket, or one that nobody listens on any more (left by a copy that crashed): this
        // start becomes the running copy. A socket that a live copy keeps busy is left to it.
        if (socket.error() != QLocalSocket::ServerNotFoundError
            && socket.error() != QLocalSocket::ConnectionRefusedError) {
            say(textKey("start.unreachable"), {socketPath_, socket.errorString()});
            return Role::alone;
        }
        return listen() ? Role::serving : Role::alone;
    }
}

bool SingleInstance::listen()
{
    QLocalServer::removeServer(socketPath_);
    server_ = new QLocalServer(this);
    // Only this user may connect (the runtime folder is the user's alone as well).
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath_)) {
        say(textKey("start.socketFailed"), {socketPath_, server_->errorString()});
        delete server_;
        server_ = nullptr;
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
    // Once the event loop ends no request is answered any more: later starts find no socket and
    // run as the new copy.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, server_, &QLocalServer::close);
    return true;
}

std::optional<SingleInstance::Answer> SingleInstance::exchange(QLocalSocket& socket, const QByteArray& request,
                                                               qsizetype paths, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    socket.write(request);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return std::nullopt;
    const qsizetype expected = answerBytes(paths);
    QByteArray reply;
    while (reply.size() < expected) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            return std::nullopt;
        reply += socket.read(expected - reply.size());
    }
    return decodeAnswer(reply, paths);
}

void SingleInstance::accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (connections_ >= maxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++connections_;
        connect(socket, &QObject::destroyed, this, [this] { --connections_; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto drop = [socket] {
            socket->abort();
            socket->deleteLater();
        };
        QTimer::singleShot(requestWaitMs, socket, drop);
        // A request that is no request of ours, or beyond a limit, is told once on stderr.
        const auto refuse = [this, drop](const QString& why) {
            printError(localizedString(textKey("request.dropped")).arg(socketPath_, why));
            drop();
        };
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket, drop, refuse] {
            // A connection carries one request and nothing after it: the answer closes it.
            if (socket->state() != QLocalSocket::ConnectedState)
                return drop();
            // The header first; a request longer than any we make is dropped before it is read.
            if (socket->bytesAvailable() < headerBytes)
                return;
            const QByteArray head = socket->peek(headerBytes);
            const quint32 length = qFromBigEndian<quint32>(head.constData() + 4);
            if (!head.startsWith(StartRequest::magic))
                return refuse(localizedString(textKey("request.malformed")));
            if (length > quint32(StartRequest::maxBytes))
                return refuse(localizedString(textKey("request.tooLong")).arg(length).arg(StartRequest::maxBytes));
            const qsizetype whole = headerBytes + qsizetype(length);
            if (socket->bytesAvailable() < whole)
                return;
            if (socket->bytesAvailable() > whole)
                return refuse(localizedString(textKey("request.malformed")));
            const QByteArray bytes = socket->readAll();
            QString why;
            const auto files = StartRequest::decodePaths(QByteArrayView(bytes).sliced(headerBytes), &why);
            if (!files)
                return refuse(why);
            if (canTake_ && !canTake_(std::max<qsizetype>(files->size(), 1)))
                return refuse(localizedString(textKey("request.busy")));
            Answer answer;
            answer.processId = QCoreApplication::applicationPid();
            if (files->isEmpty())
                answer.outcomes.push_back(Outcome::newWindow);
            for (const QString& file : *files)
                answer.outcomes.push_back(isShown_ && isShown_(file) ? Outcome::raised : Outcome::opened);
            socket->write(encodeAnswer(answer));
            socket->flush();
            socket->disconnectFromServer();
            // Whoever hears this opens the windows later, from the program's own event loop.
            emit requested(*files);
        });
    }
}

} // namespace tavix
