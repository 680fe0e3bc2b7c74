#include "output/UnifiedDiff.h"

#include <QRegularExpression>
#include <algorithm>
#include <dtl/dtl.hpp>
#include <string>
#include <vector>

namespace vorlan {

namespace {
constexpr qsizetype kContext = 3;

QStringList Lines(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // A final line break ends the last line; it starts no empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// One line of the edit script: kept (' '), removed ('-') or added ('+').
struct Edit {
    char mark;
    QString line;
};

// "start,count" of a hunk side; an empty side names the line before it.
QString Range(qsizetype linesBefore, qsizetype count) {
    return QStringLiteral("%1,%2").arg(count ? linesBefore + 1 : linesBefore).arg(count);
}
} // namespace

QString UnifiedDiff(const QString& path, const QString& before, const QString& after) {
    // dtl finds the shortest edit script; the hunks are cut here, with three lines of context.
    const QStringList oldLines = Lines(before), newLines = Lines(after);
    dtl::Diff<QString, QStringList> diff(oldLines, newLines);
    diff.compose();
    std::vector<Edit> edits;
    for (const auto& [line, info] : diff.getSes().getSequence())
        edits.push_back({info.type == dtl::SES_COMMON   ? ' '
                         : info.type == dtl::SES_DELETE ? '-'
                                                        : '+',
                         line});
    const auto isChange = [&](qsizetype i) { return edits[size_t(i)].mark != ' '; };
    const qsizetype count = qsizetype(edits.size());

    QString text;
    qsizetype oldDone = 0, newDone = 0; // lines of each side before position i
    for (qsizetype i = 0; i < count;) {
        qsizetype change = i;
        while (change < count && !isChange(change))
            ++change;
        if (change == count)
            break;
        // Changes closer than twice the context share a hunk.
        qsizetype last = change;
        for (qsizetype next = last + 1; next < count && next - last <= 2 * kContext + 1; ++next)
            if (isChange(next))
                last = next;
        const qsizetype start = std::max(i, change - kContext);
        const qsizetype end = std::min(count, last + 1 + kContext);
        for (; i < start; ++i) {
            ++oldDone;
            ++newDone;
        }
        qsizetype oldCount = 0, newCount = 0;
        QString body;
        for (qsizetype j = start; j < end; ++j) {
            const Edit& edit = edits[size_t(j)];
            oldCount += edit.mark != '+';
            newCount += edit.mark != '-';
            body += QLatin1Char(edit.mark) + edit.line + u'\n';
        }
        text +=
            QStringLiteral("@@ -%1 +%2 @@\n").arg(Range(oldDone, oldCount), Range(newDone, newCount)) + body;
        oldDone += oldCount;
        newDone += newCount;
        i = end;
    }
    if (text.isEmpty())
        return {};
    return QStringLiteral("--- a/%1\n+++ b/%1\n").arg(path) + text;
}

} // namespace vorlan
