#include "support/HttpGet.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>

namespace vorlan {

namespace {
constexpr int kMostRedirections = 10;

// One request, its redirection not followed: the status code, the address it points on to, and
// the body read so far.
struct Answer {
    HttpGetResult::Status status = HttpGetResult::Status::Failed;
    int code = 0;
    QUrl location;
    QByteArray body;
};

Answer GetOnce(QNetworkAccessManager& http, const QUrl& url, std::chrono::milliseconds timeout,
               qsizetype maxBytes) {
    QNetworkRequest request(url);
    request.setTransferTimeout(int(timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    std::unique_ptr<QNetworkReply> reply(http.get(request));
    QNetworkReply* const r = reply.get();
    Answer answer;
    bool tooLarge = false;
    // The abort waits for the event loop: the network layer does not expect one from inside the
    // reply's own signals.
    const auto stop = [&] {
        if (!tooLarge)
            QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection);
        tooLarge = true;
    };
    QObject::connect(r, &QNetworkReply::metaDataChanged, r, [&] {
        if (r->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maxBytes)
            stop();
    });
    QObject::connect(r, &QNetworkReply::readyRead, r, [&] {
        if (tooLarge)
            return;
        answer.body += r->read(maxBytes + 1 - answer.body.size());
        if (answer.body.size() > maxBytes)
            stop();
    });
    QEventLoop loop;
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!r->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the application quits; a reply cut short then is no download.
    if (!r->isFinished()) {
        r->abort();
        return {};
    }
    if (tooLarge)
        return {HttpGetResult::Status::TooLarge, 0, {}, {}};
    answer.code = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (answer.code >= 300 && answer.code <= 399)
        answer.location = url.resolved(r->header(QNetworkRequest::LocationHeader).toUrl());
    if (r->error() != QNetworkReply::NoError || answer.code < 200 || answer.code > 299)
        return answer;
    answer.body += r->readAll();
    answer.status =
        answer.body.size() > maxBytes ? HttpGetResult::Status::TooLarge : HttpGetResult::Status::Ok;
    return answer;
}
} // namespace

HttpGetResult HttpGet(const QUrl& url, std::chrono::milliseconds timeout, qsizetype maxBytes) {
    QNetworkAccessManager http;
    QUrl address = url;
    for (int redirections = 0;; ++redirections) {
        Answer answer = GetOnce(http, address, timeout, maxBytes);
        // Only a whole answer brings its body.
        if (!answer.location.isValid() || answer.location.isEmpty())
            return {
                answer.status, answer.status == HttpGetResult::Status::Ok ? answer.body : QByteArray(), {}};
        if (answer.location.scheme().compare(url.scheme(), Qt::CaseInsensitive) != 0)
            return {HttpGetResult::Status::RedirectRefused, {}, answer.location};
        if (redirections == kMostRedirections)
            return {};
        address = answer.location;
    }
}

} // namespace vorlan
