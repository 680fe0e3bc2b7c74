#pragma once

#include <QByteArray>
#include <QUrl>
#include <chrono>
#include <optional>

namespace vorlan {

// GETs url and returns the body, or nothing when the request fails in any way: no connection, an
// error status, too many redirections, or no data for `timeout`. Waits in a local event loop that
// leaves user input queued, so a window of the calling thread repaints but takes no commands.
std::optional<QByteArray> HttpGet(const QUrl& url, std::chrono::milliseconds timeout);

} // namespace vorlan
