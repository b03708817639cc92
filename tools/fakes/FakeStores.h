/*
 * Declares in-memory stores whose contents and outcomes a test can set and inspect directly
 * through public fields.
 */
#pragma once

#include <map>

#include "platform/storage/CredentialStore.h"
#include "platform/storage/KeyValueStore.h"

class FakeKeyValueStore : public KeyValueStore {
 public:
  Value Read(const QString& name) override;
  Result Write(const QString& name, const Value& record, Callback<bool> onAnswer) override;

  // By name; like a file, they share nothing with what was written or read.
  std::map<QString, Value> records;
  // Returned by every write. Only Pending leads to a callback, which passes on
  // allowsPendingWrites.
  Result writeResult = Result::Done;
  bool allowsPendingWrites = true;
  int writeCount = 0;
};

class FakeCredentialStore : public CredentialStore {
 public:
  void Read(const QString& key, Callback<const QString&> onRead) override;
  void Write(const QString& key, const QString& secret) override;
  void Remove(const QString& key) override;

  // By key; a missing one is read as an empty string.
  std::map<QString, QString> secrets;
};
