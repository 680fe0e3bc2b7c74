#include "support/HttpGet.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>

namespace vorlan {

namespace {
constexpr int kMostRedirections = 10;
} // namespace

HttpGetResult HttpGet(const QUrl& url, std::chrono::milliseconds timeout, qsizetype maxBytes) {
    QNetworkAccessManager http;
    QNetworkRequest request(url);
    request.setTransferTimeout(int(timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    std::unique_ptr<QNetworkReply> reply(http.get(request));
    QNetworkReply* const r = reply.get();
    HttpGetResult result;
    QEventLoop loop;
    bool stopped = false;
    const auto stop = [&](HttpGetResult::Status status) {
        result.status = status;
        stopped = true;
        r->abort();
    };
    int redirections = 0;
    QObject::connect(r, &QNetworkReply::redirected, r, [&](const QUrl& target) {
        if (++redirections > kMostRedirections) {
            stop(HttpGetResult::Status::Failed);
        } else if (target.scheme().compare(url.scheme(), Qt::CaseInsensitive) == 0) {
            emit r->redirectAllowed();
        } else {
            result.redirect = target;
            stop(HttpGetResult::Status::RedirectRefused);
        }
    });
    QObject::connect(r, &QNetworkReply::metaDataChanged, r, [&] {
        if (r->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maxBytes)
            stop(HttpGetResult::Status::TooLarge);
    });
    QObject::connect(r, &QNetworkReply::readyRead, r, [&] {
        result.body += r->read(maxBytes + 1 - result.body.size());
        if (result.body.size() > maxBytes)
            stop(HttpGetResult::Status::TooLarge);
    });
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!r->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the application quits; a reply cut short then is no download.
    if (!r->isFinished()) {
        r->abort();
        return {};
    }
    if (stopped)
        return result.status == HttpGetResult::Status::Failed ? HttpGetResult() : result;
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirection the network layer does not follow at all (to file:, for one) ends here.
    const QUrl target = url.resolved(r->header(QNetworkRequest::LocationHeader).toUrl());
    if (status >= 300 && status <= 399 && target.isValid() &&
        target.scheme().compare(url.scheme(), Qt::CaseInsensitive) != 0)
        return {HttpGetResult::Status::RedirectRefused, {}, target};
    if (r->error() != QNetworkReply::NoError || status < 200 || status > 299)
        return {};
    result.body += r->readAll();
    if (result.body.size() > maxBytes)
        return {HttpGetResult::Status::TooLarge, {}, {}};
    result.status = HttpGetResult::Status::Ok;
    return result;
}

} // namespace vorlan
