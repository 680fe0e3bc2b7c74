#include "text/ButtonSnippet.h"

#include "text/TemplateFill.h"
#include "text/TemplateText.h"

namespace vorlan {

QString ButtonText(const QString& name, int left, int top, int width, const QString& caption, int order,
                   const QString& event) {
    return Fill(ButtonSnippet, {{"ControlName", name},
                                {"Left", TemplateText::DecimalText(left)},
                                {"Top", TemplateText::DecimalText(top)},
                                {"Width", TemplateText::DecimalText(width)},
                                {"Caption", caption},
                                {"Order", TemplateText::DecimalText(order)},
                                {"Event", event}});
}

} // namespace vorlan
