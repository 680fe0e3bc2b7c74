#include "updater/UpdateHttp.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace vorlan::updater {

UpdateHttp::UpdateHttp() {
    FManager.setProxy(QNetworkProxy::NoProxy);
}

QNetworkReply* UpdateHttp::Get(const QUrl& url) {
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    request.setTransferTimeout(int(FTimeout.count()));
    return FManager.get(request);
}

} // namespace vorlan::updater
