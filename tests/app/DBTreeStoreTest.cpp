#include "app/DBTreeStore.h"

#include "model/VorlanError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
        {"", "DBTree.dat is not an XML document", ""},
        {"<Root><FirstNode Level=\"0\" Value=\"\" Txt=\"r\">", "DBTree.dat is not an XML document", ""},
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

    SaveDBTree(path, SampleTree());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), WriteDBTree(SampleTree()));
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
        SaveDBTree(path, SampleTree());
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
    SaveDBTree(path, SampleTree());
    EXPECT_TRUE(QFileInfo(path).isFile());
}

} // namespace
} // namespace vorlan
