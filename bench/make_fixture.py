#!/usr/bin/env python3
"""Writes a TDS fixture server fixture: one database "Bench" of TABLES tables of COLUMNS columns with
mixed server types, keys of every kind and Chinese descriptions, DELAY ms added to every request. With
SCHEMAS above 1 the tables are dealt round the schemas Schema00, Schema01, ...; with 1 all stay in dbo.
Deterministic for the same arguments."""
import json
import random
import sys

# Ordinary columns, roughly as often as real schemas have them.
COLUMN_TYPES = [
    {"type": "nvarchar", "length": 50}, {"type": "nvarchar", "length": 200}, {"type": "varchar", "length": 20},
    {"type": "int"}, {"type": "int"}, {"type": "smallint"}, {"type": "money"},
    {"type": "decimal", "precision": 18, "scale": 2}, {"type": "float"}, {"type": "bit"}, {"type": "date"},
    {"type": "datetime"}, {"type": "time"}, {"type": "ntext"}, {"type": "bigint"}, {"type": "uniqueidentifier"},
]
WORDS = ["名称", "编号", "日期", "金额", "备注", "状态", "数量", "单价", "客户", "地址", "电话", "类别"]
KEYS = [{"type": "int", "identity": True}, {"type": "uniqueidentifier"}, {"type": "varchar", "length": 20},
        {"type": "bigint"}, None]


def table(index: int, columns: int, schemas: int, rng: random.Random) -> dict:
    key = KEYS[index % len(KEYS)]
    cols = []
    if key:
        cols.append(dict(name="Key%d" % index, description="主键", **key))
    while len(cols) < columns:
        column = dict(name="Col%d" % len(cols), **rng.choice(COLUMN_TYPES))
        if rng.random() >= 0.15:
            column["description"] = rng.choice(WORDS) + rng.choice(["", " ", "的"]) + rng.choice(WORDS)
        cols.append(column)
    entry = {"name": "Table%04d" % index}
    if schemas > 1:
        entry["schema"] = "Schema%02d" % (index % schemas)
    entry["columns"] = cols
    if key:
        entry["primaryKey"] = ["Key%d" % index]
    return entry


def main() -> None:
    if len(sys.argv) not in (4, 5):
        sys.exit("usage: make_fixture.py TABLES COLUMNS DELAY_MS [SCHEMAS] > fixture.json")
    tables, columns, delay = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
    schemas = int(sys.argv[4]) if len(sys.argv) == 5 else 1
    if schemas < 1:
        sys.exit("make_fixture.py: SCHEMAS must be 1 or more")
    rng = random.Random(20261213)
    fixture = {"delayMs": delay,
               "databases": [{"name": "Bench", "tables": [table(i, columns, schemas, rng) for i in range(tables)]}]}
    json.dump(fixture, sys.stdout, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
