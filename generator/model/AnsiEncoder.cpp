#include "AnsiEncoder.h"

#include "VorlanError.h"

#include <memory>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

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
} // namespace

AnsiEncoder::AnsiEncoder(const QString& codePage) : FCodePage(codePage) {
    // Generated text is mostly ASCII, written as it is; a page must keep ASCII to be one of ours.
    Converter converter = Open(codePage);
    static const char16_t ascii[] = u"AZaz09 '#;\r\n";
    char bytes[64];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_fromUChars(converter.get(), bytes, sizeof bytes,
                                           reinterpret_cast<const UChar*>(ascii), -1, &status);
    if (U_FAILURE(status) || QByteArray(bytes, length) != QByteArray("AZaz09 '#;\r\n"))
        throw VorlanError(QStringLiteral("\"%1\" is not an ANSI code page.").arg(codePage));
}

QByteArray AnsiEncoder::Encode(const QString& text) const {
    // Every code page here keeps ASCII as it is: only the other runs go through the converter.
    QByteArray bytes;
    bytes.reserve(text.size() + text.size() / 4);
    Converter converter;
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    for (qsizetype start = 0; start < size;) {
        qsizetype end = start;
        while (end < size && units[end] < 0x80)
            bytes.append(char(units[end++]));
        start = end;
        while (end < size && units[end] >= 0x80)
            ++end;
        if (end == start)
            continue;
        if (!converter)
            converter = Open(FCodePage);
        ucnv_resetFromUnicode(converter.get());
        const auto length = int32_t(end - start);
        char buffer[1024];
        const qsizetype capacity = UCNV_GET_MAX_BYTES_FOR_STRING(length, ucnv_getMaxCharSize(converter.get()));
        QByteArray large;
        char* target = capacity <= qsizetype(sizeof buffer) ? buffer : (large.resize(capacity), large.data());
        UErrorCode status = U_ZERO_ERROR;
        const int32_t written = ucnv_fromUChars(converter.get(), target, int32_t(capacity),
                                                reinterpret_cast<const UChar*>(units + start), length, &status);
        if (U_FAILURE(status))
            throw VorlanError(QStringLiteral("Cannot convert text to code page %1: %2")
                                  .arg(FCodePage, QString::fromLatin1(u_errorName(status))));
        bytes.append(target, written);
        start = end;
    }
    return bytes;
}
