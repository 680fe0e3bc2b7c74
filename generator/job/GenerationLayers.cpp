#include "job/GenerationLayers.h"

#include "model/VorlanError.h"

namespace vorlan {

GenerationLayers GenerationLayers::Parse(const QString& list) {
    GenerationLayers layers{false, false, false};
    for (const QString& part : list.split(u',', Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (name == QLatin1String("model"))
            layers.model = true;
        else if (name == QLatin1String("bll"))
            layers.bll = true;
        else if (name == QLatin1String("ui"))
            layers.ui = true;
        else
            throw VorlanError(
                QStringLiteral("Unknown layer \"%1\": choose among model, bll and ui.").arg(name));
    }
    if (!layers.model && !layers.bll && !layers.ui)
        throw VorlanError(QStringLiteral("No layer chosen: give one or more of model, bll and ui."));
    return layers;
}

QString GenerationLayers::Text() const {
    QStringList names;
    if (model)
        names << QStringLiteral("model");
    if (bll)
        names << QStringLiteral("bll");
    if (ui)
        names << QStringLiteral("ui");
    return names.join(u',');
}

} // namespace vorlan
