/*
 * Converts text between UTF-16 and a Windows code page through an ICU converter, replacing
 * unmapped characters as SQL Server does. The constructor opens the converter named
 * "windows-<number>" and sets its substitute to '?', then Encode and Decode each lock the shared
 * converter's mutex for the length of one conversion. Each conversion writes into a buffer sized
 * for the worst case and then cuts it to the length ICU reports.
 */
#include "tds/CodePage.h"

#include <QMutex>
#include <stdexcept>
#include <unicode/ucnv.h>

namespace vorlan::tds {

// ICU converters keep state between calls; one converter serves one call at a time.
struct CodePage::Converter {
    UConverter* converter = nullptr;
    QMutex mutex;
};

CodePage::CodePage(int number) : FNumber(number), FConverter(std::make_unique<Converter>()) {
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = "windows-" + QByteArray::number(number);
    FConverter->converter = ucnv_open(name.constData(), &status);
    if (U_FAILURE(status))
        throw std::runtime_error("unknown code page " + std::to_string(number));
    // Clears any warning ucnv_open left in status, so the next call starts from U_ZERO_ERROR.
    status = U_ZERO_ERROR;
    ucnv_setSubstChars(FConverter->converter, "?", 1, &status);
    // With fallbacks off, only exact mappings are used, so a character without one becomes the '?'
    // substitute rather than a lookalike.
    ucnv_setFallback(FConverter->converter, false);
}

CodePage::~CodePage() {
    // The converter is closed only here; a constructor that throws never reaches the destructor.
    ucnv_close(FConverter->converter);
}

QByteArray CodePage::Encode(const QString& text) const {
    // Surrogates count as characters of their own in a collation without supplementary
    // characters: each becomes '?'.
    QString units = text;
    for (QChar& c : units)
        if (c.isSurrogate())
            c = u'?';
    const QMutexLocker lock(&FConverter->mutex);
    // Four bytes per UTF-16 unit plus four, so three units get a 16-byte buffer; the buffer is cut
    // to the real length below.
    QByteArray bytes(units.size() * 4 + 4, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_fromUChars(FConverter->converter, bytes.data(), int32_t(bytes.size()),
                        reinterpret_cast<const UChar*>(units.utf16()), int32_t(units.size()), &status);
    if (U_FAILURE(status))
        throw std::runtime_error("cannot encode text in code page " + std::to_string(FNumber));
    bytes.truncate(length);
    return bytes;
}

QString CodePage::Decode(const QByteArray& bytes) const {
    const QMutexLocker lock(&FConverter->mutex);
    // One UTF-16 unit per input byte plus one: a double-byte character yields one unit from two
    // bytes.
    QString text(bytes.size() + 1, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_toUChars(FConverter->converter, reinterpret_cast<UChar*>(text.data()), int32_t(text.size()),
                      bytes.constData(), int32_t(bytes.size()), &status);
    if (U_FAILURE(status))
        throw std::runtime_error("cannot decode text of code page " + std::to_string(FNumber));
    // ICU reports how many units it wrote; the rest of the uninitialized buffer is dropped.
    text.truncate(length);
    return text;
}

} // namespace vorlan::tds
