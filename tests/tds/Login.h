#pragma once

#include "tds/Fixture.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace vorlan::tds {

// What the fixture server reads from LOGIN7.
struct Login7 {
    // As the client sends it: 0x74000004 for TDS 7.4.
    quint32 tdsVersion = 0;
    quint32 packetSize = 0;
    QString user;
    QString password;
    QString database;
};

// LOGIN7's fields, the password decoded; none when the message is not a LOGIN7.
std::optional<Login7> ParseLogin7(const QByteArray& message);

// The answer to PRELOGIN: a server version, encryption not supported, no MARS.
QByteArray PreloginReply();

struct LoginOutcome {
    QByteArray reply;
    bool accepted = false;
    // The current database and the packet size from now on.
    QString database;
    int packetSize = 4096;
};

// Accepts the login, or refuses it as SQL Server does: a wrong user or password (18456), a
// database that does not exist (4060), a TDS version the server does not speak.
LoginOutcome AnswerLogin(const Login7& login, const Fixture& fixture);

} // namespace vorlan::tds
