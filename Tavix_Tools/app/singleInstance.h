#pragma once
// One running program per user session and settings folder. The desktop starts the program once
// per double-clicked file; a start while another copy runs hands its files (or its wish for a new
// window) to the running copy through a local socket in the user's runtime folder and ends, so a
// file is never open in two processes that would save over each other.
//
// The socket's name depends on the user and on the settings folder, so that test runs with
// private folders never reach each other or the user's own copy. Starts are serialised by a lock
// file beside the socket: whoever holds it either reaches the running copy or, finding none, takes
// the socket over (a socket file left by a crashed copy is removed first).
//
// A request (startRequest.h) is one message on its own connection. The starting process has
// checked every file itself and sends canonical paths of regular files it can read. The running
// copy answers before it opens anything (a message box about an unreadable file would keep the
// starting copy waiting): "TVXA", the length of the rest, its process id as a 64-bit big-endian
// number, then one byte per path saying what it does with it (one byte for a new window). Anything
// else on the socket, or a request beyond a limit, is dropped without an answer, with one line on
// stderr.
//
// A start that finds the socket busy (its connection closed unanswered, as when other peers hold
// every place) tries again, with pauses, for as long as it would wait for an answer; a running copy
// that has not answered in that time is taken to be hung: the start says so on stderr and opens
// its files itself, without taking the socket.

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QLocalServer;
class QLocalSocket;

namespace tavix {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // What the running copy does with one item of a request.
    enum class Outcome : char {
        newWindow = 'N', // a request without files: a new document window
        opened = 'O',    // the file is read into a window of its own (or the user is told why not)
        raised = 'R',    // a window already shows the file: it comes to the front
    };
    struct Answer {
        qint64 processId = 0;
        std::vector<Outcome> outcomes;
    };

    // How a start ended up.
    enum class Role {
        serving,    // this process is the session's copy and takes the requests of later starts
        handedOver, // the running copy took the files; this process has nothing more to do
        alone,      // neither: this process runs on its own (the reason went to stderr)
    };

    // The socket of this user's copy for this settings folder, in this runtime folder.
    static QString socketPath(const QString& runtimeFolder, const QString& settingsFolder);
    // The same for the session this process runs in (XDG_RUNTIME_DIR, XDG_CONFIG_HOME).
    static QString sessionSocketPath();

    // `isShown` tells whether a window of this process shows a file: the answer to a request says
    // so before the files are handed on by requested().
    SingleInstance(QString socketPath, std::function<bool(const QString& path)> isShown, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Hands the absolute paths (none: a new window) to the running copy, or becomes the running
    // copy when there is none. The answer of the running copy is kept for answer(). `waitMs` is
    // how long a running copy is given to answer.
    Role start(const QStringList& files, int waitMs = defaultAnswerWaitMs);
    static constexpr int defaultAnswerWaitMs = 10000;
    const std::optional<Answer>& answer() const { return answer_; }

    // Whether a request of this many items can be taken now; a copy that cannot take more drops
    // the request unanswered. None means always.
    void setCapacity(std::function<bool(qsizetype items)> canTake) { canTake_ = std::move(canTake); }

signals:
    // A later start's files (none: a new window), once its answer is on its way. Nothing may be
    // opened from here: this runs in whichever event loop read the request, a dialog's as well.
    void requested(const QStringList& files);

private:
    bool listen();
    std::optional<Answer> exchange(QLocalSocket& socket, const QByteArray& request, qsizetype paths, int waitMs);
    void accept();

    QString socketPath_;
    std::function<bool(const QString&)> isShown_;
    std::function<bool(qsizetype)> canTake_;
    QLocalServer* server_ = nullptr;
    int connections_ = 0;
    std::optional<Answer> answer_;
};

} // namespace tavix
