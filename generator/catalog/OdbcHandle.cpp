#include "catalog/OdbcHandle.h"

#include "catalog/OdbcText.h"
#include "model/VorlanError.h"

#include <sqlext.h>

namespace vorlan {

OdbcHandle::OdbcHandle(SQLSMALLINT type, SQLHANDLE parent) : FType(type) {
    if (!Succeeded(SQLAllocHandle(type, parent, &FHandle))) {
        FHandle = SQL_NULL_HANDLE;
        throw VorlanError(ErrorKind::Connection,
                          QStringLiteral("The ODBC driver manager could not allocate a handle."));
    }
}

OdbcHandle::~OdbcHandle() {
    if (FHandle != SQL_NULL_HANDLE)
        SQLFreeHandle(FType, FHandle);
}

QString OdbcHandle::Diagnostics() const {
    QStringList records;
    for (SQLSMALLINT record = 1;; ++record) {
        SQLWCHAR state[6] = {};
        SQLINTEGER nativeError = 0;
        SQLSMALLINT length = 0;
        if (!Succeeded(SQLGetDiagRecW(FType, FHandle, record, state, &nativeError, nullptr, 0, &length)))
            break;
        QList<SQLWCHAR> message(length + 1);
        if (!Succeeded(SQLGetDiagRecW(FType, FHandle, record, state, &nativeError, message.data(),
                                      SQLSMALLINT(message.size()), &length)))
            break;
        const QString text = FromOdbcText(message.constData(), qMin<qsizetype>(length, message.size() - 1));
        records << (text.isEmpty() ? QStringLiteral("SQLSTATE ") + FromOdbcText(state, 5) : text);
    }
    return records.join(u'\n');
}

void OdbcHandle::Check(SQLRETURN result) const {
    if (Succeeded(result))
        return;
    QString diagnostics = Diagnostics();
    if (diagnostics.isEmpty())
        diagnostics = QStringLiteral("The ODBC call failed without a message (return code %1).").arg(result);
    throw VorlanError(ErrorKind::Connection, diagnostics);
}

} // namespace vorlan
