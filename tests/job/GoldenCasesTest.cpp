#include "job/GenerationJob.h"
#include "support/Golden.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cctype>
#include <string>

using namespace vorlan;

// Every folder under tests/cases is one case: snapshot.json, the layers to generate (the file
// "layers", all when missing) and the whole tree they must give, under expected/.
namespace {
QString CasesFolder() {
    return QStringLiteral(VORLAN_TESTS_DIR "/cases");
}

GenerationRequest CaseRequest(const QString& name, const QString& out) {
    const QString folder = CasesFolder() + u'/' + name;
    GenerationRequest request;
    request.snapshot = folder + QStringLiteral("/snapshot.json");
    request.outputFolder = out;
    QFile layers(folder + QStringLiteral("/layers"));
    if (layers.open(QIODevice::ReadOnly))
        request.layers = GenerationLayers::Parse(QString::fromUtf8(layers.readAll()).trimmed());
    return request;
}

class GoldenCase : public ::testing::TestWithParam<QString> {};

std::vector<QString> CaseNames() {
    std::vector<QString> names;
    for (const QString& name : QDir(CasesFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        names.push_back(name);
    return names;
}
} // namespace

TEST_P(GoldenCase, GeneratesTheExpectedTree) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    RunGeneration(CaseRequest(GetParam(), out.path()));
    EXPECT_TRUE(TreeMatches(CasesFolder() + u'/' + GetParam() + QStringLiteral("/expected"), out.path()));
}

TEST_P(GoldenCase, ExpectedTreeIsUpToDate) {
    const QString expected = CasesFolder() + u'/' + GetParam() + QStringLiteral("/expected");
    const QList<TreeDifference> differences = CheckGeneration(CaseRequest(GetParam(), expected), false);
    for (const TreeDifference& difference : differences)
        ADD_FAILURE() << "differs: " << difference.path.toStdString();
}


INSTANTIATE_TEST_SUITE_P(Cases, GoldenCase, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             std::string name = info.param.toStdString();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });
