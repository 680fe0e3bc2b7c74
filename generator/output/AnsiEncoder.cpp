#include "output/AnsiEncoder.h"

#include "model/VorlanError.h"

#include <algorithm>
#if defined(__SSE2__) && !defined(VORLAN_PORTABLE_ENCODER)
#include <emmintrin.h>
#endif
#include <memory>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

namespace vorlan {
namespace {
struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// ICU's own substitution drops default-ignorable characters; the target writes "?" for them too.
void WriteQuestionMark(const void*, UConverterFromUnicodeArgs* args, const UChar*, int32_t, UChar32,
                       UConverterCallbackReason reason, UErrorCode* status) {
    if (reason > UCNV_IRREGULAR)
        return;
    *status = U_ZERO_ERROR;
    ucnv_cbFromUWriteBytes(args, "?", 1, 0, status);
}

Converter Open(const QString& codePage) {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(codePage.toLatin1().constData(), &status));
    if (U_FAILURE(status) || !converter)
        throw VorlanError(QStringLiteral("Unknown code page \"%1\".").arg(codePage));
    status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter.get(), WriteQuestionMark, nullptr, nullptr, nullptr, &status);
    return converter;
}
// Copies a block of code units as bytes when all are ASCII and, with line ends to convert, none is
// a control character; otherwise copies nothing and returns 0. Returns the units copied.
#if defined(__SSE2__) && !defined(VORLAN_PORTABLE_ENCODER)
constexpr qsizetype PlainAsciiBlock = 8;
inline qsizetype CopyPlainAscii(const char16_t* units, bool crLf, char* out) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units));
    const __m128i wide = _mm_and_si128(block, _mm_set1_epi16(short(0xFF80)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(wide, _mm_setzero_si128())) != 0xFFFF)
        return 0;
    if (crLf && _mm_movemask_epi8(_mm_cmplt_epi16(block, _mm_set1_epi16(0x0E))))
        return 0;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(block, block));
    return PlainAsciiBlock;
}
#else
// Elsewhere every unit takes the general way.
constexpr qsizetype PlainAsciiBlock = 1;
inline qsizetype CopyPlainAscii(const char16_t*, bool, char*) {
    return 0;
}
#endif
} // namespace

AnsiEncoder::AnsiEncoder(const QString& codePage) : FCodePage(codePage) {
    // Generated text is mostly ASCII, copied as it is, and its files are cut and joined anywhere: a
    // page must keep ASCII byte for byte and carry no state from one character to the next.
    Converter converter = Open(codePage);
    switch (ucnv_getType(converter.get())) {
    case UCNV_SBCS:
    case UCNV_DBCS:
    case UCNV_MBCS:
    case UCNV_LATIN_1:
    case UCNV_US_ASCII:
    case UCNV_UTF8:
        break;
    default:
        throw VorlanError(
            QStringLiteral("\"%1\" is not a code page Vorlan writes: choose one that keeps ASCII as it "
                           "is and carries no state between characters (a single- or double-byte "
                           "code page, GB18030 or UTF-8).")
                .arg(codePage));
    }
    QString ascii = QStringLiteral("\t\n\r");
    for (char16_t c = 0x20; c < 0x7F; ++c)
        ascii += QChar(c);
    char bytes[256];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_fromUChars(converter.get(), bytes, sizeof bytes, reinterpret_cast<const UChar*>(ascii.utf16()),
                        int32_t(ascii.size()), &status);
    if (U_FAILURE(status) || QByteArray(bytes, length) != ascii.toLatin1())
        throw VorlanError(
            QStringLiteral("\"%1\" is not a code page Vorlan writes: it does not keep ASCII as it is.")
                .arg(codePage));
}

QByteArray AnsiEncoder::Encode(const QString& text) const {
    QByteArray bytes;
    Append(bytes, text, LineEnds::AsTheyAre);
    return bytes;
}

QString AnsiEncoder::Decode(const QByteArray& bytes) const {
    const Converter converter = Open(FCodePage);
    QString text(bytes.size() + 1, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(text.data()), int32_t(text.size()),
                      bytes.constData(), int32_t(bytes.size()), &status);
    if (U_FAILURE(status))
        throw VorlanError(QStringLiteral("Cannot read text in code page %1: %2")
                              .arg(FCodePage, QString::fromLatin1(u_errorName(status))));
    text.truncate(length);
    return text;
}

void AnsiEncoder::Append(QByteArray& bytes, QStringView text, LineEnds lineEnds) const {
    // Every code page here keeps ASCII as it is: ASCII is copied byte for byte, only the other
    // runs go through the converter. ASCII and line ends need at most two bytes per unit.
    const bool crLf = lineEnds == LineEnds::CrLf;
    const auto* units = text.utf16();
    const qsizetype size = text.size();
    qsizetype used = bytes.size();
    const auto reserve = [&](qsizetype needed) {
        if (used + needed > bytes.size())
            bytes.resize(std::max(used + needed, bytes.size() + bytes.size() / 2));
        return bytes.data();
    };
    char* out = reserve(2 * size + 2);
    Converter converter;
    bool lineOpen = false;
    for (qsizetype i = 0; i < size;) {
        const char16_t unit = units[i];
        if (unit < 0x80) {
            if (crLf && (unit == u'\r' || unit == u'\n')) {
                ++i;
                if (unit == u'\r' && i < size && units[i] == u'\n')
                    ++i;
                out[used++] = '\r';
                out[used++] = '\n';
                lineOpen = false;
                continue;
            }
            out[used++] = char(unit);
            ++i;
            while (i + PlainAsciiBlock <= size) {
                const qsizetype copied = CopyPlainAscii(units + i, crLf, out + used);
                if (!copied)
                    break;
                i += copied;
                used += copied;
            }
            lineOpen = true;
            continue;
        }
        qsizetype end = i;
        while (end < size && units[end] >= 0x80)
            ++end;
        if (!converter)
            converter = Open(FCodePage);
        const auto length = int32_t(end - i);
        const auto capacity =
            int32_t(UCNV_GET_MAX_BYTES_FOR_STRING(length, ucnv_getMaxCharSize(converter.get())));
        out = reserve(capacity + 2 * (size - end) + 2);
        UErrorCode status = U_ZERO_ERROR;
        used += ucnv_fromUChars(converter.get(), out + used, capacity,
                                reinterpret_cast<const UChar*>(units + i), length, &status);
        if (U_FAILURE(status))
            throw VorlanError(QStringLiteral("Cannot convert text to code page %1: %2")
                                  .arg(FCodePage, QString::fromLatin1(u_errorName(status))));
        i = end;
        lineOpen = true;
    }
    if (crLf && lineOpen) {
        out[used++] = '\r';
        out[used++] = '\n';
    }
    bytes.resize(used);
}

} // namespace vorlan
