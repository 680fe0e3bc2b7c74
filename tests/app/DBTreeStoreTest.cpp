#include "app/DBTreeStore.h"

#include "app/CredentialStore.h"
#include "model/VorlanError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vorlan {
namespace {

ServerTreeNode Node(qint32 level, const QString& text, const QList<ServerTreeNode>& children = {},
                    const QString& value = {}) {
    return ServerTreeNode{Tdata{level, value}, text, children};
}

// One line per node, indented by depth: "level|text|value".
QString Outline(const QList<ServerTreeNode>& nodes, int depth = 0) {
    QString text;
    for (const ServerTreeNode& node : nodes) {
        text += QString(depth * 2, QLatin1Char(' ')) +
                QStringLiteral("%1|%2|%3\n").arg(node.data.Level).arg(node.text, node.data.Value);
        text += Outline(node.children, depth + 1);
    }
    return text;
}

QString ErrorOf(const QByteArray& document, QList<ServerTreeNode>& read) {
    try {
        ReadDBTree(document, read);
    } catch (const VorlanError& error) {
        return error.Message();
    }
    return QStringLiteral("<no error>");
}

const QString kConnection = QStringLiteral(
    "Provider=SQLOLEDB.1;Password=p<&\"'>w;Persist Security Info=True;User ID=sa;Data Source=127.0.0.1,1433");

QList<ServerTreeNode> SampleTree() {
    return {Node(0, kRootText,
                 {Node(1, QStringLiteral("本地服务器"),
                       {Node(2, QStringLiteral("销售库"),
                             {Node(3, QStringLiteral("客户")), Node(3, QStringLiteral("Order Details"))}),
                        Node(2, QStringLiteral("Empty"))},
                       kConnection),
                  Node(1, QStringLiteral("second"), {},
                       QStringLiteral("Provider=SQLOLEDB.1;Integrated Security=SSPI"))})};
}

// The sample tree with its first server logging in as the Windows user: nothing for the credential
// store, so the file holds what WriteDBTree makes whether a store answers or not.
QList<ServerTreeNode> TreeWithoutPassword() {
    QList<ServerTreeNode> tree = SampleTree();
    tree[0].children[0].data.Value = QStringLiteral("Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist "
                                                    "Security Info=False;Data Source=127.0.0.1,1433");
    return tree;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot be read>");
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(DBTreeStore, TreeWithTheRootAloneIsOneFirstNode) {
    EXPECT_EQ(WriteDBTree({Node(0, kRootText)}).toStdString(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Root>\n"
              "  <FirstNode Level=\"0\" Value=\"\" Txt=\"数据库服务器\"/>\n"
              "</Root>\n");
}

TEST(DBTreeStore, WritesEachLevelUnderItsOwnElementAndReadsTheSameTreeBack) {
    const QByteArray document = WriteDBTree(SampleTree());
    EXPECT_TRUE(document.contains(
        "<Server Level=\"1\" Value=\"Provider=SQLOLEDB.1;Password=p&lt;&amp;&quot;'&gt;w;"));
    EXPECT_TRUE(document.contains("<TableName Level=\"3\" Value=\"\" Txt=\"客户\"/>"));
    EXPECT_TRUE(
        document.contains("<Server Level=\"1\" Value=\"Provider=SQLOLEDB.1;Integrated Security=SSPI\" "
                          "Txt=\"second\"/>"));
    QList<ServerTreeNode> read;
    ReadDBTree(document, read);
    EXPECT_EQ(Outline(read).toStdString(), Outline(SampleTree()).toStdString());
}

TEST(DBTreeStore, NodesOfAnUnknownLevelOrInTheWrongPlaceAreNotWritten) {
    const QList<ServerTreeNode> tree = {
        Node(0, kRootText,
             {Node(1, QStringLiteral("S"), {Node(3, QStringLiteral("misplaced"))}),
              Node(5, QStringLiteral("unknown"))})};
    QList<ServerTreeNode> read;
    ReadDBTree(WriteDBTree(tree), read);
    EXPECT_EQ(Outline(read).toStdString(), "0|数据库服务器|\n  1|S|\n");
}

TEST(DBTreeStore, ReadsOtherElementNamesIndentationAndAByteOrderMark) {
    const QByteArray document = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                "<Anything>\r\n"
                                "\t<Ignored Level=\"9\"/>\r\n"
                                "\t<FirstNode Txt=\"root\" Value=\"\" Level=\"0\">\r\n"
                                "\t\t<S Level=\"1\" Value=\"c\" Txt=\"srv\">\r\n"
                                "\t\t\t<D Level=\"2\" Value=\"\" Txt=\"db\">\r\n"
                                "\t\t\t\t<T Level=\"3\" Value=\"\" Txt=\"t\">\r\n"
                                "\t\t\t\t\t<TooDeep Level=\"3\" Value=\"\" Txt=\"ignored\"/>\r\n"
                                "\t\t\t\t</T>\r\n"
                                "\t\t\t</D>\r\n"
                                "\t\t</S>\r\n"
                                "\t</FirstNode>\r\n"
                                "\t<FirstNode Level=\"0\" Value=\"\" Txt=\"second root, ignored\"/>\r\n"
                                "</Anything>";
    QList<ServerTreeNode> read;
    ReadDBTree(document, read);
    EXPECT_EQ(Outline(read).toStdString(), "0|root|\n  1|srv|c\n    2|db|\n      3|t|\n");
}

TEST(DBTreeStore, FaultsNameTheirPlaceAndKeepTheNodesReadBeforeThem) {
    struct Case {
        const char* document;
        const char* error;
        const char* nodesKept;
    };
    const Case cases[] = {
        {"", "DBTree.dat cannot be read: ", ""},
        {"<Root><FirstNode Level=\"0\" Value=\"\" Txt=\"r\">", "DBTree.dat cannot be read: ", ""},
        {"<Root><Server Level=\"1\" Value=\"\" Txt=\"s\"/></Root>", "DBTree.dat has no FirstNode element.",
         ""},
        {"<Root><FirstNode Value=\"\" Txt=\"r\"/></Root>", "element FirstNode on line 1 has no Level.", ""},
        {"<Root><FirstNode Level=\"x\" Value=\"\" Txt=\"r\"/></Root>", "has a Level that is not a number.",
         ""},
        {"<Root><FirstNode Level=\"0\" Txt=\"r\"/></Root>", "has no Value.", ""},
        {"<Root><FirstNode Level=\"0\" Value=\"\"/></Root>", "has no Txt.", ""},
        {"<Root><FirstNode Level=\"0\" Value=\"\" Txt=\"r\"><Server Level=\"1\" Value=\"c\" Txt=\"s\">"
         "<DbName Level=\"3\" Value=\"\" Txt=\"a table where a database "
         "belongs\"/></Server></FirstNode></Root>",
         "element DbName on line 1 has Level 3 where 2 belongs.", "0|r|\n  1|s|c\n"},
        {"<Root><FirstNode Level=\"0\" Value=\"\" Txt=\"r\">\n"
         "<Server Level=\"1\" Value=\"a\" Txt=\"kept\"><DbName Level=\"2\" Value=\"\" Txt=\"db\"/></Server>\n"
         "<Server Level=\"1\" Value=\"b\" Txt=\"newer\"><DbName Level=\"4\" Value=\"\" Txt=\"x\"/></Server>\n"
         "</FirstNode></Root>",
         "element DbName on line 3 has Level 4 where 2 belongs.",
         "0|r|\n  1|kept|a\n    2|db|\n  1|newer|b\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        QList<ServerTreeNode> read;
        EXPECT_TRUE(ErrorOf(c.document, read).contains(QString::fromUtf8(c.error)))
            << ErrorOf(c.document, read).toStdString();
        EXPECT_EQ(Outline(read).toStdString(), c.nodesKept);
    }
}

TEST(DBTreeStore, SaveReplacesTheFileWholeAndReadableByItsOwnerOnly) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("DBTree.dat"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content that is longer than the new document will ever be ......................"
              "..................................................................................");
    old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    old.close();

    SaveDBTree(path, TreeWithoutPassword());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), WriteDBTree(TreeWithoutPassword()));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(saved.permissions() & others, QFileDevice::Permissions());
    EXPECT_TRUE(saved.permissions().testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("DBTree.dat")});
}

