#include "job/EmitFiles.h"

#include "model/VorlanError.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace vorlan;

namespace {
QString Name(int part) {
    return QStringLiteral("T%1").arg(part, 4, 10, QLatin1Char('0'));
}

// Keeps what it is given, in order; refuses one path.
class RecordingSink : public FileSink {
  public:
    explicit RecordingSink(QString refused = {}) : FRefused(std::move(refused)) {}
    void MakeFolder(const QString& folder) override { Seen << QStringLiteral("folder ") + folder; }
    void Put(const QString& path, const QByteArray& bytes) override {
        if (path == FRefused)
            throw VorlanError(ErrorKind::Output, QStringLiteral("refused ") + path);
        Seen << path + u'=' + QString::fromLatin1(bytes);
    }
    QStringList Seen;

  private:
    QString FRefused;
};

// Parts of two files each; the part numbered throwing throws while it is built.
FileList Parts(int count, int throwing = -1) {
    FileList files;
    files.AddFolder(QStringLiteral("Sub"));
    for (int part = 0; part < count; ++part)
        files.AddPart([part, throwing] {
            if (part == throwing)
                throw VorlanError(QStringLiteral("part failed"));
            return GeneratedFiles{
                {Name(part) + QStringLiteral(".pas"), Name(part), LineRule::WholeText},
                {Name(part) + QStringLiteral(".dfm"), QStringLiteral("a\nb"), LineRule::EachLine}};
        });
    return files;
}

// What the sink sees of the parts before the given one.
QStringList SeenUpTo(int end) {
    QStringList seen{QStringLiteral("folder Sub")};
    for (int part = 0; part < end; ++part)
        seen << Name(part) + QStringLiteral(".pas=") + Name(part) + QStringLiteral("\r\n")
             << Name(part) + QStringLiteral(".dfm=a\r\nb\r\n");
    return seen;
}

QString ErrorOf(const FileList& files, RecordingSink& sink) {
    try {
        EmitFiles(files, AnsiEncoder(), sink);
    } catch (const VorlanError& error) {
        return error.Message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

// Few parts are built one by one; many are built in runs of several. The failing part lies inside
// a run.
class EmitFilesOf : public ::testing::TestWithParam<int> {
  protected:
    int Failing() const { return GetParam() * 2 / 3; }
};

TEST_P(EmitFilesOf, FilesReachTheSinkInListOrderWithTheirLineRules) {
    RecordingSink sink;
    EmitFiles(Parts(GetParam()), AnsiEncoder(), sink);
    EXPECT_EQ(sink.Seen, SeenUpTo(GetParam()));
}

TEST_P(EmitFilesOf, AFileTheSinkRefusesEndsTheRunThere) {
    RecordingSink sink(Name(Failing()) + QStringLiteral(".dfm"));
    EXPECT_EQ(ErrorOf(Parts(GetParam()), sink),
              QStringLiteral("refused ") + Name(Failing()) + QStringLiteral(".dfm"));
    EXPECT_EQ(sink.Seen, SeenUpTo(Failing()) << Name(Failing()) + QStringLiteral(".pas=") + Name(Failing()) +
                                                    QStringLiteral("\r\n"));
}

TEST_P(EmitFilesOf, APartThatFailsEndsTheRunAfterThePartsBeforeIt) {
    RecordingSink sink;
    EXPECT_EQ(ErrorOf(Parts(GetParam(), Failing()), sink), QStringLiteral("part failed"));
    EXPECT_EQ(sink.Seen, SeenUpTo(Failing()));
}

INSTANTIATE_TEST_SUITE_P(Parts, EmitFilesOf, ::testing::Values(1, 40, 1000));

TEST(EmitFiles, NoPartsStillMakeTheFolders) {
    FileList files;
    files.AddFolder(QStringLiteral("Bll"));
    RecordingSink sink;
    EmitFiles(files, AnsiEncoder(), sink);
    EXPECT_EQ(sink.Seen, QStringList{QStringLiteral("folder Bll")});
}
