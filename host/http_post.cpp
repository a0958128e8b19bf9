#include "host/http_post.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <algorithm>

namespace quorvel::host {
namespace {

constexpr qint64 longest_answer = 1 << 20;
constexpr int first_redirect_status = 300;
constexpr int first_error_status = 400;

/// A body that cannot be rewound. Given any other, Qt posts again when the server closes the connection
/// without answering, which would double a bet.
class OneWayBody : public QIODevice {
public:
    OneWayBody(QByteArray bytes, QObject* parent) : QIODevice(parent), unread_(std::move(bytes)) {
        QIODevice::open(ReadOnly);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return unread_.size() + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* into, qint64 room) override {
        if (unread_.isEmpty()) return -1;
        const qint64 count = std::min<qint64>(room, unread_.size());
        std::copy_n(unread_.constData(), count, into);
        unread_.remove(0, count);
        return count;
    }
    qint64 writeData(const char* /*bytes*/, qint64 /*count*/) override { return -1; }

    QByteArray unread_;
};

QNetworkRequest request_for(const HttpPost& post) {
    QNetworkRequest request(post.url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setHeader(QNetworkRequest::ContentLengthHeader, post.form.size());
    request.setRawHeader("Connection", "close");
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

// Qt also counts a status such as 500 as an error; its codes for a failed transport are the lower ones.
bool arrived_whole(const QNetworkReply& reply, int status) {
    if (status >= first_error_status) return reply.error() >= QNetworkReply::ContentAccessDenied;
    return reply.error() == QNetworkReply::NoError;
}

HttpOutcome outcome_of(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= first_redirect_status && status < first_error_status && reply.hasRawHeader("Location")) {
        return {HttpOutcome::Kind::security_error};
    }
    if (!reply.isOpen() || !arrived_whole(reply, status) || reply.bytesAvailable() > longest_answer) {
        return {HttpOutcome::Kind::network_error};
    }
    return {HttpOutcome::Kind::answer, reply.readAll().toStdString()};
}

}  // namespace

void post_once(const HttpPost& post, QObject& owner, std::function<void(const HttpOutcome&)> on_outcome) {
    // A shared manager would reuse stale connections, and queue a bet behind requests that hang.
    auto* manager = new QNetworkAccessManager(&owner);
    manager->setProxy(post.proxy);
    QNetworkReply* reply = manager->post(request_for(post), new OneWayBody(post.form, manager));

    QTimer::singleShot(post.time_limit, Qt::PreciseTimer, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        if (reply->bytesAvailable() > longest_answer) reply->abort();
    });
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [manager, reply, on_outcome = std::move(on_outcome)] {
            manager->deleteLater();
            on_outcome(outcome_of(*reply));
        },
        Qt::SingleShotConnection);
}

}  // namespace quorvel::host
