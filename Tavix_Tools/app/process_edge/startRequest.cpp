/*
 * Encodes and decodes the messages between a start and the running copy, and gathers them off a
 * connection. StartRequest::encode writes tagged, zero-ended fields and wraps them with framed();
 * decode walks them back, checking order, UTF-8 and every limit. StartAnswer does the same for a
 * process id and one outcome byte per launch item, decoded against the request it answers because
 * the item count comes from that request. MessageReader buffers bytes until the frame's announced
 * length is reached, and only then is a decode attempted.
 */
#include "app/process_edge/startRequest.h"

#include "platform/console.h"
#include "platform/localization.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>

namespace tavix {

namespace {

// Only the first four bytes of each magic are used; the terminating zero is never sent.
constexpr char requestMagic[] = "TVX2";
constexpr char answerMagic[] = "TVXA";
// 'B' is none of the Outcome values, so a busy answer cannot be read as a one-item answer.
constexpr char busyByte = 'B';

// The fields of a request, in the order they must come.
enum Tag : char { token = 'T', folder = 'W', refusal = 'R', refusalUk = 'U', file = 'F' };

// Resizing the four magic bytes to headerBytes leaves room for the length in bytes 4 to 7; a
// 10-byte payload gives the magic, then 00 00 00 0A, then the payload.
QByteArray framed(const char* magic, const QByteArray& payload)
{
    QByteArray bytes(magic, 4);
    bytes.resize(StartRequest::headerBytes);
    qToBigEndian<quint32>(quint32(payload.size()), bytes.data() + 4);
    return bytes + payload;
}

const char* magicOf(MessageReader::Kind kind)
{
    return kind == MessageReader::Kind::request ? requestMagic : answerMagic;
}

qsizetype maxPayloadOf(MessageReader::Kind kind)
{
    return kind == MessageReader::Kind::request ? StartRequest::maxPayloadBytes : StartAnswer::maxPayloadBytes;
}

// The caller must have at least headerBytes in `message`.
quint32 announcedLength(QByteArrayView message)
{
    return qFromBigEndian<quint32>(message.data() + 4);
}

// The payload of a whole message of `magic` whose frame agrees with its size; none otherwise.
std::optional<QByteArrayView> payloadOf(QByteArrayView message, const char* magic)
{
    // The length is compared as quint64 so that a message either shorter than announced or with
    // bytes past it gives none.
    if (message.size() < StartRequest::headerBytes || !message.startsWith(QByteArrayView(magic, 4))
        || announcedLength(message) != quint64(message.size() - StartRequest::headerBytes))
        return std::nullopt;
    return message.sliced(StartRequest::headerBytes);
}

// C0 controls, DEL and the C1 range 0x80 to 0x9f.
bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

} // namespace

// Worked cases: no files and no refusals give [none], one new window; refusals but no files give
// an empty list, so the answer carries no outcome; files give one item each, and refusals add
// none.
QList<std::optional<QString>> StartRequest::launchItems() const
{
    QList<std::optional<QString>> items;
    if (files.isEmpty() && refusals.isEmpty())
        items << std::nullopt;
    for (const QString& f : files)
        items << f;
    return items;
}

QString StartRequest::fittedRefusal(const QString& line)
{
    // Room is kept for the ellipsis (three bytes in UTF-8) that marks a line cut short.
    QString fitted;
    // UTF-8 bytes are counted per code point. With maxRefusalBytes 2048, 2045 ASCII characters
    // pass unchanged, while 2046 become 2045 plus the ellipsis, 2048 bytes. Fitting a fitted line
    // gives the same line, which decode's check relies on.
    qsizetype bytes = 0;
    for (const char32_t c : line.toUcs4()) {
        // A replaced control character counts as U+FFFD, three bytes.
        const char32_t shown = isControl(c) ? char32_t(0xfffd) : c;
        const qsizetype size = shown < 0x80 ? 1 : shown < 0x800 ? 2 : shown < 0x10000 ? 3 : 4;
        if (bytes + size > maxRefusalBytes - 3) {
            fitted += QChar(0x2026);
            break;
        }
        bytes += size;
        fitted += QString::fromUcs4(&shown, 1);
    }
    return fitted;
}

StartRequest::Refusal StartRequest::fittedRefusal(const Refusal& refusal)
{
    return {fittedRefusal(refusal.russian), fittedRefusal(refusal.ukrainian)};
}

StartRequest::Refusal StartRequest::Refusal::worded(const std::function<QString()>& word)
{
    Refusal refusal;
    // Every language other than "uk" writes the Russian line, so a later one overwrites an earlier
    // one.
    for (const QString& language : programLanguages())
        (language == QLatin1String("uk") ? refusal.ukrainian : refusal.russian) = wordedInSystemLanguage(language,
                                                                                                         word);
    return refusal;
}

const QString& StartRequest::Refusal::in(const QString& language) const
{
    return language == QLatin1String("uk") ? ukrainian : russian;
}

QString StartRequest::fittedToken(const QByteArray& bytes)
{
    // Empty bytes give an empty token, which encode treats as no token at all.
    if (bytes.size() > maxTokenBytes)
        return {};
    for (const char c : bytes)
        if (c < 0x21 || c > 0x7e)
            return {};
    return QString::fromLatin1(bytes);
}

std::optional<QByteArray> StartRequest::encode() const
{
    // The counts are checked first; every other fault only clears `fits`.
    if (files.size() > maxFiles || refusals.size() > maxRefusals)
        return std::nullopt;
    QByteArray payload;
    bool fits = true;
    // A field holding a zero byte would split in two when decoded, so it does not fit.
    const auto add = [&](char tag, const QString& text, qsizetype limit) {
        const QByteArray bytes = text.toUtf8();
        fits = fits && bytes.size() <= limit && !bytes.contains('\0');
        payload += tag;
        payload += bytes;
        payload += '\0';
    };
    if (!activationToken.isEmpty()) {
        // The Latin-1 round trip fails for any character beyond Latin-1 as well as for
        // non-printable ones.
        fits = fits && fittedToken(activationToken.toLatin1()) == activationToken;
        add(Tag::token, activationToken, maxTokenBytes);
    }
    if (!workingFolder.isEmpty()) {
        fits = fits && workingFolder.startsWith(QLatin1Char('/'));
        add(Tag::folder, workingFolder, maxPathBytes);
    }
    // A refusal must already be fitted and have both lines, else the whole request is not encoded.
    for (const Refusal& refusal : refusals) {
        for (const QString* line : {&refusal.russian, &refusal.ukrainian})
            fits = fits && !line->isEmpty() && fittedRefusal(*line) == *line;
        add(Tag::refusal, refusal.russian, maxRefusalBytes);
        add(Tag::refusalUk, refusal.ukrainian, maxRefusalBytes);
    }
    for (const QString& f : files) {
        fits = fits && f.startsWith(QLatin1Char('/'));
        add(Tag::file, f, maxPathBytes);
    }
    // All fields have been appended even on a fault; one fault discards the whole message.
    if (!fits)
        return std::nullopt;
    return framed(requestMagic, payload);
}

std::optional<StartRequest> StartRequest::decode(QByteArrayView message, QString* why)
{
    // The reason, its numbers in the order of the text's places: each fault is named for what it
    // is, so that whoever reads the console learns what was wrong with the request.
    const auto refuse = [why](const char* key, auto... numbers) -> std::optional<StartRequest> {
        // Each number fills the lowest remaining %n in turn, in the order given.
        if (why) {
            *why = systemLocalizedString(key);
            ((*why = why->arg(numbers)), ...);
        }
        return std::nullopt;
    };
    // Checked apart from the length so that the console says which fault it was.
    if (message.size() < headerBytes || !message.startsWith(QByteArrayView(requestMagic, 4)))
        return refuse(textKey("request.malformed"));
    const auto payload = payloadOf(message, requestMagic);
    if (!payload)
        return refuse(textKey("request.lengthMismatch"));
    // A frame can agree with its size and still exceed the limit, since decode takes any message.
    if (payload->size() > maxPayloadBytes)
        return refuse(textKey("request.tooLong"), payload->size(), maxPayloadBytes);
    // With a zero at the end, indexOf below always finds one, so `end` is never -1.
    if (!payload->isEmpty() && !payload->endsWith('\0'))
        return refuse(textKey("request.cutShort"));
    StartRequest request;
    char last = 0;
    qsizetype from = 0;
    while (from < payload->size()) {
        const qsizetype end = payload->indexOf('\0', from);
        const QByteArrayView field = payload->sliced(from, end - from);
        from = end + 1;
        // Two zeros in a row make an empty field.
        if (field.isEmpty())
            return refuse(textKey("request.emptyField"));
        const char tag = field.front();
        const QByteArrayView text = field.sliced(1);
        // The Ukrainian line of a refusal right after its Russian one; each other kind of field
        // once at most, or in a run of its own, in the order of the format.
        if ((last == Tag::refusal && tag != Tag::refusalUk) || (tag == Tag::refusalUk && last != Tag::refusal))
            return refuse(textKey("request.refusalUnpaired"));
        if (tag != Tag::token && tag != Tag::folder && tag != Tag::refusal && tag != Tag::refusalUk && tag != Tag::file)
            return refuse(textKey("request.unknownField"));
        // A token is allowed only first, a folder only first or after the token, and a refusal
        // anywhere before the first file. A second token or folder fails here, and so does a
        // refusal after a file: "T W F R" is refused at R.
        const bool inOrder = (tag == Tag::token && last == 0)
                             || (tag == Tag::folder && (last == 0 || last == Tag::token))
                             || (tag == Tag::refusal && last != Tag::file) || tag == Tag::refusalUk || tag == Tag::file;
        if (!inOrder)
            return refuse(textKey("request.fieldOrder"));
        // A tag with no text after it.
        if (text.isEmpty())
            return refuse(textKey("request.emptyField"));
        last = tag;
        // A token is judged on its bytes: printable ASCII, which is UTF-8 as well.
        if (tag == Tag::token) {
            const QString token = QString::fromLatin1(text);
            // This refuses anything outside printable ASCII, space included, and anything over
            // maxTokenBytes.
            if (fittedToken(text.toByteArray()) != token)
                return refuse(textKey("request.badToken"), maxTokenBytes);
            request.activationToken = token;
            continue;
        }
        const bool isRefusal = tag == Tag::refusal || tag == Tag::refusalUk;
        // A fresh decoder per field means a broken sequence is judged within its own field only.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(text);
        if (utf8.hasError())
            return refuse(isRefusal ? textKey("request.refusalNotUtf8") : textKey("request.notUtf8"));
        if (isRefusal) {
            // Only the Russian line counts; its Ukrainian line completes the same pair.
            if (tag == Tag::refusal && request.refusals.size() == maxRefusals)
                return refuse(textKey("request.tooManyRefusals"), maxRefusals);
            if (text.size() > maxRefusalBytes)
                return refuse(textKey("request.refusalTooLong"), maxRefusalBytes);
            const QList<uint> characters = decoded.toUcs4();
            if (std::any_of(characters.begin(), characters.end(), [](uint c) { return isControl(c); }))
                return refuse(textKey("request.refusalControl"));
            // A start cuts a longer line and marks the cut with an ellipsis.
            if (fittedRefusal(decoded) != decoded)
                return refuse(textKey("request.refusalNotCut"), maxRefusalBytes - 3);
            if (tag == Tag::refusal)
                request.refusals.push_back({decoded, {}});
            else
                request.refusals.back().ukrainian = decoded;
            continue;
        }
        // The 65th 'F' field is refused, as maxFiles is 64.
        if (tag == Tag::file && request.files.size() == maxFiles)
            return refuse(textKey("request.tooManyFiles"), maxFiles);
        if (text.size() > maxPathBytes)
            return refuse(textKey("request.pathTooLong"), maxPathBytes);
        // Only a path rooted at "/" names the same file in every process of the user; a Qt
        // resource path (":/...") or anything before the slash does not.
        if (!text.startsWith('/'))
            return refuse(textKey("request.notAbsolute"));
        // A second 'W' never gets here, because the order check refuses it.
        if (tag == Tag::file)
            request.files << decoded;
        else
            request.workingFolder = decoded;
    }
    // A refusal without its Ukrainian line is cut short.
    if (last == Tag::refusal)
        return refuse(textKey("request.refusalUnpaired"));
    return request;
}

QString StartAnswer::busyLine(const StartRequest& request, bool inBox) const
{
    // With no files the line gives only the process id. With one file it names it. With three it
    // names the first and counts 2 others.
    const QString pid = QString::number(processId);
    if (request.files.isEmpty())
        return systemLocalizedString("start.busy").arg(pid);
    const QString name = QFileInfo(request.files.constFirst()).fileName();
    const QString shown = inBox ? isolatedText(name) : name;
    if (request.files.size() == 1)
        return systemLocalizedString("start.busyFile").arg(shown, pid);
    return systemLocalizedString("start.busyFiles", request.files.size() - 1).arg(shown, pid);
}

QByteArray StartAnswer::encode() const
{
    // Eight bytes for the process id, big-endian, then the busy byte or the outcomes.
    QByteArray payload(8, '\0');
    qToBigEndian<qint64>(processId, payload.data());
    if (busy)
        payload += busyByte;
    for (const auto outcome : outcomes)
        payload += char(outcome);
    return framed(answerMagic, payload);
}

std::optional<StartAnswer> StartAnswer::decode(QByteArrayView message, const StartRequest& request)
{
    const auto payload = payloadOf(message, answerMagic);
    if (!payload || payload->size() < 8)
        return std::nullopt;
    StartAnswer answer;
    answer.processId = qFromBigEndian<qint64>(payload->data());
    const QByteArrayView rest = payload->sliced(8);
    // A busy answer is taken whatever the request's item count.
    if (rest.size() == 1 && rest.front() == busyByte) {
        answer.busy = true;
        return answer;
    }
    const auto items = request.launchItems();
    // A request with two files needs exactly two outcome bytes. One with only refusals needs none.
    if (rest.size() != items.size())
        return std::nullopt;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const auto outcome = Outcome(rest[i]);
        // A file may only be opened or raised, and a new-window item only gets 'N'.
        const bool fits = items[i] ? outcome == Outcome::opened || outcome == Outcome::raised
                                   : outcome == Outcome::newWindow;
        if (!fits)
            return std::nullopt;
        answer.outcomes.push_back(outcome);
    }
    return answer;
}

