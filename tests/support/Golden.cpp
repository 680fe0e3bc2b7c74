/*
 * Compares generated output with golden files byte for byte and turns a mismatch into a readable
 * gtest failure. ReadFileBytes loads a file. SameBytes splits both sides on LF and reports the
 * first differing line with its neighbours through Visible, and MatchesFile adds the golden path
 * to that result. TreeMatches first compares the sorted relative file lists from FilesBelow, then
 * compares each pair of files and stops at the first difference.
 */
#include "Golden.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>

namespace vorlan {

QByteArray ReadFileBytes(const QString& path) {
    QFile file(path);
    // An unreadable file gives a marker text instead of an error. The comparison then fails with
    // the marker in its message, and the test does not abort.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<cannot read ") + path.toUtf8() + "> ";
    return file.readAll();
}

namespace {
// CR becomes \r and any byte outside 32–126 becomes \x with two hex digits, so each byte of a
// multi-byte character shows on its own. Example: the bytes 0x41 0x0D give "A\r".
QString Visible(const QByteArray& line) {
    QString text;
    for (char ch : line) {
        auto byte = static_cast<unsigned char>(ch);
        if (byte == '\r')
            text += QStringLiteral("\\r");
        else if (byte < 32 || byte > 126)
            text += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        else
            text += QLatin1Char(ch);
    }
    return text;
}
} // namespace

::testing::AssertionResult SameBytes(const QByteArray& expected, const QByteArray& actual) {
    if (expected == actual)
        return ::testing::AssertionSuccess();
    // Splitting on LF alone keeps the CR at each line end, so a CR LF against LF mismatch shows as
    // a visible \r on that line.
    const QList<QByteArray> want = expected.split('\n');
    const QList<QByteArray> got = actual.split('\n');
    qsizetype first = 0;
    // first stops at the first index where the lines differ or where one side has run out. When
    // one file is a prefix of the other, it equals the shorter list's size.
    while (first < want.size() && first < got.size() && want[first] == got[first])
        ++first;
    QString message =
        QStringLiteral("files differ (expected %1 bytes, got %2); first difference on line %3\n")
            .arg(expected.size())
            .arg(actual.size())
            .arg(first + 1);
    for (qsizetype i = qMax<qsizetype>(0, first - 2); i < first + 3; ++i) {
        const QString mark = i == first ? QStringLiteral(">") : QStringLiteral(" ");
        message += QStringLiteral("%1%2 expected: %3\n")
                       .arg(mark)
                       .arg(i + 1, 4)
                       .arg(i < want.size() ? Visible(want[i]) : QStringLiteral("<end of file>"));
        message += QStringLiteral("%1%2 actual:   %3\n")
                       .arg(mark)
                       .arg(i + 1, 4)
                       .arg(i < got.size() ? Visible(got[i]) : QStringLiteral("<end of file>"));
    }
    return ::testing::AssertionFailure() << message.toStdString();
}

::testing::AssertionResult MatchesFile(const QString& expectedPath, const QByteArray& actual) {
    return SameBytes(ReadFileBytes(expectedPath), actual)
           << " [expected " << expectedPath.toStdString() << "]";
}

QStringList FilesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

::testing::AssertionResult TreeMatches(const QString& expectedFolder, const QString& actualFolder) {
    const QString& golden = expectedFolder;
    const QStringList want = FilesBelow(golden);
    const QStringList got = FilesBelow(actualFolder);
    // A missing or extra file fails here, before any content is compared.
    if (want != got)
        return ::testing::AssertionFailure()
               << "file lists differ\nexpected: " << want.join(u' ').toStdString()
               << "\nactual:   " << got.join(u' ').toStdString();
    for (const QString& file : want) {
        auto result =
            SameBytes(ReadFileBytes(golden + u'/' + file), ReadFileBytes(actualFolder + u'/' + file));
        if (!result)
            return result << " [" << file.toStdString() << "]";
    }
    return ::testing::AssertionSuccess();
}

} // namespace vorlan
