#include "app/FixtureSql.h"

#include <QFile>
#include <stdexcept>

namespace vorlan {

FixtureSql FixtureSql::FromFile(const QString& name) {
    QFile file(QStringLiteral(VORLAN_TESTS_DIR "/fixtures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read fixture " + name.toStdString());
    return FixtureSql(file.readAll());
}

FixtureSql::FixtureSql(const QByteArray& fixtureJson)
    : FServer(std::make_shared<tds::FixtureServer>(fixtureJson)) {
    FPort = FServer->Start();
}

QString FixtureSql::ServerName() const {
    return QStringLiteral("127.0.0.1,%1").arg(FPort);
}

QString FixtureSql::ConnectionString(const QString& user, const QString& password) const {
    return QStringLiteral(
               "Provider=SQLOLEDB.1;Password=%1;Persist Security Info=True;User ID=%2;Data Source=%3")
        .arg(password, user, ServerName());
}

} // namespace vorlan
