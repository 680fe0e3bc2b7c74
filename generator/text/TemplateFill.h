#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <span>
#include <string_view>

namespace vorlan {

// A named value of a template line: "{Table}" in the line stands for the value named "Table".
struct Placeholder {
    std::string_view name;
    QStringView value;
};

// Fills a template line in one pass: each "{Name}" whose name is among the values becomes its
// value; any other brace text ("{$R *.dfm}", "{TopUse}") stays as it is. Inserted text is never
// scanned again, so names holding braces or "$" are copied as they are. Each line is taken apart
// once per thread and kept by its address (its text checked on each use, so text built at run time
// is filled right too); out grows at most once a line.
void FillInto(QString& out, const char* templateLine, std::span<const Placeholder> values);

inline void FillInto(QString& out, const char* templateLine, std::initializer_list<Placeholder> values) {
    FillInto(out, templateLine, std::span<const Placeholder>(values.begin(), values.size()));
}

inline QString Fill(const char* templateLine, std::span<const Placeholder> values) {
    QString result;
    FillInto(result, templateLine, values);
    return result;
}
inline QString Fill(const char* templateLine, std::initializer_list<Placeholder> values) {
    return Fill(templateLine, std::span<const Placeholder>(values.begin(), values.size()));
}

} // namespace vorlan