MessageReader::MessageReader(Kind kind)
    : kind_(kind)
{
}

qsizetype MessageReader::missing() const
{
    if (state_ != State::incomplete)
        return 0;
    if (bytes_.size() < StartRequest::headerBytes)
        return StartRequest::headerBytes - bytes_.size();
    // Three bytes held give 5; a header announcing 10 with 12 bytes held gives 6.
    return StartRequest::headerBytes + qsizetype(announcedLength(bytes_)) - bytes_.size();
}

MessageReader::State MessageReader::add(QByteArrayView bytes)
{
    const auto refuse = [this](const QString& why) {
        why_ = why;
        bytes_.clear();
        return state_ = State::refused;
    };
    // An empty add after a whole message is allowed.
    if (state_ == State::whole && !bytes.isEmpty())
        return refuse(systemLocalizedString("request.trailingBytes"));
    if (state_ == State::refused)
        return state_;
    // Never more is kept than the frame still wants: the header first, then what it announced.
    while (!bytes.isEmpty()) {
        // `take` stops at the header first, so the header checks below run once, before any
        // payload is buffered.
        const qsizetype take = std::min(bytes.size(), missing());
        bytes_.append(bytes.first(take));
        bytes = bytes.sliced(take);
        if (bytes_.size() == StartRequest::headerBytes) {
            if (!bytes_.startsWith(QByteArrayView(magicOf(kind_), 4)))
                return refuse(systemLocalizedString("request.malformed"));
            const quint32 length = announcedLength(bytes_);
            // The limit is enforced at the header, so at most headerBytes plus the kind's limit is
            // ever held.
            if (length > quint32(maxPayloadOf(kind_)))
                return refuse(systemLocalizedString("request.tooLong").arg(length).arg(maxPayloadOf(kind_)));
        }
        // A payload of length zero is whole as soon as its header arrives.
        if (bytes_.size() >= StartRequest::headerBytes && missing() == 0) {
            state_ = State::whole;
            // A connection carries one message and nothing after it.
            if (!bytes.isEmpty())
                return refuse(systemLocalizedString("request.trailingBytes"));
        }
    }
    return state_;
}

} // namespace tavix
