#include "app/DBTreeStore.h"

#include "app/CredentialStore.h"
#include "model/VorlanError.h"
#include "support/XmlLimits.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryFile>
#include <QXmlStreamWriter>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vorlan {

namespace {

const QString kElementNames[] = {QStringLiteral("FirstNode"), QStringLiteral("Server"),
                                 QStringLiteral("DbName"), QStringLiteral("TableName")};

void WriteNode(QXmlStreamWriter& xml, const ServerTreeNode& node, qint32 expectedLevel) {
    if (node.data.Level != expectedLevel)
        return;
    xml.writeStartElement(kElementNames[expectedLevel]);
    xml.writeAttribute(QStringLiteral("Level"), QString::number(node.data.Level));
    xml.writeAttribute(QStringLiteral("Value"), node.data.Value);
    xml.writeAttribute(QStringLiteral("Txt"), node.text);
    if (expectedLevel < 3) {
        for (const ServerTreeNode& child : node.children)
            WriteNode(xml, child, expectedLevel + 1);
    }
    xml.writeEndElement();
}

QString Place(const QDomElement& element) {
    return QStringLiteral("element %1 on line %2").arg(element.tagName()).arg(element.lineNumber());
}

ServerTreeNode ReadNode(const QDomElement& element, int depth) {
    const QString fault = QStringLiteral("DBTree.dat: %1 ");
    if (!element.hasAttribute(QStringLiteral("Level")))
        throw VorlanError(fault.arg(Place(element)) + QStringLiteral("has no Level."));
    bool isNumber = false;
    const int level = element.attribute(QStringLiteral("Level")).toInt(&isNumber);
    if (!isNumber)
        throw VorlanError(fault.arg(Place(element)) + QStringLiteral("has a Level that is not a number."));
    // A node whose level is not its depth (or one this program does not know) would be dropped at
    // the next save: the file is refused instead, and kept.
    if (level != depth)
        throw VorlanError(fault.arg(Place(element)) +
                          QStringLiteral("has Level %1 where %2 belongs.").arg(level).arg(depth));
    if (!element.hasAttribute(QStringLiteral("Value")))
        throw VorlanError(fault.arg(Place(element)) + QStringLiteral("has no Value."));
    if (!element.hasAttribute(QStringLiteral("Txt")))
        throw VorlanError(fault.arg(Place(element)) + QStringLiteral("has no Txt."));
    ServerTreeNode node;
    node.data.Level = level;
    node.data.Value = element.attribute(QStringLiteral("Value"));
    node.text = element.attribute(QStringLiteral("Txt"));
    return node;
}

// Appends a node of level depth for each child element of element, and so on down to the tables.
void ReadChildren(const QDomElement& element, QList<ServerTreeNode>& children, int depth) {
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        children.append(ReadNode(child, depth));
        if (depth < 3)
            ReadChildren(child, children.last().children, depth + 1);
    }
}

// The connection dialog's string for SQL Server authentication holds the password between these.
const QString kProvider = QStringLiteral("Provider=SQLOLEDB.1;");
const QString kPasswordKey = QStringLiteral("Password=");
const QString kAfterPassword = QStringLiteral(";Persist Security Info=True;User ID=");

// Such a string without "Password=...;": the file's form of a server whose password is in the
// credential store, and the key it is kept under there.
bool PasswordInStore(const QString& value) {
    return value.startsWith(kProvider + kAfterPassword.mid(1));
}

// The dialog's string as the file keeps it with the password in the store, and the password. None
// for another string, an empty password, or one that cannot be told from what follows it (the text
// after the password appears twice): a cut in the wrong place would leave part of it in the file.
std::optional<std::pair<QString, QString>> SplitPassword(const QString& value) {
    const QString head = kProvider + kPasswordKey;
    if (!value.startsWith(head))
        return std::nullopt;
    const qsizetype end = value.indexOf(kAfterPassword, head.size());
    if (end <= head.size() || value.indexOf(kAfterPassword, end + 1) >= 0)
        return std::nullopt;
    return std::pair{kProvider + value.mid(end + 1), value.mid(head.size(), end - head.size())};
}

QString JoinPassword(const QString& kept, const QString& password) {
    return kProvider + kPasswordKey + password + u';' + kept.mid(kProvider.size());
}

// The server nodes as they are written: below the root, level 1.
template <typename Tree, typename Visit> void ForEachServer(Tree& topLevel, Visit visit) {
    for (auto& root : topLevel) {
        if (root.data.Level != 0)
            continue;
        for (auto& server : root.children) {
            if (server.data.Level == 1)
                visit(server);
        }
    }
}

// The store keys the file at path refers to; none when it cannot be read or is a link.
QSet<QString> KeysInFile(const QString& path) {
    QSet<QString> keys;
    QFile file(path);
    if (QFileInfo(path).isSymLink() || !file.open(QIODevice::ReadOnly))
        return keys;
    QList<ServerTreeNode> read;
    try {
        ReadDBTree(file.readAll(), read);
    } catch (const VorlanError&) {
        // The nodes read before the fault still count.
    }
    ForEachServer(read, [&](const ServerTreeNode& server) {
        if (PasswordInStore(server.data.Value))
            keys.insert(server.data.Value);
    });
    return keys;
}

// Puts the passwords back from the store; a server whose password is not there keeps the string
// without it.
void RestorePasswords(QList<ServerTreeNode>& topLevel) {
    bool storeAnswers = true;
    ForEachServer(topLevel, [&](ServerTreeNode& server) {
        if (!storeAnswers || !PasswordInStore(server.data.Value))
            return;
        QString password;
        switch (CredentialStore::Read(server.data.Value, password)) {
        case CredentialStore::Lookup::Found:
            server.data.Value = JoinPassword(server.data.Value, password);
            break;
        case CredentialStore::Lookup::Missing:
            break;
        case CredentialStore::Lookup::Failed:
            storeAnswers = false;
            break;
        }
    });
}