TEST(DBTreeStore, SaveThatCannotReplaceTheFileFailsAndLeavesNothingBehind) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("DBTree.dat"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("DBTree.dat")));
    try {
        SaveDBTree(path, TreeWithoutPassword());
        ADD_FAILURE() << "saved over a folder";
    } catch (const VorlanError& error) {
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Cannot write ") + path))
            << error.Message().toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("DBTree.dat")});
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(DBTreeStore, AFileThatFailsToLoadIsKeptBesideItAndAMissingOneIsNot) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("DBTree.dat"));
    QList<ServerTreeNode> read;
    EXPECT_THROW(LoadDBTree(path, read), VorlanError);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".bad")));

    const QByteArray truncated = WriteDBTree(SampleTree()).left(300);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(truncated);
    file.close();
    EXPECT_THROW(LoadDBTree(path, read), VorlanError);
    EXPECT_EQ(read.size(), 0);
    QFile kept(path + QStringLiteral(".bad"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), truncated);
}

// Saving at close must not replace a file that is there but could not be read (here a folder in its
// place; a file of another owner fails the same way).
TEST(DBTreeStore, AnEntryThatCannotBeReadIsPutAside) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("DBTree.dat"));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("DBTree.dat/inside")));
    QList<ServerTreeNode> read;
    EXPECT_THROW(LoadDBTree(path, read), VorlanError);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral(".bad/inside")));
    SaveDBTree(path, TreeWithoutPassword());
    EXPECT_TRUE(QFileInfo(path).isFile());
}

