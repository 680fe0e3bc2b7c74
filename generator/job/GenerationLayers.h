#pragma once

#include <QString>

class TDDatabase;

// The layers a user chose: entity units, logic units, UI forms. The project files come with
// entity and logic together.
struct GenerationLayers {
    bool model = true;
    bool bll = true;
    bool ui = true;

    // "model,bll,ui" in any order and combination; throws VorlanError on an unknown name.
    static GenerationLayers Parse(const QString& list);
};

// Runs the emitters of the chosen layers on a loaded model, in the fixed order: entity units,
// logic units, UI forms, project.
void RunEmitters(TDDatabase& database, const GenerationLayers& layers);
