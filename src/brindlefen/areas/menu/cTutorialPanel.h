#pragma once

#include "brindlefen/pControls/ListItem.h"
#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class Bitmap;
class cList;
class cScrollbar;
class cTextF;
class cTutorial;

// The adviser's draggable panel: a tip with its picture, under a list of levels and three buttons.
class cTutorialPanel : public cControlBase {
 public:
  using WorksFor = cTutorial;

  struct Options {
    ListItems levels;
    Callback<int> onLevel;
    Callback<int> onPage;  // -1 or 1
    Callback<> onClose;
  };

  cTutorialPanel(cMain& main, const Options& options);

  // Tells nobody.
  void ShowLevel(int level);
  int GetLevel() const;
  void ShowTip(const Markup& html, const QString& pictureAddress);

 private:
  void AddHead(const Options& options);

  ListItems levels_;
  Ref<cList> levelsList_;
  Ref<Bitmap> picture_;
  QString pictureAddress_;
  Ref<cTextF> text_;
  Ref<cScrollbar> scrollbar_;
};
