#pragma once

#include <QNetworkAccessManager>
#include <QUrl>
#include <chrono>

class QNetworkReply;

namespace vorlan::updater {

// The updater's HTTP client: GET only, the accept and user-agent values the update server has
// always seen, cookies kept between requests, no proxy, no authentication, redirects followed only
// within the scheme of the request, and a time-out for a transfer that stalls.
class UpdateHttp {
  public:
    UpdateHttp();
    // Starts a GET; the caller owns the reply.
    QNetworkReply* Get(const QUrl& url);
    // How long a transfer may go without data before it fails.
    void SetTransferTimeout(std::chrono::milliseconds timeout) { FTimeout = timeout; }

  private:
    QNetworkAccessManager FManager;
    std::chrono::milliseconds FTimeout = std::chrono::seconds(30);
};

} // namespace vorlan::updater
