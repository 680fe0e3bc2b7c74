#include "tds/ProbeColumns.h"

#include "tds/TdsTypes.h"
#include "tds/TdsWriter.h"

namespace vorlan::tds {

namespace {
// The length of (max) types, after which the values come in chunks.
constexpr quint16 MaxLengthMarker = 0xFFFF;

// A fixed-size type: sent as is when NOT NULL, as the nullable variant with its size otherwise.
void FixedOrNullable(TdsWriter& info, bool nullable, quint8 fixedType, quint8 nullableType, quint8 size) {
    if (nullable) {
        info.Byte(nullableType);
        info.Byte(size);
    } else {
        info.Byte(fixedType);
    }
}

void Sized(TdsWriter& info, quint8 type, const DeclaredType& declared, int bytesPerUnit) {
    info.Byte(type);
    info.UShort(declared.length < 0 ? MaxLengthMarker : quint16(declared.length * bytesPerUnit));
}

// text, ntext and image name the table they come from: schema and table.
void LongData(TdsWriter& info, quint8 type, quint32 size, bool collated, const FixtureTable& table) {
    info.Byte(type);
    info.ULong(size);
    if (collated)
        info.Bytes(ServerCollation());
    info.Byte(2);
    info.UsVarChar(table.schema);
    info.UsVarChar(table.name);
}

// A CLR type of the sys schema, in the assembly SQL Server 2012 to 2022 register for them.
void SystemClrType(TdsWriter& info, quint16 maxByteSize, const char* typeName, const char* className) {
    info.Byte(TdsType::Udt);
    info.UShort(maxByteSize);
    // The type's database, which a fixture table does not record.
    info.BVarChar(QString());
    info.BVarChar(QStringLiteral("sys"));
    info.BVarChar(QLatin1String(typeName));
    info.UsVarChar(
        QStringLiteral("Microsoft.SqlServer.Types.%1, Microsoft.SqlServer.Types, Version=11.0.0.0, "
                       "Culture=neutral, PublicKeyToken=89845dcd8080cc91")
            .arg(QLatin1String(className)));
}

QByteArray TypeInfo(const FixtureColumn& column, const FixtureTable& table) {
    const DeclaredType& declared = column.declared;
    const bool nullable = column.nullable;
    TdsWriter info;
    switch (declared.type) {
    case SqlType::Int:
        FixedOrNullable(info, nullable, TdsType::Int4, TdsType::IntN, 4);
        break;
    case SqlType::BigInt:
        FixedOrNullable(info, nullable, TdsType::Int8, TdsType::IntN, 8);
        break;
    case SqlType::SmallInt:
        FixedOrNullable(info, nullable, TdsType::Int2, TdsType::IntN, 2);
        break;
    case SqlType::TinyInt:
        FixedOrNullable(info, nullable, TdsType::Int1, TdsType::IntN, 1);
        break;
    case SqlType::Bit:
        FixedOrNullable(info, nullable, TdsType::Bit, TdsType::BitN, 1);
        break;
    case SqlType::Decimal:
    case SqlType::Numeric:
        info.Byte(declared.type == SqlType::Decimal ? TdsType::DecimalN : TdsType::NumericN);
        info.Byte(quint8(SqlTypes::MaxLength(declared)));
        info.Byte(quint8(declared.precision));
        info.Byte(quint8(declared.scale));
        break;
    case SqlType::Money:
        FixedOrNullable(info, nullable, TdsType::Money, TdsType::MoneyN, 8);
        break;
    case SqlType::SmallMoney:
        FixedOrNullable(info, nullable, TdsType::Money4, TdsType::MoneyN, 4);
        break;
    case SqlType::Float:
        FixedOrNullable(info, nullable, TdsType::Flt8, TdsType::FltN, 8);
        break;
    case SqlType::Real:
        FixedOrNullable(info, nullable, TdsType::Flt4, TdsType::FltN, 4);
        break;
    case SqlType::Date:
        info.Byte(TdsType::DateN);
        break;
    case SqlType::Time:
        info.Byte(TdsType::TimeN);
        info.Byte(quint8(declared.scale));
        break;
    case SqlType::DateTime:
        FixedOrNullable(info, nullable, TdsType::DateTime, TdsType::DateTimN, 8);
        break;
    case SqlType::DateTime2:
        info.Byte(TdsType::DateTime2N);
        info.Byte(quint8(declared.scale));
        break;
    case SqlType::SmallDateTime:
        FixedOrNullable(info, nullable, TdsType::DateTim4, TdsType::DateTimN, 4);
        break;
    case SqlType::Char:
        Sized(info, TdsType::BigChar, declared, 1);
        info.Bytes(ServerCollation());
        break;
    case SqlType::VarChar:
        Sized(info, TdsType::BigVarChar, declared, 1);
        info.Bytes(ServerCollation());
        break;
    case SqlType::NChar:
        Sized(info, TdsType::NChar, declared, 2);
        info.Bytes(ServerCollation());
        break;
    case SqlType::NVarChar:
        Sized(info, TdsType::NVarChar, declared, 2);
        info.Bytes(ServerCollation());
        break;
    case SqlType::Text:
        LongData(info, TdsType::Text, 0x7FFFFFFF, true, table);
        break;
    case SqlType::NText:
        LongData(info, TdsType::NText, 0x7FFFFFFE, true, table);
        break;
    case SqlType::Binary:
        Sized(info, TdsType::BigBinary, declared, 1);
        break;
    case SqlType::VarBinary:
        Sized(info, TdsType::BigVarBinary, declared, 1);
        break;
    case SqlType::Image:
        LongData(info, TdsType::Image, 0x7FFFFFFF, false, table);
        break;
    case SqlType::UniqueIdentifier:
        info.Byte(TdsType::Guid);
        info.Byte(16);
        break;
    case SqlType::HierarchyId:
        SystemClrType(info, 892, "hierarchyid", "SqlHierarchyId");
        break;
    case SqlType::Geometry:
        SystemClrType(info, MaxLengthMarker, "geometry", "SqlGeometry");
        break;
    case SqlType::Geography:
        SystemClrType(info, MaxLengthMarker, "geography", "SqlGeography");
        break;
    case SqlType::Xml:
        // Untyped: no schema collection.
        info.Byte(TdsType::Xml);
        info.Byte(0);
        break;
    case SqlType::DateTimeOffset:
        info.Byte(TdsType::DateTimeOffsetN);
        info.Byte(quint8(declared.scale));
        break;
    case SqlType::SqlVariant:
        info.Byte(TdsType::Variant);
        info.ULong(quint32(SqlTypes::MaxLength(declared)));
        break;
    case SqlType::Timestamp:
        // binary(8), told apart by the column's UserType.
        info.Byte(TdsType::BigBinary);
        info.UShort(8);
        break;
    }
    return info.Data();
}
} // namespace

ResultColumn ProbeColumn(const FixtureColumn& column, const FixtureTable& table) {
    quint16 flags = column.identity ? ColumnFlag::Identity : ColumnFlag::UpdateableUnknown;
    if (column.nullable)
        flags |= ColumnFlag::Nullable;
    const quint32 userType = column.declared.type == SqlType::Timestamp ? TdsUserType::Timestamp : 0;
    return {column.name, flags, TypeInfo(column, table), userType};
}

} // namespace vorlan::tds
