#include "app/process_edge/singleInstance.h"

#include "platform/localization.h"
#include "platform/console.h"
#include "platform/descriptor.h"
#include "platform/diskDoor.h"
#include "platform/fileAccess.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavix {

namespace {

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
// At most this many requests are read at a time (each at most the codec's limit); more
// connections are closed at once.
constexpr int maxConnections = 8;

// A folder of this user's, no link, that nobody else may enter or change.
bool isPrivateFolder(const QString& path)
{
    struct stat status {};
    return path.startsWith(QLatin1Char('/')) && ::lstat(QFile::encodeName(path).constData(), &status) == 0
           && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

// The lock of the starts, taken within `waitMs`: an open descriptor that holds it, or -1.
int takeLock(const DiskDoor& folder, const QByteArray& name, int waitMs)
{
    Descriptor file(folder.openLockFile(name));
    if (file.fd() < 0)
        return -1;
    const QDeadlineTimer deadline(waitMs);
    while (::flock(file.fd(), LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
            return -1;
        QThread::msleep(std::min<qint64>(10, std::max<qint64>(deadline.remainingTime(), 1)));
    }
    return file.release();
}

// Whether the process at the other end of a connection runs as this user.
bool peerIsThisUser(const QLocalSocket& socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
           && peer.uid == ::geteuid();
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

QString SingleInstance::privateFolder(const QString& runtimeFolder, const QString& cacheFolder)
{
    // A runtime folder that another user made, or that others may enter, would let them take the
    // socket first or listen in: it is not used.
    if (isPrivateFolder(runtimeFolder))
        return runtimeFolder;
    if (!cacheFolder.startsWith(QLatin1Char('/')))
        return {};
    // Made through the door: the cache folder and those above it that are missing let no one else
    // write whatever the umask, the program's own folder no one else enter.
    const QString folder = QDir(cacheFolder).filePath(QStringLiteral("tavix-tools"));
    if (!DiskDoor::ownPlace(folder, true).isOpen())
        return {};
    return isPrivateFolder(folder) ? folder : QString();
}

QString SingleInstance::sessionSocketPath()
{
    const QString folder = privateFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                                         QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
    if (folder.isEmpty())
        return {};
    return socketPath(folder, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

SingleInstance::SingleInstance(QString socketPath, std::function<bool(const QString&)> isShown, QObject* parent)
    : QObject(parent)
    , socketPath_(std::move(socketPath))
    , isShown_(std::move(isShown))
    , dropped_(std::make_unique<RepeatedErrors>())
{
}

SingleInstance::~SingleInstance()
{
    // The server removes its socket's file when it closes, by the name it was bound at, which
    // leads through the held folder: it goes first.
    delete server_;
}

SingleInstance::Role SingleInstance::start(const StartRequest& request, int waitMs, WhenNone whenNone)
{
    answer_.reset();
    if (socketPath_.isEmpty()) {
        printError(systemLocalizedString("start.noRuntimeFolder"));
        return Role::alone;
    }
    if (!request.encode()) {
        printError(
            systemLocalizedString("start.requestTooLarge").arg(StartRequest::maxFiles).arg(StartRequest::maxPathBytes));
        return Role::alone;
    }
    // The socket's folder, held from here on: the lock and the socket are made in it, never by a
    // name that someone could lead elsewhere meanwhile.
    const QFileInfo socketFile(socketPath_);
    const QString socketName = socketFile.fileName();
    const DiskDoor folder = DiskDoor::ownPlace(socketFile.absolutePath(), false);
    if (!folder.isOpen()) {
        printError(systemLocalizedString("start.noRuntimeFolder"));
        return Role::alone;
    }
    // A running copy is given the whole wait to answer, however often its socket is found busy.
    const QDeadlineTimer deadline(waitMs);
    int pauseMs = firstPauseMs;
    for (;;) {
        const auto remaining = [&] { return int(std::max<qint64>(deadline.remainingTime(), 1)); };
        // Without the lock two starts could both find no running copy and both take the socket. The
        // system lets it go with the process that held it, however that process ends.
        const Descriptor lock(takeLock(folder, QFile::encodeName(socketName) + ".lock", remaining()));
        if (lock.fd() < 0) {
            printError(systemLocalizedString("start.locked").arg(socketPath_ + QStringLiteral(".lock")));
            return Role::alone;
        }
        QLocalSocket socket;
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(std::min(connectWaitMs, remaining()))) {
            ::flock(lock.fd(), LOCK_UN);
            if (!peerIsThisUser(socket)) {
                printError(systemLocalizedString("start.unreachable")
                               .arg(socketPath_, systemLocalizedString("request.notThisUser")));
                return Role::alone;
            }
            answer_ = exchange(socket, request, remaining());
            if (answer_ && answer_->busy) {
                printError(answer_->busyLine(request, false));
                return Role::busy;
            }
            if (answer_)
                return Role::handedOver;
            if (socket.state() != QLocalSocket::UnconnectedState || deadline.hasExpired()) {
                printError(systemLocalizedString("start.noAnswer").arg(socketPath_));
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
            printError(systemLocalizedString("start.unreachable").arg(socketPath_, socket.errorString()));
            return Role::alone;
        }
        if (whenNone == WhenNone::stayAlone)
            return Role::alone;
        return listen(folder, QFile::encodeName(socketName)) ? Role::serving : Role::alone;
    }
}

bool SingleInstance::listen(const DiskDoor& folder, const QByteArray& name)
{
    // The socket is made through the door in the folder it judged; a socket of this user's that a
    // copy which crashed left behind is replaced, anything else at the name stays.
    const int socket = folder.listenSocket(name, SOMAXCONN);
    if (socket < 0) {
        printError(systemLocalizedString("start.socketFailed")
                       .arg(socketPath_, errorReason(errno, TextLookup::systemLanguage)));
        return false;
    }
    folder_ = std::make_unique<DiskDoor>(folder);
    server_ = new QLocalServer(this);
    if (!server_->listen(qintptr(socket))) {
        printError(systemLocalizedString("start.socketFailed").arg(socketPath_, server_->errorString()));
        ::close(socket);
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

std::optional<StartAnswer> SingleInstance::exchange(QLocalSocket& socket, const StartRequest& request, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    socket.write(*request.encode());
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return std::nullopt;
    MessageReader reader(MessageReader::Kind::answer);
    while (reader.state() == MessageReader::State::incomplete) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            return std::nullopt;
        reader.add(socket.read(reader.missing()));
    }
    if (reader.state() != MessageReader::State::whole)
        return std::nullopt;
    return StartAnswer::decode(reader.message(), request);
}

void SingleInstance::accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        const auto drop = [socket] {
            socket->abort();
            socket->deleteLater();
        };
        // A request that is no request of ours, or beyond a limit, or from another user, is told on
        // stderr (a bounded number of times).
        const auto refuse = [this, drop](const QString& why) {
            dropped_->print(systemLocalizedString("request.dropped").arg(socketPath_, why));
            drop();
        };
        if (connections_ >= maxConnections) {
            drop();
            continue;
        }
        if (!peerIsThisUser(*socket)) {
            refuse(systemLocalizedString("request.notThisUser"));
            continue;
        }
        ++connections_;
        connect(socket, &QObject::destroyed, this, [this] { --connections_; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(requestWaitMs, socket, drop);
        auto reader = std::make_shared<MessageReader>(MessageReader::Kind::request);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket, reader, drop, refuse] {
            // A connection carries one request and nothing after it: the answer closes it.
            if (socket->state() != QLocalSocket::ConnectedState)
                return drop();
            switch (reader->add(socket->readAll())) {
            case MessageReader::State::incomplete: return;
            case MessageReader::State::refused: return refuse(reader->why());
            case MessageReader::State::whole: break;
            }
            QString why;
            const auto request = StartRequest::decode(reader->message(), &why);
            if (!request)
                return refuse(why);
            answer(socket, *request);
        });
    }
}

void SingleInstance::answer(QLocalSocket* socket, const StartRequest& request)
{
    const auto items = request.launchItems();
    StartAnswer answer;
    answer.processId = QCoreApplication::applicationPid();
    answer.busy = canTake_ && !canTake_(request);
    if (!answer.busy)
        for (const auto& item : items) {
            using Outcome = StartAnswer::Outcome;
            answer.outcomes.push_back(!item                         ? Outcome::newWindow
                                      : isShown_ && isShown_(*item) ? Outcome::raised
                                                                    : Outcome::opened);
        }
    socket->write(answer.encode());
    socket->flush();
    socket->disconnectFromServer();
    // Whoever hears this opens the windows later, from the program's own event loop.
    if (!answer.busy)
        emit requested(request);
}

} // namespace tavix
