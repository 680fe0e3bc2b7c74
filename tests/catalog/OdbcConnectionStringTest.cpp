#include "catalog/OdbcConnectionString.h"

#include "CatalogServer.h"
#include "catalog/CatalogConnection.h"
#include "catalog/OdbcDriver.h"
#include "model/VorlanError.h"

#include <QList>
#include <QMap>
#include <gtest/gtest.h>

using namespace vorlan;

namespace {
const QString kFreeTds = QStringLiteral("FreeTDS");
const QString kMicrosoft = QStringLiteral("ODBC Driver 18 for SQL Server");

// An ODBC connection string read the way the driver manager reads it: a braced value ends at a
// "}" that is not doubled, "}}" stands for "}".
QMap<QString, QString> ManagerReads(const QString& odbc) {
    QMap<QString, QString> entries;
    qsizetype i = 0;
    while (i < odbc.size()) {
        const qsizetype equals = odbc.indexOf(u'=', i);
        if (equals < 0)
            break;
        const QString key = odbc.mid(i, equals - i).toLower();
        QString value;
        i = equals + 1;
        if (i < odbc.size() && odbc[i] == u'{') {
            for (++i; i < odbc.size(); ++i) {
                if (odbc[i] == u'}') {
                    if (i + 1 < odbc.size() && odbc[i + 1] == u'}') {
                        value += u'}';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += odbc[i];
            }
        } else {
            while (i < odbc.size() && odbc[i] != u';')
                value += odbc[i++];
        }
        EXPECT_FALSE(entries.contains(key)) << "key twice: " << key.toStdString();
        entries.insert(key, value);
        while (i < odbc.size() && odbc[i] == u';')
            ++i;
    }
    return entries;
}

// The same string as FreeTDS reads it: a braced value ends at the first "};".
QMap<QString, QString> FreeTdsReads(const QString& odbc) {
    QMap<QString, QString> entries;
    qsizetype i = 0;
    while (i < odbc.size()) {
        const qsizetype equals = odbc.indexOf(u'=', i);
        if (equals < 0)
            break;
        const QString key = odbc.mid(i, equals - i).toLower();
        i = equals + 1;
        qsizetype end;
        if (i < odbc.size() && odbc[i] == u'{') {
            ++i;
            end = odbc.indexOf(QStringLiteral("};"), i);
            end = end < 0 ? odbc.size() : end;
            entries.insert(key, odbc.mid(i, end - i));
            i = end + 2;
        } else {
            end = odbc.indexOf(u';', i);
            end = end < 0 ? odbc.size() : end;
            entries.insert(key, odbc.mid(i, end - i));
            i = end + 1;
        }
    }
    return entries;
}

QString Translate(const QString& oleDb, const QString& driver) {
    return OdbcConnectionString::ForDriver(OdbcConnectionString::ParseOleDb(oleDb), driver);
}

struct ParseCase {
    const char* label;
    const char* oleDb;
    OleDbSettings expected;
};

const ParseCase kParseCases[] = {
    {"stored by the connection dialog",
     "Provider=SQLOLEDB.1;Password=pw;Persist Security Info=True;User ID=sa;Data Source=db.example,1433",
     {"db.example", "", "1433", "", "sa", "pw", false}},
    {"trusted, with a database",
     "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial Catalog=Shop;"
     "Data Source=host",
     {"host", "", "", "Shop", "", "", true}},
    {"named instance",
     "Data Source=host\\SQLEXPRESS;User ID=sa;Password=x",
     {"host", "SQLEXPRESS", "", "", "sa", "x", false}},
    {"keys in any case, blanks around them",
     " data SOURCE = h ; user id=u;PASSWORD= p ;initial catalog=D",
     {"h", "", "", "D", "u", "p", false}},
    {"Server and Address name the server too",
     "Server=tcp:one,2433;Password=p",
     {"one", "", "2433", "", "", "p", false}},
    {"Address", "Address=two;Integrated Security=true", {"two", "", "", "", "", "", true}},
    {"Integrated Security yes", "Data Source=h;Integrated Security=Yes", {"h", "", "", "", "", "", true}},
    {"Integrated Security false",
     "Data Source=h;Integrated Security=False;User ID=u",
     {"h", "", "", "", "u", "", false}},
    {"double-quoted value holding ; and a doubled quote",
     "Data Source=h;Password=\"a;b\"\"c\";User ID=u",
     {"h", "", "", "", "u", "a;b\"c", false}},
    {"single-quoted value", "Password='x;y';Data Source=h", {"h", "", "", "", "", "x;y", false}},
    {"unknown keys and empty pieces",
     ";;Foo=bar;Data Source=h;;Application Name=app;",
     {"h", "", "", "", "", "", false}},
    {"this machine", "Data Source=(local)", {"localhost", "", "", "", "", "", false}},
    {"no server", "User ID=sa", {"localhost", "", "", "", "sa", "", false}},
};
} // namespace

TEST(OleDbConnectionString, ReadsServerDatabaseAndLogin) {
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.label);
        const OleDbSettings s = OdbcConnectionString::ParseOleDb(QString::fromUtf8(c.oleDb));
        EXPECT_EQ(s.host, c.expected.host);
        EXPECT_EQ(s.instance, c.expected.instance);
        EXPECT_EQ(s.port, c.expected.port);
        EXPECT_EQ(s.database, c.expected.database);
        EXPECT_EQ(s.user, c.expected.user);
        EXPECT_EQ(s.password, c.expected.password);
        EXPECT_EQ(s.trusted, c.expected.trusted);
    }
}

