#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace vorlan::tds {

// An RPC request as FreeTDS sends a prepared statement: the procedure (by name or well-known
// number) and its parameters' values, integers and text; NULL as monostate.
struct RpcRequest {
    QString procedure;
    QList<std::variant<std::monostate, qint64, QString>> parameters;
    // Each parameter's name ("@table_name"), empty where it goes by position.
    QStringList names;
};

// The procedure an RPC request names by its well-known number (ProcID), as TDS numbers them.
QString WellKnownProcedure(quint16 id);

// Reads the body after ALL_HEADERS; none when a parameter has a type other than int, nvarchar or
// ntext, or the body is cut short.
std::optional<RpcRequest> ParseRpc(const QByteArray& body);

} // namespace vorlan::tds
