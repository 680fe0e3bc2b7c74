#pragma once

#include <QByteArray>
#include <optional>

namespace vorlan::tds {

namespace PacketType {
constexpr quint8 SqlBatch = 0x01;
constexpr quint8 Rpc = 0x03;
constexpr quint8 Reply = 0x04;
constexpr quint8 Attention = 0x06;
constexpr quint8 TransactionManager = 0x0E;
constexpr quint8 Login7 = 0x10;
constexpr quint8 Prelogin = 0x12;
} // namespace PacketType

// A client's message: the payloads of its packets up to the one marked last.
struct TdsMessage {
    quint8 type = 0;
    QByteArray payload;
};

// Collects the packets a client sends into whole messages.
class MessageReader {
  public:
    void Append(const QByteArray& bytes) { FBuffer.append(bytes); }
    // The next whole message, none until one is complete; throws std::runtime_error on bytes that
    // are not TDS packets.
    std::optional<TdsMessage> Next();

  private:
    QByteArray FBuffer;
    TdsMessage FPartial;
};

// A message as packets of at most packetSize bytes, header included; the last packet is marked.
QByteArray ToPackets(quint8 type, const QByteArray& payload, int packetSize, quint16 spid);

} // namespace vorlan::tds
