#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/display/Picture.h"

class cButton;

// A row of tab buttons over a framed body that shows the current tab's content.
class cTabPanel : public cControlBase {
 public:
  struct Options {
    BoxOptions box;  // its size, 430 × 330 by default, is the body's
    Real head_height;
    Real button_width;
    Real button_offset;
    Real button_start_offset = 10;
    int button_border = 0;
    int body_border = 0;
    Real button_fontsize;
    bool needFillBackground = true;
    QString backgroundImagePath = "gui/bkg/1.png";
  };

  struct TabOptions {
    std::optional<Markup> name;
    Ref<DisplayObject> content;
    Callback<> callBack;  // after a click has shown the tab
    QString image;
    bool fromCache = false;
    Markup tooltip;
  };

  cTabPanel(cMain& main, const Options& options);
  ~cTabPanel() override;

  // The new tab becomes current. Ids count from 0; an unknown one is ignored.
  void AddTab(const TabOptions& options);
  void ShowTab(int id);
  // The tab shown, or -1 before there is one.
  int GetCurrentTab() const { return current_; }
  // The previous content is destroyed.
  void SetTabContent(int id, const Ref<DisplayObject>& content);
  void SetTabVisible(int id, bool visible = true);

 private:
  struct Tab {
    Ref<cButton> button;
    Ref<DisplayObject> content;
  };

  bool HasTab(int id) const { return id >= 0 && id < std::ssize(tabs_); }
  void FillFromBackground(cControlBase& part, double width, double height) const;
  void ShowNearestTab(int id);

  Options options_;
  Ref<cControlBase> body_;
  Picture background_;
  double headOffset_ = 0;
  std::vector<Tab> tabs_;
  int current_ = -1;
};