// A link planted where the file goes is replaced by the file; what it points to is not written.
TEST(DBTreeStore, SaveReplacesASymbolicLinkAndLeavesItsTargetAlone) {
    for (const bool dangling : {true, false}) {
        SCOPED_TRACE(dangling ? "dangling link" : "link to a file");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("DBTree.dat"));
        const QString target = folder.filePath(QStringLiteral("elsewhere"));
        if (!dangling)
            WriteAll(target, "someone else's file");
        ASSERT_TRUE(QFile::link(target, path));

        SaveDBTree(path, TreeWithoutPassword());
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(ReadAll(path), WriteDBTree(TreeWithoutPassword()));
        if (dangling)
            EXPECT_FALSE(QFileInfo::exists(target));
        else
            EXPECT_EQ(ReadAll(target), QByteArray("someone else's file"));
    }
}

TEST(DBTreeStore, LoadFollowsALinkOfTheUsersOwn) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("DBTree.dat"));
    WriteAll(folder.filePath(QStringLiteral("kept")), WriteDBTree(TreeWithoutPassword()));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("kept")), path));
    QList<ServerTreeNode> read;
    LoadDBTree(path, read);
    EXPECT_EQ(Outline(read).toStdString(), Outline(TreeWithoutPassword()).toStdString());
}

TEST(DBTreeStore, LoadRefusesALinkOfAnotherUser) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("DBTree.dat"));
    const QString target = folder.filePath(QStringLiteral("planted"));
    WriteAll(target, WriteDBTree(TreeWithoutPassword()));
    ASSERT_TRUE(QFile::link(target, path));
    const uid_t nobody = 65534;
    if (::lchown(QFile::encodeName(path).constData(), nobody, nobody) != 0)
        GTEST_SKIP() << "giving the link to another user needs root: " << std::strerror(errno);
    QList<ServerTreeNode> read;
    try {
        LoadDBTree(path, read);
        ADD_FAILURE() << "read through another user's link";
    } catch (const VorlanError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Cannot read %1: it is a symbolic link that belongs to "
                                                  "another user, and is not followed.")
                                       .arg(path));
    }
    EXPECT_TRUE(read.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".bad")));
}

// Every nesting level would be one call deeper in the document tree's parser and destructor.
TEST(DBTreeStore, AFileNestedTooDeepIsRefusedBeforeItIsParsed) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("DBTree.dat"));
    const int levels = 100000;
    QByteArray document = "<Root><FirstNode Level=\"0\" Value=\"\" Txt=\"r\">";
    document += QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels);
    document += "</FirstNode></Root>";
    WriteAll(path, document);
    QList<ServerTreeNode> read;
    try {
        LoadDBTree(path, read);
        ADD_FAILURE() << "read a file nested " << levels << " deep";
    } catch (const VorlanError& error) {
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("DBTree.dat cannot be read: elements nested "
                                                              "more than 32 deep")))
            << error.Message().toStdString();
    }
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(ReadAll(path + QStringLiteral(".bad")), document);
}

// With a credential store on the session bus. Without one these tests are skipped, unless
// VORLAN_REQUIRE_KEYRING is set (scripts/test.sh starts a store and sets it): then they fail.
class DBTreeWithStore : public ::testing::Test {
  protected:
    void SetUp() override {
        if (CredentialStore::Available())
            return;
        if (qEnvironmentVariableIsSet("VORLAN_REQUIRE_KEYRING"))
            FAIL() << "No credential store answers on the session bus, and VORLAN_REQUIRE_KEYRING is set.";
        GTEST_SKIP() << "No credential store (Secret Service) answers on the session bus.";
    }

