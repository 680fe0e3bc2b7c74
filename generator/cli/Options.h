// vorlan-gen's options: one table that both the parser and the help text are made from.
#pragma once

#include <QCommandLineParser>
#include <QString>

namespace vorlan::cli {

// Adds every option of the table to the parser.
void AddOptions(QCommandLineParser& parser);

// The first option taking a value that is given more than once, as "--out"; empty when none is.
// Each such option holds one value, and a second would silently win over the first.
QString RepeatedOption(const QCommandLineParser& parser);

// What --help prints: the ways to call, then every option on a line of its own.
QString HelpText();

} // namespace vorlan::cli
