#include "output/UnifiedDiff.h"

#include <QRegularExpression>
#include <dtl/dtl.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace vorlan {

namespace {
std::vector<std::string> Lines(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // A final line break ends the last line; it starts no empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    std::vector<std::string> result;
    result.reserve(size_t(lines.size()));
    for (const QString& line : lines)
        result.push_back(line.toStdString());
    return result;
}
} // namespace

QString UnifiedDiff(const QString& path, const QString& before, const QString& after) {
    dtl::Diff<std::string> diff(Lines(before), Lines(after));
    diff.compose();
    diff.composeUnifiedHunks();
    if (diff.getUniHunks().empty())
        return {};
    std::ostringstream out;
    out << "--- a/" << path.toStdString() << "\n+++ b/" << path.toStdString() << '\n';
    diff.printUnifiedFormat(out);
    return QString::fromStdString(out.str());
}

} // namespace vorlan
