#pragma once

#include <QString>

namespace vorlan::updater {

// S with every occurrence of Old replaced by New, case-sensitive, left to right, without looking
// again at replaced text. An empty Old leaves S as it is.
QString ReplaceText(const QString& S, const QString& Old, const QString& New);

} // namespace vorlan::updater
