#pragma once

#include "brindlefen/pControls/cControlBase.h"

class cTextF;

// A framed stone panel with an optional caption and one contents object. Its creator places it and adds it to a layer.
class cWindow : public cControlBase {
 public:
  static constexpr int FLAG_NEED_CENTER = 1;

  struct Options {
    std::optional<Markup> caption;
    Color captionColor = 0;
    Ref<DisplayObject> contents;
    int flags = 0;
    bool isStone = true;
    BoxOptions box;  // with frame type 1 by default
  };

  cWindow(cMain& main, const Options& options);
  ~cWindow() override;

  // Only the first call sets the colour.
  void SetCaption(const Markup& text, Color color = 0xFFE794);
  // The previous contents are removed, not destroyed.
  void SetContents(const Ref<DisplayObject>& contents);
  const Ref<DisplayObject>& GetContent() const { return contents_; }

 protected:
  void TearDown() override;

 private:
  // 40 pixels, or as much as the caption's lines take.
  double HeadHeight() const;

  Ref<cTextF> caption_;
  Ref<DisplayObject> contents_;
  double headGrowth_ = 0;
  int flags_;
};
