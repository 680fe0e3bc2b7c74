#include "tds/Login.h"

#include "tds/LittleEndian.h"
#include "tds/ResultSet.h"
#include "tds/ServerMessages.h"
#include "tds/TdsTokens.h"

namespace vorlan::tds {

namespace {
// The start of the field offsets and the size of LOGIN7's fixed part from TDS 7.2 on.
constexpr int FixedPart = 94;
constexpr int UserField = 40;
constexpr int PasswordField = 44;
constexpr int DatabaseField = 68;

constexpr qint32 LoginFailed = 18456;
constexpr qint32 CannotOpenDatabase = 4060;
constexpr qint32 LanguageChanged = 5703;
constexpr int MinPacketSize = 512;
constexpr int MaxPacketSize = 32767;

// An (offset, length in characters) field; none when it points outside the message.
std::optional<QByteArray> Field(const QByteArray& message, int field) {
    const int offset = ReadUShort(message, field);
    const int bytes = ReadUShort(message, field + 2) * 2;
    if (offset + bytes > message.size())
        return std::nullopt;
    return message.mid(offset, bytes);
}

QString Ucs2(const QByteArray& bytes) {
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(ReadUShort(bytes, int(i)));
    return text;
}

// Undoes LOGIN7's scrambling: each byte was nibble-swapped and XORed with 0xA5.
QByteArray Unscrambled(QByteArray bytes) {
    for (char& byte : bytes) {
        const quint8 plain = quint8(byte) ^ 0xA5;
        byte = char(quint8((plain << 4) | (plain >> 4)));
    }
    return bytes;
}

bool SpokenVersion(quint32 version) {
    // 7.3 A, 7.3 B and 7.4.
    return version == 0x730A0003 || version == 0x730B0003 || version == 0x74000004;
}

QByteArray Refusal(const QList<ServerMessage>& errors) {
    TdsWriter out;
    for (const ServerMessage& error : errors)
        WriteMessage(out, Token::Error, error);
    WriteDone(out, Token::Done, DoneStatus::Error, Command::None, 0);
    return out.Data();
}

ServerMessage LoginFailure(const QString& user) {
    return {LoginFailed, 1, 14, QStringLiteral("Login failed for user '%1'.").arg(user), {}};
}
} // namespace

std::optional<Login7> ParseLogin7(const QByteArray& message) {
    if (message.size() < FixedPart || ReadULong(message, 0) > quint32(message.size()))
        return std::nullopt;
    const std::optional<QByteArray> user = Field(message, UserField);
    const std::optional<QByteArray> password = Field(message, PasswordField);
    const std::optional<QByteArray> database = Field(message, DatabaseField);
    if (!user || !password || !database)
        return std::nullopt;
    return Login7{ReadULong(message, 4), ReadULong(message, 8), Ucs2(*user), Ucs2(Unscrambled(*password)),
                  Ucs2(*database)};
}

QByteArray PreloginReply() {
    TdsWriter out;
    // Options: token, offset and length (both big-endian), then 0xFF; the data follows.
    struct Option {
        quint8 token;
        QByteArray data;
    };
    const QList<Option> options{{0x00, QByteArray::fromHex("100003e80000")}, // version 16.0.1000.0
                                {0x01, QByteArray(1, '\x02')},               // ENCRYPT_NOT_SUP
                                {0x02, QByteArray(1, '\0')},                 // instance: the default
                                {0x03, QByteArray()},                        // thread id
                                {0x04, QByteArray(1, '\0')}};                // MARS off
    int offset = int(options.size()) * 5 + 1;
    QByteArray data;
    for (const Option& option : options) {
        out.Byte(option.token);
        out.Byte(quint8(offset >> 8));
        out.Byte(quint8(offset));
        out.Byte(quint8(option.data.size() >> 8));
        out.Byte(quint8(option.data.size()));
        offset += int(option.data.size());
        data += option.data;
    }
    out.Byte(0xFF);
    out.Bytes(data);
    return out.Data();
}

LoginOutcome AnswerLogin(const Login7& login, const Fixture& fixture) {
    LoginOutcome outcome;
    if (!SpokenVersion(login.tdsVersion)) {
        outcome.reply = Refusal({{LoginFailed,
                                  1,
                                  14,
                                  QStringLiteral("The fixture server speaks TDS 7.3 and 7.4, not version %1.")
                                      .arg(login.tdsVersion, 8, 16, QLatin1Char('0')),
                                  {}}});
        return outcome;
    }
    if (fixture.login && (login.user.compare(fixture.login->user, Qt::CaseInsensitive) != 0 ||
                          login.password != fixture.login->password)) {
        outcome.reply = Refusal({LoginFailure(login.user)});
        return outcome;
    }
    const QString wanted = login.database.isEmpty() ? QStringLiteral("master") : login.database;
    const FixtureDatabase* database = fixture.Database(wanted);
    if (!database) {
        outcome.reply =
            Refusal({{CannotOpenDatabase,
                      1,
                      11,
                      QStringLiteral("Cannot open database \"%1\" requested by the login. The login failed.")
                          .arg(wanted),
                      {}},
                     LoginFailure(login.user)});
        return outcome;
    }
    outcome.accepted = true;
    outcome.database = database->name;
    outcome.packetSize = int(qBound<quint32>(MinPacketSize, login.packetSize, MaxPacketSize));
    TdsWriter out;
    WriteEnvChange(out, EnvChangeType::Database, database->name, QStringLiteral("master"));
    WriteMessage(out, Token::Info, DatabaseChangedTo(database->name));
    WriteEnvChangeBytes(out, EnvChangeType::Collation, ServerCollation(), QByteArray());
    WriteEnvChange(out, EnvChangeType::Language, QStringLiteral("us_english"), QString());
    WriteMessage(out, Token::Info,
                 {LanguageChanged, 1, 0, QStringLiteral("Changed language setting to us_english."), {}});
    WriteLoginAck(out, login.tdsVersion);
    WriteEnvChange(out, EnvChangeType::PacketSize, QString::number(outcome.packetSize),
                   QStringLiteral("4096"));
    WriteDone(out, Token::Done, DoneStatus::Final, Command::None, 0);
    outcome.reply = out.Data();
    return outcome;
}

} // namespace vorlan::tds
