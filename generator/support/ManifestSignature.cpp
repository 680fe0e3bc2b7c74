#include "support/ManifestSignature.h"

#include "model/VorlanError.h"

#include <QList>
#include <sodium.h>

namespace vorlan {

namespace {
constexpr qsizetype kAlgorithm = 2;
constexpr qsizetype kKeyId = 8;
constexpr qsizetype kPublicKey = kAlgorithm + kKeyId + crypto_sign_PUBLICKEYBYTES;
constexpr qsizetype kSignature = kAlgorithm + kKeyId + crypto_sign_BYTES;
const QByteArray kTrustedComment = QByteArrayLiteral("trusted comment: ");

const unsigned char* Bytes(const QByteArray& bytes, qsizetype at = 0) {
    return reinterpret_cast<const unsigned char*>(bytes.constData() + at);
}

// Strict base64: anything else, or another length, is not a key or signature.
QByteArray Decoded(const QByteArray& text, qsizetype size) {
    const auto result =
        QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    return result && result.decoded.size() == size ? result.decoded : QByteArray();
}

[[noreturn]] void Refuse(const QString& why) {
    throw VorlanError(QStringLiteral("The update manifest's signature is refused: %1").arg(why));
}
} // namespace

void VerifyMinisign(const QByteArray& data, const QByteArray& signatureFile, const QString& publicKey) {
    if (sodium_init() < 0)
        Refuse(QStringLiteral("the signature library cannot start."));
    const QByteArray key = Decoded(publicKey.toLatin1(), kPublicKey);
    if (key.isEmpty() || !key.startsWith("Ed"))
        Refuse(QStringLiteral("the public key this program was built with is not a minisign key."));

    // Four lines: untrusted comment, signature, trusted comment, the comment's signature.
    QList<QByteArray> lines = signatureFile.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    if (lines.size() < 4 || !lines[0].startsWith("untrusted comment: ") ||
        !lines[2].startsWith(kTrustedComment))
        Refuse(QStringLiteral("it is not a minisign signature file."));
    const QByteArray signature = Decoded(lines[1], kSignature);
    const QByteArray commentSignature = Decoded(lines[3], crypto_sign_BYTES);
    if (signature.isEmpty() || commentSignature.isEmpty())
        Refuse(QStringLiteral("it is not a minisign signature file."));
    const QByteArray algorithm = signature.left(kAlgorithm);
    if (algorithm != "Ed" && algorithm != "ED")
        Refuse(QStringLiteral("it uses an unknown algorithm."));
    if (signature.mid(kAlgorithm, kKeyId) != key.mid(kAlgorithm, kKeyId))
        Refuse(QStringLiteral("it was made with another key."));

    const unsigned char* publicKeyBytes = Bytes(key, kAlgorithm + kKeyId);
    const unsigned char* signatureBytes = Bytes(signature, kAlgorithm + kKeyId);
    QByteArray digest;
    if (algorithm == "ED") {
        digest.resize(crypto_generichash_BYTES_MAX);
        crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), crypto_generichash_BYTES_MAX,
                           Bytes(data), quint64(data.size()), nullptr, 0);
    }
    const QByteArray& message = algorithm == "ED" ? digest : data;
    if (crypto_sign_verify_detached(signatureBytes, Bytes(message), quint64(message.size()),
                                    publicKeyBytes) != 0)
        Refuse(QStringLiteral("it does not match the manifest."));
    // The trusted comment is signed together with the signature.
    const QByteArray signedComment =
        signature.mid(kAlgorithm + kKeyId) + lines[2].mid(kTrustedComment.size());
    if (crypto_sign_verify_detached(Bytes(commentSignature), Bytes(signedComment),
                                    quint64(signedComment.size()), publicKeyBytes) != 0)
        Refuse(QStringLiteral("its trusted comment does not match."));
}

} // namespace vorlan
