#pragma once

#include <QString>
#include <QStringList>

namespace vorlan {

// The layers a user chose: entity units, logic units, UI forms. The project files come with
// entity and logic together.
struct GenerationLayers {
    bool model = true;
    bool bll = true;
    bool ui = true;

    // "model,bll,ui" in any order and combination; throws VorlanError on an unknown name.
    static GenerationLayers Parse(const QString& list);
    // The chosen layers as Parse reads them, in that order.
    QString Text() const;
};

} // namespace vorlan
