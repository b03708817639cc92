#pragma once

#include "platform/storage/CredentialStore.h"
#include "platform/storage/KeyValueStore.h"

// One JSON file in the folder for each name.
class FileKeyValueStore : public KeyValueStore {
 public:
  explicit FileKeyValueStore(QString folder);

  Value Read(const QString& name) override;
  Result Write(const QString& name, const Value& record, Callback<bool> onAnswer) override;

 private:
  QString PathOf(const QString& name) const;

  QString folder_;
};

// The desktop's keyring. The service name sets this program's entries apart.
class KeyringCredentialStore : public CredentialStore {
 public:
  explicit KeyringCredentialStore(QString service);

  void Read(const QString& key, Callback<const QString&> onRead) override;
  void Write(const QString& key, const QString& secret) override;
  void Remove(const QString& key) override;

 private:
  QString service_;
};
