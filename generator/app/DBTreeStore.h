#pragma once

#include "app/ServerTree.h"

#include <QByteArray>
#include <QString>

namespace vorlan {

// DBTree.dat: the server tree as an XML document, one element per node (Root > FirstNode > Server >
// DbName > TableName), each with the attributes Level, Value and Txt.

// The document of the tree whose top-level nodes are given (normally the root alone). A node whose
// level is not 0 to 3, or that does not sit below a node of the level above, is not written.
QByteArray WriteDBTree(const QList<ServerTreeNode>& topLevel);
// Reads a document into topLevel (which must be empty): the first FirstNode element under the
// document element, and three levels of elements below it whatever their names, each with the Level
// of its depth. A document nested deeper or with more elements than XmlLimits allows is refused
// before it is parsed. Throws VorlanError naming the fault; the nodes read before a fault stay in
// topLevel.
void ReadDBTree(const QByteArray& document, QList<ServerTreeNode>& topLevel);

// Writes the file whole through a new file beside it that replaces it (a symbolic link at path
// included, never its target), readable by its owner only. Where the credential store takes them,
// the passwords of the connection dialog's strings go there, keyed by the string without its
// "Password=...;", and the file keeps that string; where it does not, the file keeps the password.
// Store entries that the replaced file referred to and the new one does not are removed. Throws
// VorlanError(ErrorKind::Output) with the system's text.
void SaveDBTree(const QString& path, const QList<ServerTreeNode>& topLevel);
// Reads the file and puts the passwords back from the credential store; a server whose password is
// not there keeps its string without one. When the file exists but cannot be read into a tree, a
// copy is kept as path + ".bad" before the error is thrown, so that the next save does not lose
// what the user had. A symbolic link at path that belongs to another user is refused.
void LoadDBTree(const QString& path, QList<ServerTreeNode>& topLevel);

} // namespace vorlan
