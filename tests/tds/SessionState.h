#pragma once

#include "tds/DateTimeText.h"
#include "tds/RowStore.h"

#include <QString>
#include <optional>

namespace vorlan::tds {

// What a connection's statements depend on besides the fixture: its current database, its SET
// options and its open transaction.
struct SessionState {
    QString database;
    // SET DATEFORMAT; none: the database's.
    std::optional<DateFormat> dateFormat;
    // What the open transaction changed; none outside one.
    RowJournal* journal = nullptr;
};

} // namespace vorlan::tds
