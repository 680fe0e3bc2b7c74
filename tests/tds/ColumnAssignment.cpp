/*
 * Stores a typed value into a fixture column the way SQL Server's assignment does. Convert first
 * turns the value into the column's type. Then char and varchar are measured in code-page bytes,
 * nchar and nvarchar in UTF-16 units, and binary and varbinary in bytes. A value that does not fit
 * becomes a truncation message and no value; a value that fits is padded for the fixed-length
 * types.
 */
#include "tds/ColumnAssignment.h"

namespace vorlan::tds {

namespace {
constexpr qint32 Truncated = 2628;

// A successful conversion: the value with no message.
Conversion Value(SqlValue value) {
    return {std::move(value), std::nullopt};
}
} // namespace

Conversion Assign(const TypedValue& from, const FixtureColumn& column, const QString& table,
                  const ConversionContext& context) {
    const DeclaredType& type = column.declared;
    Conversion converted = Convert(from, type, context);
    // A length of zero or less, such as -1, means no limit, so the converted value is kept
    // unchecked, as are errors and NULLs.
    if (converted.error || IsNull(converted.value) || type.length <= 0)
        return converted;
    // SQL Server 2019 and later (the version this server reports) name the table, column and
    // value in 2628 where earlier versions raised 8152 without them.
    const auto truncated = [&](const QString& kept) {
        return Conversion{
            {},
            ServerMessage{Truncated,
                          1,
                          16,
                          QStringLiteral("String or binary data would be truncated in table '%1', "
                                         "column '%2'. Truncated value: '%3'.")
                              .arg(table, column.name, kept),
                          {}}};
    };
    switch (type.type) {
    case SqlType::Char:
    case SqlType::VarChar: {
        QString text = std::get<QString>(converted.value);
        // The length of char and varchar counts bytes of the database's code page, so a
        // double-byte character takes two of them.
        QByteArray bytes = context.codePage->Encode(text);
        // Blanks beyond the length are dropped without an error.
        while (bytes.size() > type.length && bytes.endsWith(' '))
            bytes.chop(1);
        if (bytes.size() > type.length) {
            // A character cut in half is not shown.
            QString kept = context.codePage->Decode(bytes.left(type.length));
            // For varchar(2), "a" and a two-byte character are three bytes; the first two decode
            // to "a" and a broken character ending in U+FFFD, which is dropped, so the message
            // shows 'a'.
            if (kept.endsWith(QChar::ReplacementCharacter))
                kept.chop(1);
            return truncated(kept);
        }
        if (type.type == SqlType::Char)
            bytes.append(QByteArray(type.length - bytes.size(), ' '));
        return Value(context.codePage->Decode(bytes));
    }
    case SqlType::NChar:
    case SqlType::NVarChar: {
        QString text = std::get<QString>(converted.value);
        // Here the length counts UTF-16 units, and trailing blanks past it go without an error, as
        // for char.
        while (text.size() > type.length && text.endsWith(u' '))
            text.chop(1);
        if (text.size() > type.length)
            return truncated(text.left(type.length));
        if (type.type == SqlType::NChar)
            text += QString(type.length - text.size(), u' ');
        return Value(text);
    }
    case SqlType::Binary:
    case SqlType::VarBinary: {
        QByteArray bytes = std::get<QByteArray>(converted.value);
        // Binary values have no blanks to drop: any byte past the length is a truncation, and the
        // message shows the kept bytes as Latin-1 characters.
        if (bytes.size() > type.length)
            return truncated(QString::fromLatin1(bytes.left(type.length)));
        if (type.type == SqlType::Binary)
            bytes.append(QByteArray(type.length - bytes.size(), '\0'));
        return Value(bytes);
    }
    default:
        return converted;
    }
}

} // namespace vorlan::tds
