#include "app/CredentialStore.h"
#include "app/DBTreeStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace vorlan {
namespace {

// QtKeychain pointed at a session bus that is not there, as on a machine without one. A test program
// of its own: the bus is looked up once per process.
class DBTreeWithoutStore : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const QString nowhere = QDir(QDir::tempPath())
                                    .filePath(QStringLiteral("vorlan-no-bus-%1")
                                                  .arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
        qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + nowhere).toUtf8());
    }

    QByteArray InFile() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot be read>");
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("DBTree.dat"));
};

QList<ServerTreeNode> Servers(const QStringList& connections) {
    QList<ServerTreeNode> servers;
    for (const QString& connection : connections)
        servers.append({{1, connection}, QStringLiteral("srv"), {{{2, {}}, QStringLiteral("db"), {}}}});
    return {{{0, {}}, kRootText, servers}};
}

TEST_F(DBTreeWithoutStore, PasswordsStayInTheFileAsBefore) {
    EXPECT_FALSE(CredentialStore::Available());
    const QList<ServerTreeNode> tree = Servers(
        {QStringLiteral(
             "Provider=SQLOLEDB.1;Password=p<&w;Persist Security Info=True;User ID=sa;Data Source=h,1433"),
         QStringLiteral("Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;"
                        "Data Source=h,1433")});
    SaveDBTree(path, tree);
    EXPECT_EQ(InFile(), WriteDBTree(tree));
    QList<ServerTreeNode> read;
    LoadDBTree(path, read);
    EXPECT_EQ(WriteDBTree(read), WriteDBTree(tree));
}

// A file written where the store was: the strings without their passwords are read and written
// as they are, so the store's copies still fit them once it is back.
TEST_F(DBTreeWithoutStore, AStringWhosePasswordIsInTheStoreIsKeptAsItIs) {
    const QList<ServerTreeNode> tree = Servers(
        {QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;User ID=sa;Data Source=h,1433")});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteDBTree(tree));
    file.close();
    QList<ServerTreeNode> read;
    LoadDBTree(path, read);
    EXPECT_EQ(WriteDBTree(read), WriteDBTree(tree));
    SaveDBTree(path, read);
    EXPECT_EQ(InFile(), WriteDBTree(tree));
}

} // namespace
} // namespace vorlan