    // A last save of the root alone takes this test's entries out of the store.
    void TearDown() override {
        if (QFileInfo(path).isFile())
            SaveDBTree(path, {Node(0, kRootText)});
    }

    // The dialog's string; the server is this test's own, so that tests running at once keep
    // apart in the store.
    QString Connection(const QString& user, const QString& password) const {
        return QStringLiteral("Provider=SQLOLEDB.1;Password=%1;Persist Security Info=True;User ID=%2;"
                              "Data Source=%3")
            .arg(password, user, host);
    }
    // The same without its password: the file's form and the store's key.
    QString Kept(const QString& user) const {
        return QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;User ID=%1;Data Source=%2")
            .arg(user, host);
    }

    static QList<ServerTreeNode> Servers(const QStringList& connections) {
        QList<ServerTreeNode> servers;
        for (const QString& connection : connections)
            servers.append(Node(1, QStringLiteral("srv"), {Node(2, QStringLiteral("db"))}, connection));
        return {Node(0, kRootText, servers)};
    }

    // The connection strings the file holds, as the file holds them.
    QStringList InFile() const {
        QList<ServerTreeNode> read;
        ReadDBTree(ReadAll(path), read);
        QStringList values;
        for (const ServerTreeNode& server : read.value(0).children)
            values.append(server.data.Value);
        return values;
    }

    QList<ServerTreeNode> Loaded() const {
        QList<ServerTreeNode> read;
        LoadDBTree(path, read);
        return read;
    }

    QString InStore(const QString& key) const {
        QString password;
        switch (CredentialStore::Read(key, password)) {
        case CredentialStore::Lookup::Found:
            return password;
        case CredentialStore::Lookup::Missing:
            return QStringLiteral("<missing>");
        case CredentialStore::Lookup::Failed:
            break;
        }
        return QStringLiteral("<failed>");
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("DBTree.dat"));
    const QString host =
        QStringLiteral("host-%1,1433").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
};

TEST_F(DBTreeWithStore, PasswordsLeaveTheFileAndComeBackOnTheNextLoad) {
    const QString first = QStringLiteral("p<&\"'>w;Data Source=x 密码");
    const QList<ServerTreeNode> tree = Servers({Connection(QStringLiteral("sa"), first),
                                                Connection(QStringLiteral("app"), QStringLiteral("2nd")),
                                                Connection(QStringLiteral("sa"), first)});
    SaveDBTree(path, tree);
    const QByteArray bytes = ReadAll(path);
    for (const QByteArray& leak : {QByteArray("p&lt;&amp;"), QByteArray("密码"), QByteArray("2nd")})
        EXPECT_FALSE(bytes.contains(leak)) << bytes.toStdString();
    EXPECT_EQ(InFile(), (QStringList{Kept(QStringLiteral("sa")), Kept(QStringLiteral("app")),
                                     Kept(QStringLiteral("sa"))}));
    EXPECT_EQ(InStore(Kept(QStringLiteral("sa"))), first);
    EXPECT_EQ(Outline(Loaded()).toStdString(), Outline(tree).toStdString());
}

TEST_F(DBTreeWithStore, AFileWithPasswordsIsReadAsBeforeAndMovedToTheStoreAtTheNextSave) {
    const QList<ServerTreeNode> tree = Servers({Connection(QStringLiteral("sa"), QStringLiteral("old pw"))});
    WriteAll(path, WriteDBTree(tree));
    const QList<ServerTreeNode> loaded = Loaded();
    EXPECT_EQ(Outline(loaded).toStdString(), Outline(tree).toStdString());
    EXPECT_TRUE(ReadAll(path).contains("old pw"));
    SaveDBTree(path, loaded);
    EXPECT_FALSE(ReadAll(path).contains("old pw"));
    EXPECT_EQ(Outline(Loaded()).toStdString(), Outline(tree).toStdString());
}

