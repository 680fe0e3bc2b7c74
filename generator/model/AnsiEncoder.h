#pragma once

#include <QByteArray>
#include <QString>

// Converts generated text to a Windows code page, as the target compiler reads it. Every
// character the code page lacks becomes one "?", invisible formatting characters included.
class AnsiEncoder {
public:
    static constexpr const char* DefaultCodePage = "windows-936";

    // Throws VorlanError when the code page is unknown.
    explicit AnsiEncoder(const QString& codePage = QString::fromLatin1(DefaultCodePage));

    const QString& CodePage() const { return FCodePage; }
    QByteArray Encode(const QString& text) const;

private:
    QString FCodePage;
};
