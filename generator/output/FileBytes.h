#pragma once

#include "model/GeneratedFile.h"
#include "output/AnsiEncoder.h"

#include <QByteArray>

namespace vorlan {

// The bytes of a generated file as it is written: its text in the code page, with the line ends
// of its line rule.
QByteArray FileBytes(const GeneratedFile& file, const AnsiEncoder& encoder);

} // namespace vorlan
