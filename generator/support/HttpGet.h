#pragma once

#include <QByteArray>
#include <QUrl>
#include <chrono>

namespace vorlan {

// What a GET brought.
struct HttpGetResult {
    enum class Status {
        Ok,
        // No connection, an error status, too many redirections, no data for the time-out.
        Failed,
        // The body would pass the most the caller takes; it was not read further.
        TooLarge,
        // A redirection to another scheme (https to http, http to file:, ...), not followed.
        RedirectRefused,
    };
    Status status = Status::Failed;
    QByteArray body;
    // Where a refused redirection pointed.
    QUrl redirect;
};

// GETs url (http or https), following up to 10 redirections that keep its scheme, and reads at most maxBytes
// of body. Waits in a local event loop that leaves user input queued, so a window of the calling
// thread repaints but takes no commands.
HttpGetResult HttpGet(const QUrl& url, std::chrono::milliseconds timeout, qsizetype maxBytes);

} // namespace vorlan
