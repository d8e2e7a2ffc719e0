#pragma once
// The messages between a start and the running copy, whole: each is a frame of four magic bytes and
// the length of the rest as a 32-bit big-endian number, then the payload. Every byte that comes
// off the socket is read here, and nowhere else, because the running copy reads such messages from
// any program of the user and takes nothing on trust; the fuzz target feeds this codec whole
// messages, the length an outside peer announces included.
//
// A request ("TVX2") is a list of fields, each one tag byte, UTF-8 text and a zero byte, in this
// order: the desktop's activation token ('T', at most one), the start's working folder ('W', at
// most one, for the record), what the start refused (one line each: 'R' in Russian, then at once
// 'U' in Ukrainian), the files to open ('F').
// A path begins with "/" (checked on the bytes as sent: no other form counts as absolute) and is at
// most maxPathBytes long; a request names at most maxFiles files.
//
// The answer ("TVXA") is the running copy's process id as a 64-bit big-endian number, then either
// one byte per launch item saying what the copy does with it, or the single byte 'B': the copy is
// busy (its queue is full) and takes nothing of this request.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace tavix {

struct StartRequest {
    // A line of what the start refused, worded in each language the program speaks: the running
    // copy shows it in the language of its own box (its system's), so that the box, its line of
    // how many more there are and its buttons speak one language whatever the start's system spoke.
    struct Refusal {
        QString russian;
        QString ukrainian;
        // The line in `language`; Russian for any language but Ukrainian, as the texts are.
        const QString& in(const QString& language) const;
        // The line `word` gives in each language, as it words the texts of the system's language.
        static Refusal worded(const std::function<QString()>& word);
        bool operator==(const Refusal&) const = default;
    };

    // Canonical paths of regular files the start could open.
    QStringList files;
    // What the start refused: the running copy shows them.
    QList<Refusal> refusals;
    // The desktop's token for bringing a window of this start forward (XDG_ACTIVATION_TOKEN or
    // DESKTOP_STARTUP_ID); empty when there is none.
    QString activationToken;
    // The folder the start ran in; empty when the start could not name it.
    QString workingFolder;

    // The protocol's limits. No more files than a person opens at once, each path no longer than
    // the system's own limit, one refusal for each file and one for the files beyond the limit.
    static constexpr qsizetype maxFiles = 64;
    static constexpr qsizetype maxPathBytes = 4096;
    static constexpr qsizetype maxRefusals = maxFiles + 1;
    static constexpr qsizetype maxRefusalBytes = 2048;
    static constexpr qsizetype maxTokenBytes = 512;
    static constexpr qsizetype headerBytes = 8;
    static constexpr qsizetype maxPayloadBytes = (1 + maxTokenBytes + 1) + (1 + maxPathBytes + 1)
                                                 + maxRefusals * 2 * (1 + maxRefusalBytes + 1)
                                                 + maxFiles * (1 + maxPathBytes + 1);

    // What the running copy opens for this request, one item each: a file, or none for a new
    // window. A start that names no file and refused nothing asks for one new window; one that
    // refused every file it named asks only that its refusals be shown.
    QList<std::optional<QString>> launchItems() const;

    // A refusal as it may travel: control characters replaced, cut to the limit.
    static QString fittedRefusal(const QString& line);
    // Both lines of a refusal so.
    static Refusal fittedRefusal(const Refusal& refusal);
    // A token as it may travel: printable ASCII within the limit, else none.
    static QString fittedToken(const QByteArray& token);

    // The whole message; none when something is beyond a limit.
    std::optional<QByteArray> encode() const;
    // A whole message (frame included) checked field by field; none for one that is no request,
    // with its fault named in the system's language (an error message of the console) in `why`.
    static std::optional<StartRequest> decode(QByteArrayView message, QString* why = nullptr);
};

struct StartAnswer {
    // What the running copy does with one launch item.
    enum class Outcome : char {
        newWindow = 'N', // a new document window
        opened = 'O',    // the file is read into a window of its own (or the user is told why not)
        raised = 'R',    // a window already shows the file: it comes to the front
    };
    qint64 processId = 0;
    // The copy's queue is full: it took nothing, and `outcomes` is empty.
    bool busy = false;
    std::vector<Outcome> outcomes;

    static constexpr qsizetype maxPayloadBytes = 8 + StartRequest::maxFiles;

    // What a start answered busy tells, in the system's language: that the running copy takes
    // nothing now, naming the first file of `request` it does not open and counting the others.
    // For a box (`inBox`) the file's name is set apart from the sentence.
    QString busyLine(const StartRequest& request, bool inBox) const;

    QByteArray encode() const;
    // A whole answer to `request`: an outcome for each of its launch items, or busy.
    static std::optional<StartAnswer> decode(QByteArrayView message, const StartRequest& request);
};

// Gathers one message of a kind from the bytes as they come off a connection: it knows from the
// frame how many bytes make the message, and refuses another magic, a length beyond the kind's
// limit, or bytes beyond the announced length, before it has buffered more than the limit.
class MessageReader {
public:
    enum class Kind { request, answer };
    enum class State { incomplete, whole, refused };

    explicit MessageReader(Kind kind);

    State add(QByteArrayView bytes);
    State state() const { return state_; }
    // How many more bytes the message needs (at least the rest of the frame).
    qsizetype missing() const;
    // The whole message, frame included, once state() is whole.
    const QByteArray& message() const { return bytes_; }
    // Why it was refused, in the system's language.
    const QString& why() const { return why_; }

private:
    Kind kind_;
    State state_ = State::incomplete;
    QByteArray bytes_;
    QString why_;
};

} // namespace tavix
