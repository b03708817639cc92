#pragma once

#include "brindlefen/pControls/ListItem.h"
#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cList;
class cTextF;
class cUser;

// The account's coins, and a block for each thing that they buy for the chosen hero.
class cPurseTab : public cControlBase {
 public:
  using WorksFor = cUser;

  cPurseTab(cMain& main, const Value& params);

 private:
  using Sender = void (cUser::*)(const Value&);

  struct Exchange {
    const char* title;
    const char* info;
    const char* prompt;
    const char* question;
    double inputWidth;
    double rate;
    bool isRounded;
    Sender send;
  };

  void AddHeroStrip(double y);
  ListItems HeroEntries() const;

  // Each fills the block's form, which lies below its texts.
  void AddBlock(const char* title, const Markup& info, Callback<cControlBase&> fillForm = {});
  void AddBlocks();
  void AddExchange(const Exchange& exchange);
  void FillBonus(cControlBase& form);
  void FillItems(cControlBase& form);
  void FillBuildings(cControlBase& form);
  void FillRename(cControlBase& form);
  void FillTransfer(cControlBase& form);

  Ref<cTextF> AddInput(cControlBase& form, const char* label, double width, double x = 0);
  void AddButton(cControlBase& form, const char* label, Callback<> action);
  // Empty, after telling the player, unless the input holds a positive number.
  std::optional<double> ReadAmount(const cTextF& input) const;
  void AskToSend(const Markup& question, Sender send, const Value& data);
  Value HeroId() const;
  Value HeroName() const;

  Value params_;
  Ref<cList> heroes_;
  Ref<cControlBase> blocks_;
  double nextBlockTop_ = 0;
};
