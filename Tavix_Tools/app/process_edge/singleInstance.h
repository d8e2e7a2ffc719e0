#pragma once
// One running program per user session and settings folder. The desktop starts the program once
// per double-clicked file; a start while another copy runs hands its request (its files or its
// wish for a new window, what it refused, its activation token) to the running copy through a
// local socket and ends, so that a file is not opened by two processes of the program at once.
//
// The socket lives in a folder only the user can enter: the session's runtime folder when it is
// the user's own with mode 0700, else a folder of the program's own in the user's cache folder,
// made with mode 0700 and checked likewise. Its name depends on the user and on the settings
// folder, so that test runs with private folders never reach each other or the user's own copy.
// Each end checks that the other is a process of the same user. Starts are serialised by a lock
// file beside the socket: whoever holds it either reaches the running copy or, finding none, takes
// the socket over (a socket file left by a crashed copy is removed first).
//
// A request is one message (startRequest.h) on its own connection. The running copy answers before
// it opens anything (a message box about an unreadable file would keep the starting copy waiting):
// what it does with each launch item, or "busy" when its queue cannot take them, which the start
// reports as a refusal. Anything else on the socket, or a request beyond a limit, is dropped without
// an answer and told on stderr, a bounded number of times however often a peer repeats it.
//
// A start that finds every place on the socket taken (its connection closed unanswered) tries
// again, with pauses, for as long as it would wait for an answer; a running copy that has not
// answered in that time is taken to be hung: the start says so on stderr and opens its files
// itself, without taking the socket.

#include "app/process_edge/startRequest.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace tavix {

class DiskDoor;
class RepeatedErrors;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // How a start ended up.
    enum class Role {
        serving,    // this process is the session's copy and takes the requests of later starts
        handedOver, // the running copy took the request; this process has nothing more to do
        busy,       // the running copy runs but can take nothing now (the reason went to stderr)
        alone,      // no copy was reached: this process runs on its own (the reason went to stderr)
    };
    // Whether a start that finds no running copy becomes it.
    enum class WhenNone { serve, stayAlone };

    // The socket of this user's copy for this settings folder, in this runtime folder.
    static QString socketPath(const QString& runtimeFolder, const QString& settingsFolder);
    // The folder for the socket: `runtimeFolder` when it is a folder of this user's that nobody
    // else may enter, else `<cacheFolder>/tavix-tools`, made and checked likewise; empty
    // when neither is.
    static QString privateFolder(const QString& runtimeFolder, const QString& cacheFolder);
    // The socket for the session this process runs in (XDG_RUNTIME_DIR, XDG_CACHE_HOME or the
    // home folder's .cache, XDG_CONFIG_HOME); empty when there is no private folder for it.
    static QString sessionSocketPath();

    // `isShown` tells whether a window of this process shows a file: the answer to a request says
    // so before the request is handed on by requested().
    SingleInstance(QString socketPath, std::function<bool(const QString& path)> isShown, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Hands the request to the running copy, or becomes the running copy when there is none (as
    // `whenNone` says). The answer of the running copy is kept for answer(). `waitMs` is how long
    // a running copy is given to answer.
    Role start(const StartRequest& request, int waitMs = defaultAnswerWaitMs, WhenNone whenNone = WhenNone::serve);
    static constexpr int defaultAnswerWaitMs = 10000;
    const std::optional<StartAnswer>& answer() const { return answer_; }

    // Whether a request can be taken now (one that only refuses as well); a copy that cannot take
    // it answers "busy". None means always.
    void setCapacity(std::function<bool(const StartRequest& request)> canTake) { canTake_ = std::move(canTake); }

signals:
    // A later start's request, once its answer is on its way. Nothing may be opened from here:
    // this runs in whichever event loop read the request, a dialog's as well.
    void requested(const tavix::StartRequest& request);

private:
    bool listen(const DiskDoor& folder, const QByteArray& name);
    std::optional<StartAnswer> exchange(QLocalSocket& socket, const StartRequest& request, int waitMs);
    void accept();
    void answer(QLocalSocket* socket, const StartRequest& request);

    QString socketPath_;
    std::function<bool(const QString&)> isShown_;
    std::function<bool(const StartRequest&)> canTake_;
    QLocalServer* server_ = nullptr;
    // The folder the socket was made in, held while the server listens.
    std::unique_ptr<DiskDoor> folder_;
    int connections_ = 0;
    std::optional<StartAnswer> answer_;
    std::unique_ptr<RepeatedErrors> dropped_;
};

} // namespace tavix
