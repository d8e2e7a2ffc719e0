#include "app/passwordStore.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QPointer>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace tavix {

namespace {
const QString kKey = QStringLiteral("password");

// A keyring that answers, even with "no such entry", can keep the password.
bool keyringAnswered(QKeychain::Error e)
{
    return e == QKeychain::NoError || e == QKeychain::EntryNotFound;
}
} // namespace

PasswordStore::State PasswordStore::stateAfter(int keychainError, bool serviceOnTheBus)
{
    const auto error = QKeychain::Error(keychainError);
    if (keyringAnswered(error))
        return State::available;
    // The keyring is there: its prompt was cancelled, or it refused. Saying that there is no
    // keyring would send the user looking for one.
    if (error == QKeychain::AccessDeniedByUser || error == QKeychain::AccessDenied)
        return State::declined;
    // No way to the keyring at all, whatever runs on the bus.
    if (error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented)
        return State::unavailable;
    return serviceOnTheBus ? State::declined : State::unavailable;
}

bool PasswordStore::secretServiceOnTheBus()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    // The name's owner now, not whether the bus could start one: a keyring the bus can start but
    // that did not start has not answered.
    const QDBusReply<bool> owned = bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"));
    return owned.isValid() && owned.value();
}

PasswordStore::PasswordStore(QString service, QObject* parent)
    : QObject(parent)
    , service_(service.isEmpty() ? QCoreApplication::applicationName() : std::move(service))
{
}

PasswordStore::~PasswordStore()
{
    // The pane may close while a value waits for its turn: it is still written, by a job that
    // needs nobody to hear its answer.
    if (pending_)
        writeJob(*pending_, QCoreApplication::instance())->start();
}

QKeychain::Job* PasswordStore::writeJob(const QString& password, QObject* parent) const
{
    QKeychain::Job* job = nullptr;
    if (password.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(service_, parent);
    } else {
        auto* write = new QKeychain::WritePasswordJob(service_, parent);
        write->setTextData(password);
        job = write;
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(kKey);
    return job;
}

void PasswordStore::takeError(const QKeychain::Job& job, bool write)
{
    errorText_ = job.errorString();
    const State after = stateAfter(job.error(), secretServiceOnTheBus());
    writeDeclined_ = write && after == State::declined;
    setState(after);
}

void PasswordStore::setState(State s)
{
    if (state_ == s)
        return;
    state_ = s;
    emit stateChanged(s);
}

void PasswordStore::load()
{
    // The job belongs to the application, not to this store: the keyring answers asynchronously,
    // and a job deleted while its answer is on the way crashes inside the keyring library when
    // the pane is closed quickly. The connection below ends with this store.
    auto* job = new QKeychain::ReadPasswordJob(service_, QCoreApplication::instance());
    job->setAutoDelete(true);
    // Never fall back to a file in the clear.
    job->setInsecureFallback(false);
    job->setKey(kKey);
    // A session bus that has to start a keyring service can keep the job waiting for half a
    // minute; the user is told much sooner that the password cannot be kept.
    auto* limit = new QTimer(this);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, this, [this, limit] {
        limit->deleteLater();
        if (state_ != State::unknown)
            return;
        errorText_ = QStringLiteral("the keyring did not answer");
        setState(State::unavailable);
        emit loaded();
    });
    limit->start(answerLimitMs);
    connect(job, &QKeychain::Job::finished, this, [this, job, limit = QPointer<QTimer>(limit)] {
        if (limit)
            limit->stop();
        if (keyringAnswered(job->error())) {
            password_ = job->error() == QKeychain::NoError ? job->textData() : QString();
            errorText_.clear();
            setState(State::available);
        } else {
            takeError(*job, false);
        }
        emit loaded();
    });
    job->start();
}

void PasswordStore::store(const QString& password)
{
    if (busy_) {
        pending_ = password;
        return;
    }
    startWrite(password);
}

void PasswordStore::startWrite(const QString& password)
{
    busy_ = true;
    // The job belongs to the application, not to this store: a write in progress completes even
    // when the pane that asked for it has closed.
    QKeychain::Job* job = writeJob(password, QCoreApplication::instance());
    connect(job, &QKeychain::Job::finished, this, [this, job, password] {
        const bool ok = keyringAnswered(job->error());
        if (ok) {
            password_ = password;
            setState(State::available);
        } else {
            takeError(*job, true);
        }
        if (pending_) {
            const QString next = *pending_;
            pending_.reset();
            startWrite(next);
            return;
        }
        busy_ = false;
        emit stored(ok);
    });
    job->start();
}

} // namespace tavix
