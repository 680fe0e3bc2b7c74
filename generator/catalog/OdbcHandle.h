#pragma once

#include <QString>
#include <sql.h>

namespace vorlan {

// One ODBC handle (environment, connection or statement), freed when it goes.
class OdbcHandle {
  public:
    // Allocates a handle of the type under the parent (SQL_NULL_HANDLE for an environment).
    // Throws VorlanError(Connection) when the driver manager refuses.
    OdbcHandle(SQLSMALLINT type, SQLHANDLE parent);
    ~OdbcHandle();
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;

    SQLHANDLE Get() const { return FHandle; }

    // The diagnostic records of the handle's last call, one per line, as the driver words them.
    QString Diagnostics() const;
    // Throws VorlanError(Connection, the diagnostics) unless the call succeeded.
    void Check(SQLRETURN result) const;

  private:
    SQLSMALLINT FType;
    SQLHANDLE FHandle = SQL_NULL_HANDLE;
};

// SQL_SUCCESS or SQL_SUCCESS_WITH_INFO.
inline bool Succeeded(SQLRETURN result) {
    return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO;
}

} // namespace vorlan
