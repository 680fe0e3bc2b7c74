#include "output/FileBytes.h"

namespace vorlan {

QByteArray FileBytes(const GeneratedFile& file, const AnsiEncoder& encoder) {
    QByteArray bytes;
    if (file.rule == LineRule::EachLine) {
        encoder.Append(bytes, file.text, AnsiEncoder::LineEnds::CrLf);
    } else {
        encoder.Append(bytes, file.text, AnsiEncoder::LineEnds::AsTheyAre);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace vorlan
