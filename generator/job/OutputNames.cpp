#include "job/OutputNames.h"

#include "model/Table_Model.h"
#include "model/VorlanError.h"

#include <QRegularExpression>
#include <optional>

namespace vorlan {

namespace {
// The longest text the emitters put around a table name in a file name: "UnitModiFy" + T + ".pas".
constexpr qsizetype kTableAffixBytes = 14;
// Around the database name: D + ".dpr".
constexpr qsizetype kDatabaseAffixBytes = 4;
constexpr qsizetype kFileNameBytes = 255;

// What makes the name unfit for a file name, or nothing.
std::optional<QString> Problem(const QString& name, qsizetype affixBytes) {
    if (name.isEmpty())
        return QStringLiteral("it is empty");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("it is \"%1\"").arg(name);
    for (const QChar c : name) {
        if (c.unicode() < 32)
            return QStringLiteral("it holds the control character %1").arg(c.unicode());
        if (QStringLiteral("<>:\"/\\|?*").contains(c))
            return QStringLiteral("it holds \"%1\", which file names cannot hold").arg(c);
    }
    if (name.endsWith(u'.') || name.endsWith(u' '))
        return QStringLiteral("it ends in a dot or blank");
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(name).hasMatch())
        return QStringLiteral("it is a device name on Windows");
    if (name.toUtf8().size() + affixBytes > kFileNameBytes)
        return QStringLiteral("it makes a file name longer than %1 bytes").arg(kFileNameBytes);
    return std::nullopt;
}
} // namespace

void CheckOutputNames(const TDDatabase& database, const GenerationLayers& layers) {
    // Only the project file carries the database name.
    if (layers.model && layers.bll)
        if (const auto problem = Problem(database.DBNAME(), kDatabaseAffixBytes))
            throw VorlanError(ErrorKind::Output,
                              QStringLiteral("Database \"%1\" cannot name the project file: %2.")
                                  .arg(database.DBNAME(), *problem));
    for (const TDTable* table : database.Tables())
        if (const auto problem = Problem(table->Tablename(), kTableAffixBytes))
            throw VorlanError(ErrorKind::Output,
                              QStringLiteral("Table \"%1\" cannot be part of a file name: %2.")
                                  .arg(table->Tablename(), *problem));
}

} // namespace vorlan
