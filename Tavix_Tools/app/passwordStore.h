#pragma once
// The password of the General preferences, kept in the Secret Service of the session (through
// QtKeychain), never in the settings file. Keyring calls are asynchronous: the store reports when
// it knows whether a keyring is there and what it holds, and writes one value at a time, always
// ending with the last one asked for.

#include <QObject>
#include <QString>
#include <optional>

namespace QKeychain {
class Job;
}

namespace tavix {

class PasswordStore : public QObject {
    Q_OBJECT
public:
    // `declined`: a keyring answered but was not opened (the user cancelled its prompt, or it
    // refused access): the password was neither read nor kept, though a keyring is there.
    enum class State { unknown, available, unavailable, declined };

    // The state a keyring's answer (a QKeychain::Error) leaves the store in, where
    // `serviceOnTheBus` says whether the session's Secret Service is there to give it. The library
    // tells a cancelled prompt by no code of its own: the cancel of the prompt that makes a new
    // keyring comes back as OtherError ("... collection/login does not exist"), as does a session
    // without any keyring; only the bus tells the two apart.
    static State stateAfter(int keychainError, bool serviceOnTheBus);
    // Whether the session bus has an owner of the Secret Service's name: a keyring runs there.
    static bool secretServiceOnTheBus();

    // The entry lives under the service name (the application's name by default) and the key
    // "password".
    explicit PasswordStore(QString service = {}, QObject* parent = nullptr);
    ~PasswordStore() override;

    // Reads the stored password; loaded() follows. A keyring that has not answered within the
    // answer limit counts as unavailable (loaded() follows then); should it answer later, its
    // answer still counts and loaded() follows once more.
    void load();
    // Stores a password; an empty one removes the entry. stored() follows once the last value
    // asked for is written. A keyring may answer a write with a prompt (to make or open itself):
    // the caller stores a value the user has finished, never each letter of it.
    void store(const QString& password);

    State state() const { return state_; }
    // Whether the keyring stayed closed to a write (the password typed was not kept), not to the
    // read (nothing was read either).
    bool writeDeclined() const { return writeDeclined_; }
    QString password() const { return password_; }
    bool isBusy() const { return busy_; }
    QString errorText() const { return errorText_; }

signals:
    void loaded();
    void stored(bool ok);
    void stateChanged(tavix::PasswordStore::State state);

private:
    void startWrite(const QString& password);
    QKeychain::Job* writeJob(const QString& password, QObject* parent) const;
    void setState(State s);
    // Takes what a keyring's job (a write, or the read) answered with an error.
    void takeError(const QKeychain::Job& job, bool write);

    QString service_;
    State state_ = State::unknown;
    QString password_;
    QString errorText_;
    bool busy_ = false;
    bool writeDeclined_ = false;
    // How long load() waits for the keyring, in milliseconds.
    static constexpr int answerLimitMs = 4000;
    std::optional<QString> pending_;
};

} // namespace tavix
