#pragma once

#include <QString>

namespace vorlan {

class TDField;

// How the modify and query forms hold a key column, by the type of the logic unit's parameter for
// it (an auto-increment key uses Type and Accessor only: Integer and asinteger, or Int64 and
// aslargeint for a bigint): the modify form declares its key field with Type and takes
// it as set when IsSet holds, and passes it to the logic unit as Argument; the query form reads
// the current row's value with Accessor. Text keys keep text; numbers and dates keep their own
// type, so the logic unit's functions take them as they are; any other type is held as a Variant,
// which a Boolean key is cast back from, since a Variant could go to any of the logic unit's
// overloads.
struct FormKey {
    QString Type;
    QString Accessor;
    QString IsSet;
    QString Argument;
};

FormKey FormKeyOf(const TDField& key);

} // namespace vorlan
