#include "app/passwordStore.h"

#include <QCoreApplication>
#include <qt6keychain/keychain.h>

namespace tavix {

namespace {
const QString kKey = QStringLiteral("password");

// A keyring that answers, even with "no such entry", can keep the password; every other error
// means there is none to keep it in.
bool keyringAnswered(QKeychain::Error e)
{
    return e == QKeychain::NoError || e == QKeychain::EntryNotFound;
}
} // namespace

PasswordStore::PasswordStore(QString service, QObject* parent)
    : QObject(parent)
    , service_(service.isEmpty() ? QCoreApplication::applicationName() : std::move(service))
{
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
    auto* job = new QKeychain::ReadPasswordJob(service_, this);
    job->setAutoDelete(true);
    // Never fall back to a file in the clear.
    job->setInsecureFallback(false);
    job->setKey(kKey);
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        if (keyringAnswered(job->error())) {
            password_ = job->error() == QKeychain::NoError ? job->textData() : QString();
            errorText_.clear();
            setState(State::available);
        } else {
            errorText_ = job->errorString();
            setState(State::unavailable);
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
    QKeychain::Job* job = nullptr;
    if (password.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(service_, this);
    } else {
        auto* write = new QKeychain::WritePasswordJob(service_, this);
        write->setTextData(password);
        job = write;
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(kKey);
    connect(job, &QKeychain::Job::finished, this, [this, job, password] {
        const bool ok = keyringAnswered(job->error());
        if (ok) {
            password_ = password;
            setState(State::available);
        } else {
            errorText_ = job->errorString();
            setState(State::unavailable);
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