TEST(OleDbConnectionString, RefusesAPortThatIsNoNumberWithoutShowingThePassword) {
    for (const char* oleDb : {"Data Source=h,abc;Password=secret", "Data Source=h,0;Password=secret",
                              "Data Source=h,70000;Password=secret"}) {
        try {
            OdbcConnectionString::ParseOleDb(QString::fromUtf8(oleDb));
            ADD_FAILURE() << oleDb;
        } catch (const VorlanError& error) {
            EXPECT_EQ(error.Kind(), ErrorKind::Connection);
            EXPECT_FALSE(error.Message().contains(QStringLiteral("secret"))) << error.Message().toStdString();
        }
    }
}

TEST(OdbcConnectionString, FreeTdsGetsPortCharsetAndVersion) {
    EXPECT_EQ(
        Translate(QStringLiteral("Provider=SQLOLEDB.1;Password=pw;Persist Security Info=True;User ID=sa;"
                                 "Initial Catalog=Shop;Data Source=127.0.0.1,1433"),
                  kFreeTds),
        QStringLiteral("Driver={FreeTDS};Server={127.0.0.1};Port={1433};Database={Shop};UID={sa};PWD={pw};"
                       "ClientCharset={UTF-8};TDS_Version={7.4};"));
    EXPECT_EQ(
        Translate(QStringLiteral("Data Source=host\\INST;Integrated Security=SSPI;User ID=sa"), kFreeTds),
        QStringLiteral("Driver={FreeTDS};Server={host\\INST};Trusted_Connection={Yes};ClientCharset={UTF-8};"
                       "TDS_Version={7.4};"));
    // A port wins over the instance, as with SQL Server's own clients.
    EXPECT_EQ(
        Translate(QStringLiteral("Data Source=host\\INST,1500;User ID=u;Password=p"), kFreeTds),
        QStringLiteral("Driver={FreeTDS};Server={host};Port={1500};UID={u};PWD={p};ClientCharset={UTF-8};"
                       "TDS_Version={7.4};"));
}

TEST(OdbcConnectionString, MicrosoftDriverGetsTcpServerWithPort) {
    EXPECT_EQ(Translate(QStringLiteral("Provider=SQLOLEDB.1;Password=pw;User ID=sa;Data Source=db,1433"),
                        kMicrosoft),
              QStringLiteral("Driver={ODBC Driver 18 for SQL Server};Server={tcp:db,1433};UID={sa};PWD={pw};"
                             "Encrypt={no};TrustServerCertificate={yes};"));
    EXPECT_EQ(Translate(QStringLiteral("Data Source=db\\INST;Integrated Security=SSPI;Initial Catalog=Shop"),
                        kMicrosoft),
              QStringLiteral("Driver={ODBC Driver 18 for SQL Server};Server={db\\INST};Database={Shop};"
                             "Trusted_Connection={Yes};Encrypt={no};TrustServerCertificate={yes};"));
}

