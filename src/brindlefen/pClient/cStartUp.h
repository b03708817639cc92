/*
 * Declares the sequence that readies the main object's services. Init queues the private steps,
 * Run executes them one at a time, and Finish passes control back to the main object.
 */
#pragma once

#include <QString>

#include "brindlefen/pUtils/cFuncQueue.h"
#include "platform/base/Value.h"

class Bitmap;
class cMain;

// Brings the shared services up one after another. A step that fails costs a feature, not the start.
class cStartUp : public Object {
 public:
  using WorksFor = cMain;

  explicit cStartUp(cMain& main) : main_(main) {}

  static bool IsPageSmall(const Value& pageParameters);
  void Init();

 private:
  // One row of the start table. The texts may be empty but not null, because Run reads their first
  // character to decide whether to show or log them.
  struct Step {
    const char* label;
    const char* logLine;
    const char* failure;
    // Receives the callback that lets the queue go on.
    void (cStartUp::*work)(Callback<>);
  };

  static QString StoredLanguage();

  void DescribeSystem();
  void Run(const Step& step, const Callback<>& next);

  void LoadBackground(Callback<> next);
  void OpenOptions(Callback<> next);
  void ScaleSmallPage(Callback<> next);
  void CreateGate(Callback<> next);
  void FetchVersionStamps(Callback<> next);
  void AskStoragePermission(Callback<> next);
  void InstallArchive(Callback<> next);
  void UpdateContent(Callback<> next);
  void LoadTranslations(Callback<> next);
  void LoadPictures(Callback<> next);
  void LoadErrorTable(Callback<> next);
  void LoadCatalogue(Callback<> next);
  void CreateCursor(Callback<> next);
  void LoadPointer(Callback<> next);

  void OfferLocalContent();
  void Finish();
  void OfferRestart();

  cMain& main_;
  // Filled by LoadBackground when the picture loads, and destroyed in Finish.
  Ref<Bitmap> background_;
};
