#include "app/CredentialStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <qt6keychain/keychain.h>

namespace vorlan::CredentialStore {

namespace {

const QString kService = QStringLiteral("Vorlan");
// Long enough for the user to answer the store's own unlock prompt.
constexpr int kPatienceMs = 60'000;
// QtKeychain runs its jobs one after another: after one that never ends, none would start.
bool gaveUp = false;

// Starts the job and waits for it; the job's error, or OtherError when it did not end in time.
// onFinished reads the result while the job is still alive.
QKeychain::Error Run(QKeychain::Job* job, const std::function<void(QKeychain::Job*)>& onFinished = {}) {
    if (gaveUp || !QCoreApplication::instance()) {
        delete job;
        return QKeychain::NoBackendAvailable;
    }
    // Never the plain-text file QtKeychain can fall back to.
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    QEventLoop loop;
    QTimer patience;
    patience.setSingleShot(true);
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    // Both connections end with the loop, so a job that ends late finds nobody waiting and deletes
    // itself.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        finished = true;
        error = done->error();
        if (onFinished)
            onFinished(done);
        loop.quit();
    });
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    job->start();
    patience.start(kPatienceMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished)
        gaveUp = true;
    return error;
}

} // namespace

bool Available() {
    // A key that is never written: the store answers "not found" when it is there.
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(QStringLiteral("Vorlan: is there a store"));
    const QKeychain::Error error = Run(job);
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

Lookup Read(const QString& key, QString& password) {
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(key);
    QString read;
    const QKeychain::Error error = Run(job, [&](QKeychain::Job* done) {
        read = static_cast<QKeychain::ReadPasswordJob*>(done)->textData();
    });
    if (error == QKeychain::EntryNotFound)
        return Lookup::Missing;
    if (error != QKeychain::NoError)
        return Lookup::Failed;
    password = read;
    return Lookup::Found;
}

bool Write(const QString& key, const QString& password) {
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(key);
    job->setTextData(password);
    return Run(job) == QKeychain::NoError;
}

bool Remove(const QString& key) {
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(key);
    const QKeychain::Error error = Run(job);
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

} // namespace vorlan::CredentialStore
