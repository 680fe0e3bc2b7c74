#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>

// Fills a template line in one pass: "%1" .. "%9" become values[0] .. values[8]; inserted text is
// never scanned again, so names holding "%" or "$" are copied as they are. "%%" is one "%".
void FillInto(QString& out, const char* templateLine, std::span<const QString> values);

inline void FillInto(QString& out, const char* templateLine, std::initializer_list<QString> values) {
    FillInto(out, templateLine, std::span<const QString>(values.begin(), values.size()));
}
inline void FillInto(QString& out, const char* templateLine, const QStringList& values) {
    FillInto(out, templateLine, std::span<const QString>(values.constData(), size_t(values.size())));
}

template <typename Values> QString Fill(const char* templateLine, const Values& values) {
    QString result;
    FillInto(result, templateLine, values);
    return result;
}
inline QString Fill(const char* templateLine, std::initializer_list<QString> values) {
    QString result;
    FillInto(result, templateLine, values);
    return result;
}
