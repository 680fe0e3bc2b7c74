/*
 * Reassembles TDS messages from packets and splits outgoing messages into packets.
 * MessageReader::Next consumes whole packets from the front of FBuffer and appends their payloads
 * to FPartial. It returns the message once a packet carries the end-of-message bit, and until then
 * returns nullopt while keeping the partial message for the next call. ToPackets goes the other
 * way, writing an 8-byte header before each chunk.
 */
#include "tds/TdsPackets.h"

#include <stdexcept>

namespace vorlan::tds {

namespace {
constexpr int HeaderSize = 8;
constexpr quint8 EndOfMessage = 0x01;
// The largest packet TDS allows, and a bound on what one message may collect.
constexpr int MaxPacket = 32768;
constexpr qsizetype MaxMessage = 64 * 1024 * 1024;
} // namespace

std::optional<TdsMessage> MessageReader::Next() {
    while (FBuffer.size() >= HeaderSize) {
        const quint8 type = quint8(FBuffer[0]);
        const quint8 status = quint8(FBuffer[1]);
        // Bytes 2 and 3 hold the packet's length, header included, big-endian.
        const int length = (quint8(FBuffer[2]) << 8) | quint8(FBuffer[3]);
        if (length < HeaderSize || length > MaxPacket)
            throw std::runtime_error("not a TDS packet");
        if (FBuffer.size() < length)
            return std::nullopt;
        if (!FPartial.payload.isEmpty() && FPartial.type != type)
            throw std::runtime_error("a TDS message changes its packet type");
        FPartial.type = type;
        FPartial.payload.append(FBuffer.constData() + HeaderSize, length - HeaderSize);
        FBuffer.remove(0, length);
        if (FPartial.payload.size() > MaxMessage)
            throw std::runtime_error("a TDS message too long");
        if (status & EndOfMessage) {
            TdsMessage message = std::move(FPartial);
            FPartial = TdsMessage();
            return message;
        }
    }
    return std::nullopt;
}

QByteArray ToPackets(quint8 type, const QByteArray& payload, int packetSize, quint16 spid) {
    const int room = packetSize - HeaderSize;
    QByteArray packets;
    quint8 number = 1;
    qsizetype at = 0;
    do {
        // With packetSize 4096 the room is 4088, so a 10000-byte payload goes out as 4088, 4088
        // and 1824 bytes; an empty payload still yields one header-only packet marked last.
        const qsizetype chunk = qMin<qsizetype>(room, payload.size() - at);
        const bool last = at + chunk == payload.size();
        const int length = int(chunk) + HeaderSize;
        packets.append(char(type));
        packets.append(char(last ? EndOfMessage : 0));
        packets.append(char(length >> 8));
        packets.append(char(length & 0xFF));
        packets.append(char(spid >> 8));
        packets.append(char(spid & 0xFF));
        // The packet number starts at 1 and wraps to 0 after 255 as a quint8.
        packets.append(char(number++));
        packets.append('\0');
        packets.append(payload.constData() + at, chunk);
        at += chunk;
    } while (at < payload.size());
    return packets;
}

} // namespace vorlan::tds
