#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace vorlan::tds {

// A Windows code page of non-Unicode text (936: GBK), as SQL Server converts to and from it: a
// character the code page lacks becomes '?', each half of a surrogate pair on its own.
class CodePage {
  public:
    // Throws std::runtime_error when ICU does not know the code page.
    explicit CodePage(int number);
    ~CodePage();
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    int Number() const { return FNumber; }
    QByteArray Encode(const QString& text) const;
    QString Decode(const QByteArray& bytes) const;
    // The text as the code page keeps it: Decode(Encode(text)).
    QString Narrow(const QString& text) const { return Decode(Encode(text)); }

  private:
    struct Converter;
    int FNumber;
    std::unique_ptr<Converter> FConverter;
};

} // namespace vorlan::tds
