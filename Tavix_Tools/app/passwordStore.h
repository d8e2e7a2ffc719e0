#pragma once
// The password of the General preferences, kept in the Secret Service of the session (through
// QtKeychain), never in the settings file. Keyring calls are asynchronous: the store reports when
// it knows whether a keyring is there and what it holds, and writes one value at a time, always
// ending with the last one asked for.

#include <QObject>
#include <QString>
#include <optional>

namespace tavix {

class PasswordStore : public QObject {
    Q_OBJECT
public:
    enum class State { unknown, available, unavailable };

    // The entry lives under the service name (the application's name by default) and the key
    // "password".
    explicit PasswordStore(QString service = {}, QObject* parent = nullptr);

    // Reads the stored password; loaded() follows.
    void load();
    // Stores a password; an empty one removes the entry. stored() follows once the last value
    // asked for is written.
    void store(const QString& password);

    State state() const { return state_; }
    QString password() const { return password_; }
    bool isBusy() const { return busy_; }
    QString errorText() const { return errorText_; }

signals:
    void loaded();
    void stored(bool ok);
    void stateChanged(tavix::PasswordStore::State state);

private:
    void startWrite(const QString& password);
    void setState(State s);

    QString service_;
    State state_ = State::unknown;
    QString password_;
    QString errorText_;
    bool busy_ = false;
    std::optional<QString> pending_;
};

} // namespace tavix
