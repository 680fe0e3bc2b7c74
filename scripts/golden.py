#!/usr/bin/env python3
"""Converts expected generated files between an editable form (UTF-8, LF) and the stored one
(code page 936 as Windows writes it, euro sign 0x80, CR LF)."""
import sys


def encode(text: str) -> bytes:
    out = bytearray()
    for ch in text.replace("\n", "\r\n"):
        out += b"\x80" if ch == "\u20ac" else ch.encode("gbk")
    return bytes(out)


def decode(data: bytes) -> str:
    parts = data.split(b"\x80")
    return "\u20ac".join(p.decode("gbk") for p in parts).replace("\r\n", "\n")


def main() -> None:
    if len(sys.argv) != 4 or sys.argv[1] not in ("encode", "decode"):
        sys.exit("usage: golden.py encode|decode SOURCE TARGET")
    with open(sys.argv[2], "rb") as source:
        data = source.read()
    result = encode(data.decode("utf-8")) if sys.argv[1] == "encode" else decode(data).encode("utf-8")
    with open(sys.argv[3], "wb") as target:
        target.write(result)


if __name__ == "__main__":
    main()
