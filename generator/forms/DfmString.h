#pragma once

#include <QString>

namespace vorlan {

// Captions of the form-description files, which are read as string expressions of quoted ASCII
// runs and "#" + decimal character codes.

// Empty, or only characters with codes 0 to 32.
bool IsBlank(const QString& text);

// Quoted runs of printable ASCII (apostrophes doubled) and "#" + code for every code unit below 32
// or above 127; empty for a blank text. Blank runs between codes are dropped.
QString ToDfmString(const QString& text);

// Caption of a column control on the add and modify forms: the encoded description, or the
// column name between quotes when the description is blank, its characters above 127 as they
// are, "'" doubled and control characters as "#" + code outside the quotes.
QString EditCaption(const QString& fieldName, const QString& remark);

} // namespace vorlan
