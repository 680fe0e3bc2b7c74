#pragma once

#include <QByteArray>
#include <QString>

namespace vorlan {

// Checks a minisign signature (the text of a .minisig file) of data against a minisign public key
// (the base64 line of a minisign public key file). Both signature kinds are taken: over the data
// itself ("Ed") and over its BLAKE2b-512 digest ("ED", minisign's default); the trusted comment's
// own signature is checked too. Throws VorlanError saying what is wrong: a key or signature that is
// not one, a signature made with another key, or one that does not match the data.
void VerifyMinisign(const QByteArray& data, const QByteArray& signatureFile, const QString& publicKey);

} // namespace vorlan
