#pragma once

#include <QString>
#include <functional>

namespace vorlan::roundtrip {

// Makes the generated tree as a user who kept editing it gets it: generated from an earlier schema
// (each table without its last column that is no key column), a line of the user's added near the
// top of every unit, then generated again from the snapshot keeping edits. Throws VorlanError when
// the merge leaves a conflict or loses an edit. generate runs vorlan-gen with the arguments.
void MakeMergedTree(const QString& snapshot, const QString& work, const QString& gen,
                    const std::function<void(const QStringList&)>& generate);

} // namespace vorlan::roundtrip