// The whole file through a new file beside it that is renamed over path, so that a symbolic link
// at path is replaced, never written through, and its target stays as it was.
void WriteWhole(const QString& path, const QByteArray& document) {
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    bool written = file.open() && file.write(document) == document.size() &&
                   file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && file.flush();
#ifndef Q_OS_WIN
    written = written && ::fsync(file.handle()) == 0;
#endif
    if (!written)
        throw VorlanError(ErrorKind::Output,
                          QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    file.close();
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(file.fileName().toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), error);
    if (error)
        throw VorlanError(
            ErrorKind::Output,
            QStringLiteral("Cannot write %1: %2").arg(path, QString::fromStdString(error.message())));
    file.setAutoRemove(false);
}

} // namespace

QByteArray WriteDBTree(const QList<ServerTreeNode>& topLevel) {
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartElement(QStringLiteral("Root"));
    for (const ServerTreeNode& node : topLevel)
        WriteNode(xml, node, 0);
    xml.writeEndElement();
    // The writer would name the encoding "UTF-8"; the file has always said "utf-8".
    QByteArray document = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + body.trimmed() + '\n';
    return document;
}

void ReadDBTree(const QByteArray& document, QList<ServerTreeNode>& topLevel) {
    // The tree is five levels deep; a server's databases and tables may well pass 100,000 nodes.
    QDomDocument dom;
    if (const QString fault = ParseXmlWithinLimits(dom, document, {.depth = 32, .elements = 10'000'000});
        !fault.isEmpty())
        throw VorlanError(QStringLiteral("DBTree.dat cannot be read: %1.").arg(fault));
    const QDomElement first = dom.documentElement().firstChildElement(QStringLiteral("FirstNode"));
    if (first.isNull())
        throw VorlanError(QStringLiteral("DBTree.dat has no FirstNode element."));
    topLevel.append(ReadNode(first, 0));
    ReadChildren(first, topLevel.last().children, 1);
}

void SaveDBTree(const QString& path, const QList<ServerTreeNode>& topLevel) {
    QList<ServerTreeNode> written = topLevel;
    std::optional<bool> store;
    const auto hasStore = [&] {
        if (!store)
            store = CredentialStore::Available();
        return *store;
    };
    // Servers whose password could not be put back at load: what the store holds under their keys
    // may be the only copy, and is not replaced.
    QSet<QString> unrestored;
    ForEachServer(written, [&](const ServerTreeNode& server) {
        if (PasswordInStore(server.data.Value))
            unrestored.insert(server.data.Value);
    });
    // The keys the new file refers to.
    QSet<QString> keysInUse = unrestored;
    QHash<QString, QString> stored;
    // Entries this save adds: if the file cannot be written, nothing refers to them.
    QSet<QString> added;
    ForEachServer(written, [&](ServerTreeNode& server) {
        const auto split = SplitPassword(server.data.Value);
        if (!split)
            return;
        const auto& [kept, password] = *split;
        keysInUse.insert(kept);
        if (unrestored.contains(kept) || !hasStore())
            return;
        // Two servers under one key share its password; one with another password keeps it here.
        bool inStore = false;
        if (const auto known = stored.constFind(kept); known != stored.cend()) {
            inStore = *known == password;
        } else {
            QString before;
            const CredentialStore::Lookup there = CredentialStore::Read(kept, before);
            inStore = (there == CredentialStore::Lookup::Found && before == password) ||
                      CredentialStore::Write(kept, password);
            if (inStore)
                stored.insert(kept, password);
            if (inStore && there == CredentialStore::Lookup::Missing)
                added.insert(kept);
        }
        if (inStore)
            server.data.Value = kept;
    });
    const QSet<QString> gone = KeysInFile(path) - keysInUse;
    try {
        WriteWhole(path, WriteDBTree(written));
    } catch (const VorlanError&) {
        for (const QString& key : added)
            CredentialStore::Remove(key);
        throw;
    }
    // Only once the new file is in place: until then the old one may still need them.
    if (!gone.isEmpty() && hasStore()) {
        for (const QString& key : gone)
            CredentialStore::Remove(key);
    }
}

void LoadDBTree(const QString& path, QList<ServerTreeNode>& topLevel) {
#ifndef Q_OS_WIN
    // Whoever owns the link chooses what is read; a link of another user is not followed.
    struct stat entry {};
    if (::lstat(QFile::encodeName(path).constData(), &entry) == 0 && S_ISLNK(entry.st_mode) &&
        entry.st_uid != ::geteuid())
        throw VorlanError(ErrorKind::Output,
                          QStringLiteral("Cannot read %1: it is a symbolic link that belongs to another "
                                         "user, and is not followed.")
                              .arg(path));
#endif
    const QString kept = path + QStringLiteral(".bad");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString reason = file.errorString();
        // Something that is there but cannot be read is moved aside, so that saving at close does
        // not replace it.
        if (QFileInfo::exists(path)) {
            QFile::remove(kept);
            QFile::rename(path, kept);
        }
        throw VorlanError(ErrorKind::Output, QStringLiteral("Cannot read %1: %2").arg(path, reason));
    }
    const QByteArray document = file.readAll();
    try {
        ReadDBTree(document, topLevel);
    } catch (const VorlanError&) {
        RestorePasswords(topLevel);
        QFile::remove(kept);
        QFile::copy(path, kept);
        throw;
    }
    RestorePasswords(topLevel);
}

} // namespace vorlan