// A value can hold ";", "=" and "{" without adding a key, read by the driver manager and by the
// driver alike.
TEST(OdbcConnectionString, ValuesCannotAddKeys) {
    const QStringList passwords = {
        QStringLiteral("a;Driver=/tmp/evil.so;"), QStringLiteral("{x;SaveFile=/tmp/f"),
        QStringLiteral("p=q; DumpFile=/tmp/d"), QStringLiteral(" spaced "), QStringLiteral("口令;UID=x")};
    for (const QString& password : passwords) {
        SCOPED_TRACE(password.toStdString());
        OleDbSettings settings;
        settings.host = QStringLiteral("h");
        settings.user = QStringLiteral("u;PWD=x");
        settings.password = password;
        for (const QString& driver : {kFreeTds, kMicrosoft}) {
            const QString odbc = OdbcConnectionString::ForDriver(settings, driver);
            QList<QMap<QString, QString>> readings = {ManagerReads(odbc)};
            if (OdbcDriver::IsFreeTds(driver))
                readings.append(FreeTdsReads(odbc));
            for (const auto& read : readings) {
                EXPECT_EQ(read.value(QStringLiteral("pwd")), password) << odbc.toStdString();
                EXPECT_EQ(read.value(QStringLiteral("uid")), settings.user) << odbc.toStdString();
                EXPECT_EQ(read.value(QStringLiteral("driver")), driver);
                EXPECT_EQ(read.size(), 6) << odbc.toStdString();
            }
        }
    }
}

// "}" is doubled for drivers that undouble it; FreeTDS does not, so the connection is refused
// rather than sent a wrong or split value, and the message does not show the password.
TEST(OdbcConnectionString, ClosingBraceIsDoubledOrRefusedForFreeTds) {
    OleDbSettings settings;
    settings.host = QStringLiteral("h");
    settings.user = QStringLiteral("u");
    settings.password = QStringLiteral("s}};Driver=x;");
    const QString odbc = OdbcConnectionString::ForDriver(settings, kMicrosoft);
    EXPECT_EQ(ManagerReads(odbc).value(QStringLiteral("pwd")), settings.password);
    EXPECT_EQ(ManagerReads(odbc).value(QStringLiteral("driver")), kMicrosoft);
    try {
        OdbcConnectionString::ForDriver(settings, kFreeTds);
        ADD_FAILURE() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::Connection);
        EXPECT_TRUE(error.Message().contains(QStringLiteral("password"))) << error.Message().toStdString();
        EXPECT_FALSE(error.Message().contains(settings.password)) << error.Message().toStdString();
    }
}

// Encryption as SQLOLEDB read it. Microsoft's drivers always get both keys, since version 18 would
// otherwise encrypt and check the certificate; FreeTDS gets "Encryption" only when encryption is
// asked for, its default being to encrypt only what the server demands.
TEST(OdbcConnectionString, EncryptionFollowsTheOleDbString) {
    struct Case {
        const char* label;
        const char* keys;
        const char* encrypt;
        const char* trust;
        const char* freeTdsEncryption; // nullptr: no key
    };
    const Case cases[] = {
        {"neither key", "", "no", "yes", nullptr},
        {"encryption asked for", ";Use Encryption for Data=True", "yes", "no", "require"},
        {"certificate trusted", ";Trust Server Certificate=True", "no", "yes", nullptr},
        {"both", ";Use Encryption for Data=True;Trust Server Certificate=True", "yes", "yes", "require"},
        {"keys in any case and spacing, yes",
         "; use  ENCRYPTION for data = YES ;trust server CERTIFICATE=yes", "yes", "yes", "require"},
        {"quoted value", ";Use Encryption for Data='true'", "yes", "no", "require"},
        {"false values", ";Use Encryption for Data=False;Trust Server Certificate=False", "no", "yes",
         nullptr},
        {"no, and trusted", ";Use Encryption for Data=no;Trust Server Certificate=true", "no", "yes",
         nullptr},
        {"trust without encryption is no check asked for",
         ";Use Encryption for Data=False;Trust Server Certificate=True", "no", "yes", nullptr},
        {"provider-string names", ";Encrypt=yes;TrustServerCertificate=no", "yes", "no", "require"},
    };
    const QStringList microsoft = {
        QStringLiteral("ODBC Driver 18 for SQL Server"), QStringLiteral("ODBC Driver 17 for SQL Server"),
        QStringLiteral("SQL Server Native Client 11.0"), QStringLiteral("SQL Server")};
    const QStringList freeTds = {kFreeTds, QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString oleDb =
            QStringLiteral("Provider=SQLOLEDB.1;Password=pw;User ID=sa;Data Source=db,1433") +
            QString::fromUtf8(c.keys);
        for (const QString& driver : microsoft) {
            SCOPED_TRACE(driver.toStdString());
            const QString odbc = Translate(oleDb, driver);
            const auto read = ManagerReads(odbc);
            EXPECT_EQ(read.value(QStringLiteral("encrypt")), QString::fromUtf8(c.encrypt))
                << odbc.toStdString();
            EXPECT_EQ(read.value(QStringLiteral("trustservercertificate")), QString::fromUtf8(c.trust))
                << odbc.toStdString();
            EXPECT_FALSE(read.contains(QStringLiteral("encryption"))) << odbc.toStdString();
        }
        for (const QString& driver : freeTds) {
            SCOPED_TRACE(driver.toStdString());
            const QString odbc = Translate(oleDb, driver);
            for (const auto& read : {ManagerReads(odbc), FreeTdsReads(odbc)}) {
                EXPECT_EQ(read.value(QStringLiteral("encryption"), QStringLiteral("<none>")),
                          QString::fromUtf8(c.freeTdsEncryption ? c.freeTdsEncryption : "<none>"))
                    << odbc.toStdString();
                EXPECT_FALSE(read.contains(QStringLiteral("encrypt"))) << odbc.toStdString();
                EXPECT_FALSE(read.contains(QStringLiteral("trustservercertificate"))) << odbc.toStdString();
                EXPECT_EQ(read.value(QStringLiteral("tds_version")), QStringLiteral("7.4"));
            }
        }
    }
}

