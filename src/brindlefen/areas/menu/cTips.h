#pragma once

#include <QStringList>

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Html.h"
#include "platform/base/Value.h"

class cScrollbar;
class cTextF;

// Pages through the server's news records, and then through the lines of the tips file.
class cTips : public cControlBase {
 public:
  struct Options {
    BoxOptions box;
    Value tips;  // a list of {did, vars}
    bool show = true;
    // Once the file has been read, and never when it fails. The panel lives at least until then.
    ::Callback<cTips&> Callback;
  };

  cTips(cMain& main, const Options& options);

  // Any line of the file; without its title, what lies between its first two "<BR>".
  QString GetRandomTip(bool withTitle = false) const;
  static Markup DescribeRecord(const Value& record);

 private:
  void MakeTisp(double width, double height);
  void ShowTip(int index);

  QStringList baseTipsData_;
  MarkupList tipsData_;
  int index_ = 0;
  Ref<cTextF> tipField_;
  Ref<cScrollbar> scrollbar_;
};
