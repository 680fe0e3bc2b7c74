#include "updater/UpdateHttp.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace vorlan::updater {

namespace {
constexpr qint64 ReadBufferBytes = 1024 * 1024;
} // namespace

UpdateHttp::UpdateHttp() {
    FManager.setProxy(QNetworkProxy::NoProxy);
}

QNetworkReply* UpdateHttp::Get(const QUrl& url) {
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    request.setTransferTimeout(int(FTimeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = FManager.get(request);
    // The network waits while this much is unread: what a transfer holds in memory stays bounded,
    // and a transfer being ended does not go on filling it.
    reply->setReadBufferSize(ReadBufferBytes);
    // A redirect may move within the scheme asked for, never to another: not from https down to
    // http, and not from http to https either, nor to anything else Qt could reach.
    const QString scheme = url.scheme().toLower();
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, scheme](const QUrl& target) {
        if (target.scheme().toLower() == scheme)
            emit reply->redirectAllowed();
        else
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    return reply;
}

} // namespace vorlan::updater
