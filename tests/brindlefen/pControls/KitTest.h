#pragma once

#include "brindlefen/pControls/Ui.h"
#include "tests/support/ClientTest.h"

// A bare screen with one panel to put controls on, and a record of what they report.
class KitTest : public ClientTest {
 protected:
  explicit KitTest(const QString& system = "WIN") : ClientTest({.start = "boot", .system = system}) {}

  Callback<> Note(const QString& what) {
    return client.Weak([this, what] { notes_ << what; });
  }
  // What was noted since the last call.
  QString Notes() { return std::exchange(notes_, {}).join(u' '); }

  const Ref<cControlBase> panel =
      Main().GetDialogSprite()->AddChild(New<cControlBase>(Main(), {.width = 800, .height = 600}));

 private:
  QStringList notes_;
};