// Only a password that can be cut out of the string exactly and put back where it was goes to the
// store; every string comes back as it was.
TEST_F(DBTreeWithStore, WhichStringsGiveTheirPasswordToTheStore) {
    struct Case {
        QString connection;
        bool toStore;
    };
    const Case cases[] = {
        {Connection(QStringLiteral("u1"), QStringLiteral("a;b=c'\"")), true},
        {Connection(QStringLiteral("u2"), QStringLiteral("Password=;Provider=SQLOLEDB.1;")), true},
        // Nothing to keep secret.
        {Connection(QStringLiteral("u3"), QString()), false},
        {QStringLiteral("Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;"
                        "Data Source=") +
             host,
         false},
        // Where the password ends cannot be told: part of it would stay in the file.
        {Connection(QStringLiteral("u4"), QStringLiteral("x;Persist Security Info=True;User ID=y")), false},
        // Not the dialog's form.
        {QStringLiteral("Data Source=%1;User ID=u5;Password=hand made").arg(host), false},
        {QStringLiteral("provider=sqloledb.1;password=lower;persist security info=true;user id=u6;"
                        "data source=") +
             host,
         false},
    };
    QStringList connections;
    QStringList expected;
    for (const Case& c : cases) {
        connections.append(c.connection);
        QString kept = c.connection;
        if (c.toStore)
            kept.remove(QRegularExpression(QStringLiteral("Password=.*;(?=Persist)")));
        expected.append(kept);
    }
    SaveDBTree(path, Servers(connections));
    EXPECT_EQ(InFile(), expected);
    EXPECT_EQ(Outline(Loaded()).toStdString(), Outline(Servers(connections)).toStdString());
}

// One key, two passwords: the store holds the first, the file the other.
TEST_F(DBTreeWithStore, AServerWithAnotherPasswordUnderTheSameKeyKeepsItInTheFile) {
    const QString sa = QStringLiteral("sa");
    const QStringList connections = {Connection(sa, QStringLiteral("one")),
                                     Connection(sa, QStringLiteral("two")),
                                     Connection(sa, QStringLiteral("one"))};
    SaveDBTree(path, Servers(connections));
    EXPECT_EQ(InFile(), (QStringList{Kept(sa), Connection(sa, QStringLiteral("two")), Kept(sa)}));
    EXPECT_EQ(Outline(Loaded()).toStdString(), Outline(Servers(connections)).toStdString());
}

TEST_F(DBTreeWithStore, AServerRemovedOrChangedIsRemovedOrChangedInTheStore) {
    const QString sa = QStringLiteral("sa");
    const QString app = QStringLiteral("app");
    SaveDBTree(path,
               Servers({Connection(sa, QStringLiteral("first")), Connection(app, QStringLiteral("gone"))}));
    EXPECT_EQ(InStore(Kept(app)), QStringLiteral("gone"));
    SaveDBTree(path, Servers({Connection(sa, QStringLiteral("changed"))}));
    EXPECT_EQ(InStore(Kept(sa)), QStringLiteral("changed"));
    EXPECT_EQ(InStore(Kept(app)), QStringLiteral("<missing>"));
    SaveDBTree(path, {Node(0, kRootText)});
    EXPECT_EQ(InStore(Kept(sa)), QStringLiteral("<missing>"));
}

// A save that cannot replace the file takes back the entries only the new file would refer to.
TEST_F(DBTreeWithStore, ASaveThatFailsLeavesNothingInTheStore) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("DBTree.dat")));
    EXPECT_THROW(SaveDBTree(path, Servers({Connection(QStringLiteral("sa"), QStringLiteral("pw"))})),
                 VorlanError);
    EXPECT_EQ(InStore(Kept(QStringLiteral("sa"))), QStringLiteral("<missing>"));
}

// The file names a password the store does not have (the store was emptied): the string stays
// without it, and the next save neither loses that nor gives the key to another server's password.
TEST_F(DBTreeWithStore, AServerWhosePasswordIsNotInTheStoreKeepsItsStringWithoutOne) {
    const QString sa = QStringLiteral("sa");
    WriteAll(path, WriteDBTree(Servers({Kept(sa), Connection(sa, QStringLiteral("other"))})));
    const QList<ServerTreeNode> loaded = Loaded();
    EXPECT_EQ(Outline(loaded).toStdString(),
              Outline(Servers({Kept(sa), Connection(sa, QStringLiteral("other"))})).toStdString());
    SaveDBTree(path, loaded);
    EXPECT_EQ(InFile(), (QStringList{Kept(sa), Connection(sa, QStringLiteral("other"))}));
    EXPECT_EQ(InStore(Kept(sa)), QStringLiteral("<missing>"));
}

} // namespace
} // namespace vorlan
