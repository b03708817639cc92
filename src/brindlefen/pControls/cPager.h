#pragma once

#include "brindlefen/pControls/cControlBase.h"

class cButton;
class cTextF;

// What the two page navigators share: a hosted content below the navigator. Pages count from 1.
class cPagerBase : public cControlBase {
 public:
  // The previous content is destroyed.
  void SetContent(const Ref<cControlBase>& content);

 protected:
  cPagerBase(cMain& main, const BoxOptions& box) : cControlBase(main, box), ownWidth_(box.width) {}

  void TearDown() override;
  Ref<cControlBase> NewNavigator();
  void PlaceNavigator();
  static Ref<cButton> AddButton(cControlBase& parent, const Rect& box, const QString& text, double fontSize,
                                Callback<> action, Color color = 0xFFFFFF);
  void BindSideKey(int key, Callback<> action);

  WeakRef<cControlBase> navigator_;

 private:
  double AreaWidth() const { return ownWidth_ > 0 ? ownWidth_ : Width(); }

  double ownWidth_;
  WeakRef<cControlBase> content_;
  std::vector<int> boundKeys_;
};

// Numbered pages, for a list whose length is known.
class cPager : public cPagerBase {
 public:
  struct Options {
    BoxOptions box;
    Real totalElements;
    Real pageElementCount;     // 5 by default
    int totalButtonCount = 0;  // 5 by default
    Callback<int> onClick;
  };

  cPager(cMain& main, const Options& options);

  void Show(int page = 1) { UpdatePagerButtons(page); }
  void UpdatePagerButtons(int page = 1);
  // Shows only with the next UpdatePagerButtons.
  void SetTotalElements(double value = 1);
  int GetCurrentPage() const { return currentPage_; }

 private:
  Callback<> GoTo(int page, bool isPossible = true);
  void AddGoToField(cControlBase& navigator);

  double pageSize_;
  int pageCount_ = 0;
  int windowWidth_ = 0;
  int currentPage_ = 0;
  Callback<int> onClick_;
  WeakRef<cControlBase> goTo_;
};

// Previous and next around a page number, for a list without a known end.
class cSimplePager : public cPagerBase {
 public:
  struct Options {
    BoxOptions box;
    Callback<int> OnClick;
  };

  cSimplePager(cMain& main, const Options& options) : cPagerBase(main, options.box), onClick_(options.OnClick) {}

  void Show();
  int GetPageNumber() const;
  void SetPageNumber(int page);

 private:
  void TurnPage(int by);

  Callback<int> onClick_;
  WeakRef<cTextF> field_;
};