// The fixture server offers no encryption, as a server without TLS would. FreeTDS then refuses to
// go on when encryption is asked for, before the login, so the password is not sent in the clear;
// without the request it logs in unencrypted, and trusting the certificate changes nothing.
TEST(OdbcConnectionString, FreeTdsAskedToEncryptRefusesAServerWithoutEncryption) {
    const CatalogServer server(FixtureWith(QStringLiteral("Shop"), {}));
    const QString refused = ConnectionErrorOf([&] {
        CatalogConnection(server.ConnectionString() + QStringLiteral(";Use Encryption for Data=True"));
    });
    EXPECT_NE(refused, QStringLiteral("<no error>"));
    EXPECT_EQ(server.RequestsServed(), 0) << "no login reached the server";
    EXPECT_EQ(ConnectionErrorOf([&] {
                  CatalogConnection(server.ConnectionString() +
                                    QStringLiteral(";Trust Server Certificate=True"));
              }),
              QStringLiteral("<no error>"));
    EXPECT_EQ(server.RequestsServed(), 1);
}

TEST(OdbcConnectionString, TargetNamesTheServerOnly) {
    const auto target = [](const char* oleDb) {
        return OdbcConnectionString::Target(OdbcConnectionString::ParseOleDb(QString::fromUtf8(oleDb)));
    };
    EXPECT_EQ(target("Password=secret;User ID=sa;Data Source=db,1433"), QStringLiteral("db,1433"));
    EXPECT_EQ(target("Password=secret;Data Source=db\\INST"), QStringLiteral("db\\INST"));
    EXPECT_EQ(target("Password=secret;Data Source=db"), QStringLiteral("db"));
}

TEST(OdbcDriver, ChoosesTheNewestMicrosoftDriverElseFreeTds) {
    struct Case {
        QStringList installed;
        QString override;
        QString expected;
    };
    const QList<Case> cases = {
        {{"PostgreSQL Unicode", "FreeTDS", "ODBC Driver 17 for SQL Server", "ODBC Driver 18 for SQL Server"},
         {},
         "ODBC Driver 18 for SQL Server"},
        {{"SQL Server Native Client 11.0", "ODBC Driver 13 for SQL Server", "FreeTDS"},
         {},
         "ODBC Driver 13 for SQL Server"},
        {{"FreeTDS", "SQL Server Native Client 11.0"}, {}, "SQL Server Native Client 11.0"},
        {{"SQLite3", "FreeTDS"}, {}, "FreeTDS"},
        {{"FreeTDS", "ODBC Driver 18 for SQL Server"}, "FreeTDS", "FreeTDS"},
        {{}, "/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so", "/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed.join(u',').toStdString());
        EXPECT_EQ(OdbcDriver::Choose(c.installed, c.override), c.expected);
    }
    EXPECT_TRUE(OdbcDriver::IsFreeTds(QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so")));
    EXPECT_FALSE(OdbcDriver::IsFreeTds(kMicrosoft));
}

TEST(OdbcDriver, NoSqlServerDriverIsAConnectionError) {
    try {
        OdbcDriver::Choose({QStringLiteral("SQLite3"), QStringLiteral("PostgreSQL ANSI")}, {});
        ADD_FAILURE() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::Connection);
        EXPECT_TRUE(error.Message().contains(QStringLiteral("VORLAN_ODBC_DRIVER")));
    }
}

// This machine has FreeTDS registered, as the project's setup installs it.
TEST(OdbcDriver, FindsTheRegisteredFreeTdsDriver) {
    EXPECT_TRUE(OdbcDriver::Installed().contains(QStringLiteral("FreeTDS")));
}
