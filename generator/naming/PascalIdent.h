#pragma once

#include <QSet>
#include <QString>
#include <functional>

namespace vorlan {

// Database, table and column names as Object Pascal identifiers.
namespace PascalIdent {

// The name itself when it is a valid identifier (a letter, which may be any Unicode letter, or
// "_", then letters, digits and "_"); otherwise every other character becomes "_" and a leading
// digit gets "_" before it: "Order Details" -> "Order_Details", "2019Sales" -> "_2019Sales",
// "Person.Address" -> "Person_Address". Never empty.
QString Ident(const QString& name);

// An identifier standing alone (a property, a parameter, Model.C, a program name): a Delphi
// reserved word gets "&" before it ("&Type"); inside a longer identifier ("FType") it stays.
QString Standalone(const QString& ident);

bool IsReservedWord(const QString& word);

// The identifier, or with "_2", "_3", ... appended, the first that equals none of the taken ones
// ignoring letter case (taken holds them as Folded gives them).
QString Unique(const QString& ident, const QSet<QString>& taken);
// The same with the taken identifiers told by a test.
QString Unique(const QString& ident, const std::function<bool(const QString&)>& taken);

// The identifier as identifiers compare: without letter case.
QString Folded(const QString& ident);

} // namespace PascalIdent

} // namespace vorlan
