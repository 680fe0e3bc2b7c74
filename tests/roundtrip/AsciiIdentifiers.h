#pragma once

#include <QString>

namespace vorlan::roundtrip {

// Free Pascal takes identifiers of ASCII letters only; Delphi takes any Unicode letter. The copies
// the round trip compiles spell each character outside ASCII of an identifier as U and its code
// point in hexadecimal ("客户" as "U5BA2U6237"), the same in every unit, form and the program,
// which keeps every identifier distinct and leaves string literals (SQL text, captions, field
// names) as generated.

// The identifier as the compiled copies spell it.
QString AsciiIdentifier(const QString& identifier);

// Object Pascal source or .dfm text with every identifier so spelt; literals and comments kept.
QString WithAsciiIdentifiers(const QString& text);

// Renames the identifiers in every .pas and .dpr under folder (UTF-8 copies), each file under the
// name of its unit so spelt, in lower case. Throws VorlanError when a file cannot be rewritten.
void UseAsciiIdentifiersInSources(const QString& folder);

// Copies the .dfm files of generated (code page 936 text) into target with their identifiers so
// spelt. Throws VorlanError when a file cannot be copied.
void CopyFormsWithAsciiIdentifiers(const QString& generated, const QString& target);

} // namespace vorlan::roundtrip
