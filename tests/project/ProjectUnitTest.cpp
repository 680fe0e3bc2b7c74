#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "support/Golden.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct ProjectCase {
    const char* name; // folder of the expected files
    const char* database;
    QStringList tables;
};

void PrintTo(const ProjectCase& projectCase, std::ostream* os) {
    *os << projectCase.name;
}

class ProjectGolden : public ::testing::TestWithParam<ProjectCase> {};

// The project files depend on the database and table names only; each table gets one column.
TEST_P(ProjectGolden, WritesTheThreeProjectFiles) {
    QTemporaryDir out;
    const QString folder = out.path() + QStringLiteral("/created/here");
    TDDatabase database(QString::fromUtf8(GetParam().database));
    database.SetSavePath(folder);
    for (const QString& name : GetParam().tables) {
        auto table = std::make_unique<TDTable>();
        table->SetTablename(name);
        TDTable* added = database.AddTable(std::move(table));
        ASSERT_NE(added, nullptr);
        auto field = std::make_unique<TDField>();
        field->SetTable(added);
        field->SetFieldName(QStringLiteral("ID"));
        field->SetDtype(FieldType::ftAutoInc);
        added->AddField(std::move(field));
    }
    EXPECT_TRUE(database.MakeProjectUnit().isEmpty());
    // Only the three files: the Model and Bll folders the project names are not created here.
    EXPECT_TRUE(TreeMatchesGolden(QStringLiteral("project/") + QString::fromUtf8(GetParam().name), folder));
    EXPECT_TRUE(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Databases, ProjectGolden,
    ::testing::Values(
        // Buttons at (20,20), (148,20), (20,50); fifteen table units, the last one ending the clause.
        ProjectCase{"ABC", "Shop", {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}},
        // No table: BaseModel ends the uses clause, no implementation uses line.
        ProjectCase{"NoTables", "Nothing", {}},
        // A table name outside ASCII is written as it is, in identifiers and in the caption.
        ProjectCase{"Chinese", "Demo", {QStringLiteral("客户")}}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
