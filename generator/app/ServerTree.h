#pragma once

#include <QList>
#include <QString>

namespace vorlan {

// The record of every node of the server tree.
struct Tdata {
    // 0 the root, 1 a server, 2 a database, 3 a table.
    qint32 Level = 0;
    // A server's connection string; empty for every other node.
    QString Value;
};

// A node of the server tree as it is stored: its record, its text and its children in order.
struct ServerTreeNode {
    Tdata data;
    QString text;
    QList<ServerTreeNode> children;
};

// The text of the root node.
inline const QString kRootText = QStringLiteral("数据库服务器");

} // namespace vorlan
