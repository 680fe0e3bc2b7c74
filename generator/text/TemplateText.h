#pragma once

#include "text/TemplateFill.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace vorlan {

// Assembling generated text from the line tables of the template headers.
namespace TemplateText {

inline const QString CrLf = QStringLiteral("\r\n");

// The lines separated by CR LF, the last one without a line end of its own.
template <size_t N> QString Joined(const char* const (&lines)[N]) {
    QStringList joined;
    for (const char* line : lines)
        joined << QString::fromUtf8(line);
    return joined.join(CrLf);
}

// Each line filled with the values and followed by CR LF, appended to text.
template <size_t N>
void AppendLines(QString& text, const char* const (&lines)[N], std::span<const Placeholder> values = {}) {
    for (const char* line : lines) {
        FillInto(text, line, values);
        text += CrLf;
    }
}
template <size_t N>
void AppendLines(QString& text, const char* const (&lines)[N], std::initializer_list<Placeholder> values) {
    AppendLines(text, lines, std::span<const Placeholder>(values.begin(), values.size()));
}

// One filled line followed by CR LF, appended to text.
inline void AppendLine(QString& text, const char* line, std::initializer_list<Placeholder> values = {}) {
    FillInto(text, line, values);
    text += CrLf;
}

// The lines of AppendLines as a text of their own.
template <size_t N>
QString EachLine(const char* const (&lines)[N], std::span<const Placeholder> values = {}) {
    QString text;
    AppendLines(text, lines, values);
    return text;
}
template <size_t N>
QString EachLine(const char* const (&lines)[N], std::initializer_list<Placeholder> values) {
    return EachLine(lines, std::span<const Placeholder>(values.begin(), values.size()));
}

// The decimal text of a number, held in place: for values that are copied into a text at once.
class DecimalText {
  public:
    explicit DecimalText(int value);
    operator QStringView() const {
        return QStringView(FDigits + FStart, FDigits + sizeof FDigits / sizeof *FDigits);
    }

  private:
    char16_t FDigits[12];
    int FStart;
};

} // namespace TemplateText

} // namespace vorlan
