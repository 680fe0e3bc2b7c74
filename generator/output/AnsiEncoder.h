#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace vorlan {

// Converts generated text to a Windows code page, as the target compiler reads it. Every
// character the code page lacks becomes one "?", invisible formatting characters included.
class AnsiEncoder {
  public:
    static constexpr const char* DefaultCodePage = "windows-936";

    // Throws VorlanError when the code page is unknown.
    explicit AnsiEncoder(const QString& codePage = QString::fromLatin1(DefaultCodePage));

    const QString& CodePage() const { return FCodePage; }
    QByteArray Encode(const QString& text) const;
    // The text of bytes in this code page, for showing them; bytes it cannot map become U+FFFD.
    QString Decode(const QByteArray& bytes) const;

    enum class LineEnds {
        AsTheyAre,
        // Every line break (CR LF, lone CR, lone LF) becomes CR LF, and a last line without one
        // gets one; a final break adds no empty line.
        CrLf,
    };
    // Appends the encoded text to bytes.
    void Append(QByteArray& bytes, QStringView text, LineEnds lineEnds) const;

  private:
    QString FCodePage;
};

} // namespace vorlan
