#include "app/SharedConnection.h"

namespace vorlan {

void SharedConnection::Open(const QString& connectionString) {
    Close();
    FConnection = std::make_unique<CatalogConnection>(connectionString);
    FConnectionString = connectionString;
}

void SharedConnection::Adopt(std::unique_ptr<CatalogConnection> connection, const QString& connectionString) {
    Close();
    FConnection = std::move(connection);
    FConnectionString = connectionString;
}

void SharedConnection::Close() {
    FConnection.reset();
    FConnectionString.clear();
}

} // namespace vorlan
