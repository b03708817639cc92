#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/net/Transfer.h"

class cMain;
class Picture;

// Brings the local content folder up to date: reads the server's stamp and, when that has changed, its list of
// checksums; compares the files one by one; and fetches those that differ.
class cUpdateMobileContent : public Object {
 public:
  // Calls back once, also after a failure, unless the stamp cannot be fetched: that stops the start.
  static void Check(cMain& main, Callback<> upCallback, const QString& serverRoot);

  cUpdateMobileContent(cMain& main, Callback<> upCallback, QString serverRoot);

 private:
  struct ListedFile {
    QString name;  // as listed
    QString path;  // in the content folder
    QString crc32;
  };

  QString UpdateFileAddress(const char* kind) const;
  void LoadStamp();
  void ShowNoNetwork(const Picture& picture);
  void LoadList();
  void ReadList(const QString& text);
  void CompareNext();
  void FetchNext();
  void FetchMainModule(const ListedFile& file);
  void CheckMainModule(const ListedFile& file, const QByteArray& module);
  void InstallMainModule(const ListedFile& file, const QByteArray& module, const QByteArray& signature);
  void CountArrived(const ListedFile& file, double bytes);
  void CountFailed(const QString& error);
  void Finish();
  // Runs a step; when it throws, the failure is logged and the check ends.
  void Try(const char* failureText, void (cUpdateMobileContent::*step)());

  cMain& main_;
  Callback<> upCallback_;
  QString serverRoot_;
  std::uint32_t serverStamp_ = 0;
  std::vector<ListedFile> listed_;
  std::vector<ListedFile> outdated_;
  std::size_t comparedCount_ = 0;
  std::size_t fetchedCount_ = 0;
  double fetchedBytes_ = 0;
  double currentFileBytes_ = 0;
  std::int64_t fetchingBegan_ = 0;
  bool hasFailed_ = false;
};
