#include "job/GenerationJob.h"
#include "support/Golden.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cctype>
#include <gtest/gtest.h>
#include <string>

using namespace vorlan;

// Every folder under tests/cases is one case: snapshot.json, the layers to generate (the file
// "layers", all when missing) and the whole tree they must give, under expected/.
namespace {
QString CasesFolder() {
    return QStringLiteral(VORLAN_TESTS_DIR "/cases");
}

GenerationRequest CaseRequest(const std::string& name, const QString& out) {
    const QString folder = CasesFolder() + u'/' + QString::fromStdString(name);
    GenerationRequest request;
    request.source = SnapshotSource{folder + QStringLiteral("/snapshot.json")};
    request.outputFolder = out;
    QFile layers(folder + QStringLiteral("/layers"));
    if (layers.open(QIODevice::ReadOnly))
        request.layers = GenerationLayers::Parse(QString::fromUtf8(layers.readAll()).trimmed());
    return request;
}

class GoldenCase : public ::testing::TestWithParam<std::string> {
  protected:
    QString Expected() const {
        return CasesFolder() + u'/' + QString::fromStdString(GetParam()) + QStringLiteral("/expected");
    }
};

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    for (const QString& name : QDir(CasesFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}
} // namespace

TEST_P(GoldenCase, GeneratesTheExpectedTree) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    RunGeneration(CaseRequest(GetParam(), out.path()));
    EXPECT_TRUE(TreeMatches(Expected(), out.path()));
}

TEST_P(GoldenCase, ExpectedTreeIsUpToDate) {
    const QList<TreeDifference> differences = CheckGeneration(CaseRequest(GetParam(), Expected()), false);
    for (const TreeDifference& difference : differences)
        ADD_FAILURE() << "differs: " << difference.path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenCase, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });
