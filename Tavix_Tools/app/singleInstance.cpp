#include "app/singleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>

#include <cstdio>
#include <unistd.h>

namespace tavix {

namespace {

constexpr char requestMagic[] = "TVX1";
constexpr char answerMagic[] = "TVXA";
constexpr qsizetype headerBytes = 8;

// Starts are serialised: the lock is held only while a start connects or takes the socket over.
constexpr int lockWaitMs = 5000;
// Connecting to a live socket succeeds at once; only a copy that takes no connections makes it
// wait.
constexpr int connectWaitMs = 2000;
// The running copy answers from its event loop before it opens anything; a copy that has not
// answered by then is taken to be hung, and the starting process opens its files itself.
constexpr int answerWaitMs = 10000;
// A peer that sends nothing, or half a request, is dropped after this long.
constexpr int requestWaitMs = 10000;
// At most this many requests are read at a time (each at most maxRequestBytes); more
// connections are closed at once.
constexpr int maxConnections = 8;

void say(const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

QByteArray header(const char* magic, qsizetype payloadBytes)
{
    QByteArray bytes(magic, 4);
    bytes.resize(headerBytes);
    qToBigEndian<quint32>(quint32(payloadBytes), bytes.data() + 4);
    return bytes;
}

// The paths of a request's payload: absolute, non-empty, valid UTF-8, each ended by a zero byte.
// An empty payload asks for a new window. None for anything else.
std::optional<QStringList> decodePaths(QByteArrayView payload)
{
    QStringList paths;
    if (payload.isEmpty())
        return paths;
    if (!payload.endsWith('\0'))
        return std::nullopt;
    qsizetype from = 0;
    while (from < payload.size()) {
        const qsizetype end = payload.indexOf('\0', from);
        const QByteArrayView piece = payload.sliced(from, end - from);
        from = end + 1;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString path = utf8(piece);
        if (utf8.hasError() || piece.isEmpty() || !QDir::isAbsolutePath(path))
            return std::nullopt;
        paths << path;
    }
    return paths;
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
        const bool fits = paths == 0 ? outcome == Outcome::newWindow : outcome == Outcome::opened || outcome == Outcome::raised;
        if (!fits)
            return std::nullopt;
        answer.outcomes.push_back(outcome);
    }
    return answer;
}

QByteArray encodeAnswer(const SingleInstance::Answer& answer)
{
    QByteArray bytes = header(answerMagic, 8 + qsizetype(answer.outcomes.size()));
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

std::optional<QByteArray> SingleInstance::encodeRequest(const QStringList& files)
{
    QByteArray payload;
    for (const QString& file : files) {
        payload += file.toUtf8();
        payload += '\0';
    }
    if (payload.size() > maxRequestBytes)
        return std::nullopt;
    return header(requestMagic, payload.size()) + payload;
}

SingleInstance::SingleInstance(QString socketPath, std::function<bool(const QString&)> isShown, QObject* parent)
    : QObject(parent)
    , socketPath_(std::move(socketPath))
    , isShown_(std::move(isShown))
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::start(const QStringList& files)
{
    answer_.reset();
    if (socketPath_.isEmpty()) {
        say(QStringLiteral("There is no runtime folder for the socket of the running program; this start runs on its own."));
        return Role::alone;
    }
    const auto request = encodeRequest(files);
    // A copy on its way out may take a connection and close it unanswered; the next try finds
    // its socket gone.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Without the lock two starts could both find no running copy and both take the socket.
        QLockFile lock(socketPath_ + QStringLiteral(".lock"));
        if (!lock.tryLock(lockWaitMs)) {
            say(QStringLiteral("Another start keeps %1 locked; this start runs on its own.").arg(lock.fileName()));
            return Role::alone;
        }
        QLocalSocket socket;
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(connectWaitMs)) {
            lock.unlock();
            if (!request) {
                say(QStringLiteral("The file names are too long to hand to the running program; this start opens them itself."));
                return Role::alone;
            }
            answer_ = exchange(socket, *request, files.size());
            if (answer_)
                return Role::handedOver;
            if (socket.state() == QLocalSocket::UnconnectedState)
                continue;
            say(QStringLiteral("The running program (socket %1) did not answer in time; this start opens its files itself.").arg(socketPath_));
            return Role::alone;
        }
        // No socket, or one that nobody listens on any more (left by a copy that crashed): this
        // start becomes the running copy. A socket that a live copy keeps busy is left to it.
        if (socket.error() != QLocalSocket::ServerNotFoundError && socket.error() != QLocalSocket::ConnectionRefusedError) {
            say(QStringLiteral("The running program (socket %1) cannot be reached (%2); this start runs on its own.")
                    .arg(socketPath_, socket.errorString()));
            return Role::alone;
        }
        return listen() ? Role::serving : Role::alone;
    }
    say(QStringLiteral("The running program (socket %1) closed the connection without an answer; this start opens its files itself.").arg(socketPath_));
    return Role::alone;
}

bool SingleInstance::listen()
{
    QLocalServer::removeServer(socketPath_);
    server_ = new QLocalServer(this);
    // Only this user may connect (the runtime folder is the user's alone as well).
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath_)) {
        say(QStringLiteral("The socket %1 cannot be made (%2); later starts will open their own windows.")
                .arg(socketPath_, server_->errorString()));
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

std::optional<SingleInstance::Answer> SingleInstance::exchange(QLocalSocket& socket, const QByteArray& request, qsizetype paths)
{
    const QDeadlineTimer deadline(answerWaitMs);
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
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket, drop] {
            // A connection carries one request and nothing after it: the answer closes it.
            if (socket->state() != QLocalSocket::ConnectedState)
                return drop();
            // The header first; a request longer than any we make is dropped before it is read.
            if (socket->bytesAvailable() < headerBytes)
                return;
            const QByteArray head = socket->peek(headerBytes);
            const quint32 length = qFromBigEndian<quint32>(head.constData() + 4);
            if (!head.startsWith(requestMagic) || length > quint32(maxRequestBytes))
                return drop();
            const qsizetype whole = headerBytes + qsizetype(length);
            if (socket->bytesAvailable() < whole)
                return;
            if (socket->bytesAvailable() > whole)
                return drop();
            const QByteArray bytes = socket->readAll();
            const auto files = decodePaths(QByteArrayView(bytes).sliced(headerBytes));
            if (!files)
                return drop();
            Answer answer;
            answer.processId = QCoreApplication::applicationPid();
            if (files->isEmpty())
                answer.outcomes.push_back(Outcome::newWindow);
            for (const QString& file : *files)
                answer.outcomes.push_back(isShown_ && isShown_(file) ? Outcome::raised : Outcome::opened);
            socket->write(encodeAnswer(answer));
            socket->flush();
            socket->disconnectFromServer();
            // The windows open from the event loop, once the answer is on its way.
            QMetaObject::invokeMethod(this, [this, files = *files] { emit requested(files); }, Qt::QueuedConnection);
        });
    }
}

} // namespace tavix
