#include "job/OutputNames.h"

#include "model/Table_Model.h"
#include "model/VorlanError.h"
#include "naming/PascalIdent.h"

#include <QRegularExpression>
#include <optional>

namespace vorlan {

namespace {
// The longest text the emitters put around a table's identifier in a file name:
// "UnitModiFy" + I + ".pas".
constexpr qsizetype kTableAffixBytes = 14;
// Around the database's identifier: I + ".dpr".
constexpr qsizetype kDatabaseAffixBytes = 4;
constexpr qsizetype kFileNameBytes = 255;

// What makes the file names built on this identifier unfit, or nothing. An identifier holds only
// letters, digits and "_": it cannot leave the folder or hold a character a file system forbids.
// Standing alone before its extension, it must not be a Windows device name ("CON.dpr" is one).
std::optional<QString> Problem(const QString& ident, qsizetype affixBytes, bool standsAlone) {
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (standsAlone && device.match(ident).hasMatch())
        return QStringLiteral("\"%1\" is a device name on Windows").arg(ident);
    if (ident.toUtf8().size() + affixBytes > kFileNameBytes)
        return QStringLiteral("it makes a file name longer than %1 bytes").arg(kFileNameBytes);
    return std::nullopt;
}
} // namespace

void CheckOutputNames(const TDDatabase& database, const GenerationLayers& layers) {
    // Only the project file carries the database name.
    if (layers.model && layers.bll)
        if (const auto problem = Problem(PascalIdent::Ident(database.DBNAME()), kDatabaseAffixBytes, true))
            throw VorlanError(ErrorKind::Output,
                              QStringLiteral("Database \"%1\" cannot name the project file: %2.")
                                  .arg(database.DBNAME(), *problem));
    for (const TDTable* table : database.Tables())
        if (const auto problem = Problem(table->Ident(), kTableAffixBytes, false))
            throw VorlanError(ErrorKind::Output,
                              QStringLiteral("Table \"%1\" cannot be part of a file name: %2.")
                                  .arg(table->Tablename(), *problem));
}

} // namespace vorlan
