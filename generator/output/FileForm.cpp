#include "output/FileForm.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace vorlan {

namespace {
const QByteArray kUtf8Mark("\xEF\xBB\xBF");

bool IsValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

bool IsAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}
} // namespace

std::optional<FileForm> FormOf(const QByteArray& bytes, const AnsiEncoder& tree, QString* why) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        if (why)
            *why = QStringLiteral("it is saved as UTF-16; save it as UTF-8 or in %1 to merge it")
                       .arg(tree.CodePage());
        return std::nullopt;
    }
    FileForm form;
    form.lf = bytes.contains('\n') && !bytes.contains("\r\n");
    const bool treeIsUtf8 = tree.CodePage().compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
    if (bytes.startsWith(kUtf8Mark))
        form.text = FileForm::Text::Utf8WithMark;
    else if (!treeIsUtf8 && !IsAscii(bytes) && IsValidUtf8(bytes))
        form.text = FileForm::Text::Utf8;
    return form;
}

QByteArray InCodePage(const QByteArray& bytes, const AnsiEncoder& from, const AnsiEncoder& to) {
    QByteArray converted;
    to.Append(converted, from.Decode(bytes), AnsiEncoder::LineEnds::AsTheyAre);
    return converted;
}

QByteArray InForm(const QByteArray& generated, const FileForm& form, const AnsiEncoder& tree) {
    QByteArray bytes = generated;
    if (form.text != FileForm::Text::Tree) {
        bytes = QStringEncoder(QStringEncoder::Utf8).encode(tree.Decode(generated));
        if (form.text == FileForm::Text::Utf8WithMark)
            bytes.prepend(kUtf8Mark);
    }
    if (form.lf)
        bytes.replace("\r\n", "\n");
    return bytes;
}

} // namespace vorlan
