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

AnsiEncoder::AnsiEncoder(const QString& codePage) : FCodePage(codePage) { Open(codePage); }

QByteArray AnsiEncoder::Encode(const QString& text) const {
    if (text.isEmpty())
        return {};
    Converter converter = Open(FCodePage);
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    QByteArray bytes(int(UCNV_GET_MAX_BYTES_FOR_STRING(text.size(), ucnv_getMaxCharSize(converter.get()))),
                     Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length =
        ucnv_fromUChars(converter.get(), bytes.data(), bytes.size(), source, int32_t(text.size()), &status);
    if (U_FAILURE(status))
        throw VorlanError(QStringLiteral("Cannot convert text to code page %1: %2")
                              .arg(FCodePage, QString::fromLatin1(u_errorName(status))));
    bytes.truncate(length);
    return bytes;
}
