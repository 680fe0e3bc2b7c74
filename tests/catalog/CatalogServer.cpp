/*
 * Runs a TDS fixture server for catalog tests and builds the JSON fixtures it serves. The
 * constructor serializes the fixture as compact JSON, starts the server and records its port,
 * which ConnectionString and Connect then use. SetFixture swaps the served JSON, and
 * RequestsServed lets tests count round trips. Free helpers compose fixture objects, render
 * snapshot data as comparable text, and capture connection error messages.
 */
#include "CatalogServer.h"

#include "model/FieldType.h"
#include "model/VorlanError.h"

#include <QJsonDocument>
#include <QStringList>
#include <gtest/gtest.h>

namespace vorlan {

CatalogServer::CatalogServer(const QJsonObject& fixture)
    : FServer(std::make_unique<tds::FixtureServer>(QJsonDocument(fixture).toJson(QJsonDocument::Compact))) {
    // Start's return value is kept as the port, so every connection string targets the running
    // server.
    FPort = quint16(FServer->Start());
}

QString CatalogServer::ConnectionString(const QString& password) const {
    return QStringLiteral("Provider=SQLOLEDB.1;Password=%1;Persist Security Info=True;User ID=sa;"
                          "Data Source=127.0.0.1,%2")
        .arg(password)
        .arg(FPort);
}

std::unique_ptr<CatalogConnection> CatalogServer::Connect(const QString& database) const {
    // The default password "pw" matches the login that FixtureWith writes.
    auto connection = std::make_unique<CatalogConnection>(ConnectionString());
    connection->SetDefaultDatabase(database);
    return connection;
}

void CatalogServer::SetFixture(const QJsonObject& fixture) const {
    FServer->SetFixture(QJsonDocument(fixture).toJson(QJsonDocument::Compact));
}

qint64 CatalogServer::RequestsServed() const {
    return qint64(FServer->RequestsServed());
}

QJsonObject FixtureWith(const QString& database, const QJsonArray& tables, const char* collation) {
    QJsonObject served{{QStringLiteral("name"), database}, {QStringLiteral("tables"), tables}};
    // A null collation leaves the key out entirely rather than writing an empty value.
    if (collation)
        served.insert(QStringLiteral("collation"), QLatin1String(collation));
    return QJsonObject{
        {QStringLiteral("login"), QJsonObject{{QStringLiteral("user"), QStringLiteral("sa")},
                                              {QStringLiteral("password"), QStringLiteral("pw")}}},
        {QStringLiteral("databases"), QJsonArray{served}}};
}

QJsonObject Table(const QString& name, const QJsonArray& columns, const QStringList& primaryKey) {
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("columns"), columns},
                       {QStringLiteral("primaryKey"), QJsonArray::fromStringList(primaryKey)}};
}

QJsonObject Column(const QString& name, const QString& type, const QJsonObject& extras) {
    // Name and type are inserted after the extras, so they override any same keys given in extras.
    QJsonObject column = extras;
    column.insert(QStringLiteral("name"), name);
    column.insert(QStringLiteral("type"), type);
    return column;
}

std::string SnapshotText(const SnapshotData& data) {
    QStringList lines{QStringLiteral("database %1").arg(data.database)};
    for (const SnapshotTable& table : data.tables) {
        lines << QStringLiteral("table [%1] key [%2]")
                     .arg(table.ModelName(), table.primaryKey.join(QStringLiteral("], [")));
        for (const SnapshotColumn& column : table.columns)
            lines << QStringLiteral("  [%1] %2 size %3 remark [%4]%5%6%7")
                         .arg(column.name, FieldType::Name(column.type))
                         .arg(column.size)
                         .arg(column.remark, column.nullable ? QString() : QStringLiteral(" not null"),
                              column.computed ? QStringLiteral(" computed") : QString(),
                              column.hasDefault ? QStringLiteral(" default") : QString());
    }
    return lines.join(u'\n').toStdString();
}

QString ConnectionErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const VorlanError& error) {
        // Only VorlanError is caught; a wrong kind records a test failure but still returns the
        // message.
        EXPECT_EQ(error.Kind(), ErrorKind::Connection);
        return error.Message();
    }
    return QStringLiteral("<no error>");
}

} // namespace vorlan
