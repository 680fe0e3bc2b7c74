#include "TemplateFill.h"

QString Fill(const char* templateLine, const QStringList& values) {
    const QString line = QString::fromUtf8(templateLine);
    QString result;
    result.reserve(line.size() + 32);
    for (qsizetype i = 0; i < line.size(); ++i) {
        QChar c = line[i];
        if (c == u'%' && i + 1 < line.size()) {
            QChar next = line[i + 1];
            if (next == u'%') {
                result += c;
                ++i;
                continue;
            }
            int index = next.digitValue() - 1;
            if (index >= 0 && index < values.size()) {
                result += values[index];
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}
