#pragma once
// The windows that starts of the program ask for (its own start, and what later starts hand over),
// opened from the program's own event loop. A request read while a dialog runs its loop (a box
// waiting for OK, the question of a quit, a file dialog) waits until that loop has ended, so that no
// box opens inside another and no window appears under a quit that is closing every window. New
// windows open a few a second at most, and no more items wait than the program would open anyway.
// While items wait the program does not quit: a window handed over during a quit cancels the quit.
// What a start refused is told once the windows of its request are open: over the last of them, or
// in a box of its own when none opened. A request that only refuses takes a place like a window, so
// that a full queue answers it "busy" too; of the refusals that wait, only so many are kept, the
// others are counted and told in one line.

#include "app/process_edge/startRequest.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>

class QEventLoopLocker;

namespace tavix {

class DocumentWindow;

class LaunchQueue : public QObject {
    Q_OBJECT
public:
    // The places of the queue: one for each launch item, one for the refusals of a request.
    static constexpr qsizetype maxWaiting = 256;
    // The refusals kept to be told, of every request that waits; the rest are only counted.
    static constexpr qsizetype maxRefusalsWaiting = 100;
    // The least time between two new windows.
    static constexpr int windowIntervalMs = 200;

    explicit LaunchQueue(QObject* parent = nullptr);
    ~LaunchQueue() override;

    // Whether the places the request takes are free.
    bool canTake(const StartRequest& request) const;
    // The launch items of a request to open (StartRequest::launchItems), then its refusals to tell.
    // False, and nothing taken, when the request does not fit.
    bool add(const StartRequest& request);
    qsizetype waiting() const { return qsizetype(waiting_.size()); }

signals:
    // A window of an item came to the front: a new one, or the one that shows the file already;
    // with the activation token of the start that asked for it.
    void shown(DocumentWindow* window, const QString& activationToken);

private:
    // A launch item, or (with `tells` set) the refusals of a request: those kept, and how many
    // more there were.
    struct Item {
        std::optional<QString> file;
        QString activationToken;
        bool tells = false;
        QList<StartRequest::Refusal> refusals;
        qsizetype untold = 0;
    };

    static qsizetype placesOf(const StartRequest& request);
    void step();
    // Tells the refusals of the items at the front of the queue, the counted ones in one line.
    void tellRefusals();

    std::deque<Item> waiting_;
    qsizetype refusalsWaiting_ = 0;
    // The window that came forward last, over which refusals are told.
    QPointer<DocumentWindow> lastShown_;
    QTimer timer_;
    QElapsedTimer sinceWindow_;
    std::unique_ptr<QEventLoopLocker> keepRunning_;
};

} // namespace tavix
