#pragma once

#include <memory>

#include "brindlefen/areas/battle/cBattle.h"
#include "brindlefen/areas/demo/DemoFiles.h"
#include "platform/base/Ref.h"
#include "platform/base/Value.h"

class cDemoEngine;
class cLoginWindow;
class cMain;

// The offline demonstration battle: takes the battle server's place for the battle module, and lends it the screen.
class cDemo : public Object, public cBattle::Demo {
 public:
  cDemo(cMain& main, const Value& params);
  ~cDemo() override;

  void Start();
  // Hands the answer to the battle module before it returns. For "Ready" the params are the list of placed stacks.
  void CommandTurn(const QString& method, const Value& params) override;
  void Close() override;

 private:
  bool IsLogined() const { return heroId_ != -1; }
  void TakeScreen();
  void GiveScreenBack();
  void Play(const demo::Setup& setup, const demo::Tips& tips);

  cMain& main_;
  const int heroId_;
  WeakRef<cLoginWindow> hiddenLoginWindow_;
  std::unique_ptr<cDemoEngine> engine_;
};
