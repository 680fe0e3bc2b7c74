#include "text/TemplateText.h"

namespace vorlan {

TemplateText::DecimalText::DecimalText(int value) {
    int end = int(sizeof FDigits / sizeof *FDigits);
    FStart = end;
    const bool negative = value < 0;
    unsigned magnitude = negative ? 0u - unsigned(value) : unsigned(value);
    do
        FDigits[--FStart] = char16_t(u'0' + magnitude % 10);
    while (magnitude /= 10);
    if (negative)
        FDigits[--FStart] = u'-';
}

} // namespace vorlan
