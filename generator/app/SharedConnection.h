#pragma once

#include "catalog/CatalogConnection.h"

#include <QString>
#include <memory>

namespace vorlan {

// The main window's connection `con1`, shared by the connection dialog and the Refresh command on
// the UI thread. It stays open after a successful use until the next one replaces it.
class SharedConnection {
  public:
    // Closes any open connection first; on failure it stays closed and the error is thrown.
    void Open(const QString& connectionString);
    // Takes over a connection opened elsewhere (on a pool thread) with that string.
    void Adopt(std::unique_ptr<CatalogConnection> connection, const QString& connectionString);
    void Close();
    bool IsOpen() const { return FConnection != nullptr; }
    // The string the open connection was made with; empty when closed.
    const QString& ConnectionString() const { return FConnectionString; }
    // The open connection; only while IsOpen().
    CatalogConnection& Connection() { return *FConnection; }

  private:
    std::unique_ptr<CatalogConnection> FConnection;
    QString FConnectionString;
};

} // namespace vorlan
