#include "compile/CompileCases.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cctype>

namespace vorlan {

bool IsAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool FpcTakesIdentifiers(const TDTable& table) {
    const QList<TDField*> fields = table.Fields();
    return IsAscii(table.Ident()) && std::all_of(fields.begin(), fields.end(), [](const TDField* field) {
               return IsAscii(field->Ident());
           });
}

std::vector<std::string> GoldenCasesWithSnapshot() {
    std::vector<std::string> names;
    const QDir cases(QStringLiteral(VORLAN_TESTS_DIR "/cases"));
    for (const QString& name : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFileInfo::exists(cases.filePath(name + QStringLiteral("/snapshot.json"))))
            names.push_back(name.toStdString());
    return names;
}

std::string CaseTestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

} // namespace vorlan
