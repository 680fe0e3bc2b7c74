#include "compile/CompileCases.h"

#include <QDir>
#include <QFileInfo>
#include <cctype>

namespace vorlan {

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
