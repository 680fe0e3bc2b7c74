#pragma once

#include <QString>

namespace vorlan::CredentialStore {

// Passwords in the system's credential store (Secret Service on Linux, Credential Manager on
// Windows, through QtKeychain), under the service "Vorlan", one for each key. Each call waits for
// the store's answer in a local event loop that takes no user input, so it needs a
// QCoreApplication; without one there is no store. A store that does not answer within a minute is
// not asked again for the rest of the run.

// Whether a store answers here. False without a Secret Service on the session bus, without a
// session bus, or where QtKeychain has no backend.
bool Available();

enum class Lookup { Found, Missing, Failed };
// Missing when the store answers that it holds nothing under key.
Lookup Read(const QString& key, QString& password);
// Replaces what the store holds under key; false when the store did not take it.
bool Write(const QString& key, const QString& password);
// True when the store holds nothing under key afterwards.
bool Remove(const QString& key);

} // namespace vorlan::CredentialStore
