/*
 * Keeps records and secrets in maps, with results set by the test and delayed answers posted to
 * the clock.
 */
#include "tools/fakes/FakeStores.h"

#include "platform/base/Clock.h"

Value FakeKeyValueStore::Read(const QString& name) {
  const auto found = records.find(name);
  // An unknown name gives an empty record and adds no entry.
  return found == records.end() ? Value::Record() : found->second.DeepCopy();
}

KeyValueStore::Result FakeKeyValueStore::Write(const QString& name, const Value& record, Callback<bool> onAnswer) {
  ++writeCount;
  const bool isPending = writeResult == Result::Pending;
  // An allowed pending write is stored at once, before its answer arrives. Refused ones change
  // nothing but still count.
  if (writeResult == Result::Done || (isPending && allowsPendingWrites)) records[name] = record.DeepCopy();
  // The permission is captured now, so changing the flag later does not alter this answer.
  if (isPending) Clock::Post(Unowned([onAnswer, isAllowed = allowsPendingWrites] { onAnswer(isAllowed); }));
  return writeResult;
}

void FakeCredentialStore::Read(const QString& key, Callback<const QString&> onRead) {
  // Looked up at the call, so a write made before the answer arrives is not seen.
  const QString secret = secrets.contains(key) ? secrets[key] : QString();
  Clock::Post(Unowned([onRead, secret] { onRead(secret); }));
}

void FakeCredentialStore::Write(const QString& key, const QString& secret) { secrets[key] = secret; }

void FakeCredentialStore::Remove(const QString& key) { secrets.erase(key); }
