#pragma once

#include <array>
#include <memory>

#include "brindlefen/pControls/LazyList.h"
#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cButton;
class cModel;
class cTextF;
class cWindow;

// The creation of a hero: fraction, race, class, then portrait and name. Each step chooses from the list that the
// choice before it holds.
class cHeroCreate : public cControlBase {
 public:
  cHeroCreate(cMain& main, const Value& params);

 protected:
  void TearDown() override;

 private:
  enum Step { FRACTION, RACE, TYPE, NAME };

  Value ItemsOf(int step) const;
  Value Chosen(int step) const;

  void ShowStep(int step);
  void AddColumns(cControlBase& panel);
  void AddPicture(cControlBase& panel, int index, const Rect& column);
  void AddFigure(cControlBase& panel, int index, const Rect& column);
  void AddPortraits(cControlBase& panel);
  void AddNameField(cControlBase& panel);
  void AddButtons(cControlBase& panel);
  // `mark` shows whether the item is the chosen one.
  void MakeChoosable(DisplayObject& item, int index, Callback<bool> mark);

  void Choose(std::optional<int> index);
  void ShowChoice();
  Markup ChoiceLine() const;
  void Submit(const char* refusal);
  void Cancel();

  Value fractions_;
  Value counts_;  // of active heroes, {f, r, t, c}
  int step_ = FRACTION;
  std::array<std::optional<int>, NAME + 1> choices_;

  Ref<cWindow> window_;
  std::vector<std::pair<int, Callback<bool>>> marks_;
  std::vector<Ref<cModel>> figures_;
  std::unique_ptr<LazyList> portraitRows_;  // when more than stand above the name field
  Ref<cTextF> userChoice_;
  Ref<cTextF> userName_;
  Ref<cButton> nextButton_;
};
