#pragma once

#include <QString>
#include <QTextStream>

namespace vorlan::roundtrip {

// Where the round trip's input comes from and where its tools are.
struct RoundTripOptions {
    // A schema snapshot: the fixture is made from it.
    QString snapshot;
    // Or a fixture and the database of it to generate.
    QString fixture;
    QString database;
    // The work folder; a temporary one, removed at the end, when empty.
    QString workFolder;
    QString vorlanGen;
    // The folder of the test sources (runtime stand-ins, the round trip's Pascal unit).
    QString testsFolder;
    // With a snapshot: round-trip the tree a user gets by regenerating, keeping edits, over a tree of
    // an earlier schema they edited (MergedTree.h).
    bool merged = false;
};

// Serves the database from the fixture server, generates its project, compiles it with a program
// that plays the user on every table, runs it and checks every step through a second connection.
// Writes one line per table ("ok T", "FAIL T: ...", "skipped T: ...") and last "N of M tables
// round-trip"; returns whether every table tried did. Throws VorlanError when it cannot run.
bool RunRoundTrip(const RoundTripOptions& options, QTextStream& out);

} // namespace vorlan::roundtrip
