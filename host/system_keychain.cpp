/*
 * Keeps one remembered password in the desktop's keychain. Each call starts a QtKeychain job and
 * returns without waiting for it.
 */
#include "host/system_keychain.h"

#include <qt6keychain/keychain.h>

namespace quorvel::host {
namespace {

template <class Job>
Job* new_job(QObject& parent) {
    // A job deletes itself once it has finished; the parent takes care of those that never do.
    auto* job = new Job("Quorvel", &parent);
    job->setKey("remembered password");
    // Without a keychain the job fails, rather than store the password as plain text.
    job->setInsecureFallback(false);
    return job;
}

}  // namespace

void SystemKeychain::read(std::function<void(const std::string&)> on_secret) {
    auto* job = new_job<QKeychain::ReadPasswordJob>(jobs_);
    QObject::connect(job, &QKeychain::Job::finished, &jobs_, [this, job, on_secret = std::move(on_secret)] {
        // On failure, a missing entry included, `on_secret` is not called.
        if (job->error() == QKeychain::NoError) {
            pump_.deliver([&] { on_secret(job->textData().toStdString()); });
        }
    });
    job->start();
}

void SystemKeychain::write(const std::string& secret) {
    auto* job = new_job<QKeychain::WritePasswordJob>(jobs_);
    job->setTextData(QString::fromStdString(secret));
    job->start();
}

void SystemKeychain::erase() {
    new_job<QKeychain::DeletePasswordJob>(jobs_)->start();
}

}  // namespace quorvel::host
