#pragma once

#include <QString>
#include <QStringList>

// Fills a template line in one pass: "%1" .. "%9" become values[0] .. values[8]; inserted text is
// never scanned again, so names holding "%" or "$" are copied as they are. "%%" is one "%".
QString Fill(const char* templateLine, const QStringList& values);

// Fill, appending to out.
void FillInto(QString& out, const char* templateLine, const QStringList& values);
