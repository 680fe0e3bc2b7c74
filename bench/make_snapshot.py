#!/usr/bin/env python3
"""Writes a synthetic schema snapshot: TABLES tables of COLUMNS columns with mixed types, keys of
every kind and Chinese descriptions. Deterministic for the same arguments."""
import json
import random
import sys

# (type name, size) of ordinary columns, roughly as often as real schemas have them.
COLUMN_TYPES = [
    ("ftWideString", 50), ("ftWideString", 200), ("ftString", 20), ("ftInteger", 4),
    ("ftInteger", 4), ("ftSmallint", 2), ("ftCurrency", 8), ("ftBCD", 9), ("ftFloat", 8),
    ("ftBoolean", 1), ("ftDate", 3), ("ftDateTime", 8), ("ftTime", 5), ("ftMemo", 0),
    ("ftLargeint", 8), ("ftGuid", 16),
]
WORDS = ["名称", "编号", "日期", "金额", "备注", "状态", "数量", "单价", "客户", "地址", "电话", "类别"]
KEYS = [("ftAutoInc", 4), ("ftGuid", 16), ("ftString", 20), ("ftLargeint", 8), (None, 0)]


def table(index: int, columns: int, rng: random.Random) -> dict:
    key_type, key_size = KEYS[index % len(KEYS)]
    cols = []
    if key_type:
        cols.append({"name": "Key%d" % index, "type": key_type, "size": key_size, "remark": "主键"})
    while len(cols) < columns:
        type_name, size = rng.choice(COLUMN_TYPES)
        remark = "" if rng.random() < 0.15 else rng.choice(WORDS) + rng.choice(["", " ", "的"]) + rng.choice(WORDS)
        cols.append({"name": "Col%d" % len(cols), "type": type_name, "size": size, "remark": remark})
    entry = {"name": "Table%04d" % index, "columns": cols}
    if key_type:
        entry["primaryKey"] = "Key%d" % index
    return entry


def main() -> None:
    if len(sys.argv) != 3:
        sys.exit("usage: make_snapshot.py TABLES COLUMNS > snapshot.json")
    tables, columns = int(sys.argv[1]), int(sys.argv[2])
    rng = random.Random(20261213)
    snapshot = {"database": "Bench", "tables": [table(i, columns, rng) for i in range(tables)]}
    json.dump(snapshot, sys.stdout, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
