/*
 * Keeps records as JSON files and secrets in the system's keyring. Records are read and written at
 * once, within the call. Keyring requests are jobs that finish later; only Read listens for the
 * end of its job, and passes the secret on through the clock.
 */
#include "platform/storage/RealStores.h"

#include <qt6keychain/keychain.h>

#include "platform/base/Clock.h"
#include "platform/base/Url.h"
#include "platform/storage/Files.h"

namespace {

// Jobs run one after another and free themselves.
template <class Job>
Job* NewJob(const QString& service, const QString& key) {
  auto* job = new Job(service);
  job->setKey(key);
  // Without a keyring the job then fails instead of keeping the secret in plain text.
  job->setInsecureFallback(false);
  return job;
}

}  // namespace

FileKeyValueStore::FileKeyValueStore(QString folder) : folder_(std::move(folder)) {}

Value FileKeyValueStore::Read(const QString& name) {
  // A missing file, broken JSON and JSON that is no record all end as a new empty record.
  const auto record = Value::FromUtf8Json(files::Read(PathOf(name)).value_or(QByteArray()));
  return record && record->IsRecord() ? *record : Value::Record();
}

// Files need no permission, so the result is never Pending and the callback is not used.
KeyValueStore::Result FileKeyValueStore::Write(const QString& name, const Value& record, Callback<bool>) {
  FileWriter file(PathOf(name), FileWriter::Access::OwnerOnly);
  return file.Append(record.ToJson().toUtf8()) && file.Commit() ? Result::Done : Result::Failed;
}

QString FileKeyValueStore::PathOf(const QString& name) const { return folder_ + u'/' + EncodeUrlValue(name) + ".json"; }

KeyringCredentialStore::KeyringCredentialStore(QString service) : service_(std::move(service)) {}

void KeyringCredentialStore::Read(const QString& key, Callback<const QString&> onRead) {
  auto* job = NewJob<QKeychain::ReadPasswordJob>(service_, key);
  QObject::connect(job, &QKeychain::Job::finished, [job, onRead] {
    // A failed job reads like a key that holds nothing.
    const QString secret = job->error() == QKeychain::NoError ? job->textData() : QString();
    // The secret is copied into the callback because the job frees itself after this signal,
    // before the clock gets to run it.
    Clock::Post(Unowned([onRead, secret] { onRead(secret); }));
  });
  job->start();
}

void KeyringCredentialStore::Write(const QString& key, const QString& secret) {
  auto* job = NewJob<QKeychain::WritePasswordJob>(service_, key);
  job->setTextData(secret);
  job->start();
}

void KeyringCredentialStore::Remove(const QString& key) {
  NewJob<QKeychain::DeletePasswordJob>(service_, key)->start();
}
