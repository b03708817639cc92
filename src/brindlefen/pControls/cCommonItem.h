#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"
#include "platform/display/Picture.h"
#include "platform/text/TextFormat.h"

class Bitmap;
class cTextF;

// The cell that shows a thing with its picture and count, and carries the thing's record.
class cCommonItem : public cControlBase {
 public:
  enum Position { BOTTOM_LEFT, TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT };

  struct Options {
    Value p;         // the record: id, tid, c, jewelry and whatever else the owner needs; a count that is no number
                     // is shown as text
    BoxOptions box;  // its size is the picture area's
    Color color = 0;
    Real alpha;
    std::optional<Markup> title;
    bool textWordWrap = false;
    bool showCount = false;
    std::optional<int> position;  // of the count; below the picture by default
    bool countWrap = false;
    Real countSize;
    std::optional<Markup> count;  // the screen's own label, in place of the record's count
    Real countRoom;               // a one-line count that the server writes as a word ends in an ellipsis within it
    bool separateCount = true;
    bool fixedSize = false;
    QString image;
    bool useCache = false;   // `image` is a key of the picture store
    bool fromCache = false;  // `image` is a gui path
    bool is_model = false;
    int imageBorder = 0;
    Filters itemFilters;
    Filters imageFilters;
    QString filteredKey;  // the picture with `imageFilters` is made once in a run for each such key
    Markup tooltip;
    Align tipAlign = Align::Center;
    Real tooltipWidth;
    Callback<> onLoaded;  // may run inside the constructor
  };

  // What the cells ask of the game: how the catalogue draws an item type, and the ownership magnifier.
  class ItemTypes {
   public:
    // Whether the item type is drawn as an animated model.
    virtual bool IsModelItem(const QString& tid) const = 0;
    // Lays the jewel sockets of an item over the bottom of its picture area.
    virtual void AddJewels(Container& area, const Value& jewelry) = 0;

   protected:
    ~ItemTypes() = default;
  };
  class Magnifiers {
   public:
    // The ownership magnifier over an item picture of that size; empty when the item or the moment gets none.
    virtual Ref<cControlBase> MakeMagnifier(const Value& id, const Value& tid, double width, double height) const = 0;

   protected:
    ~Magnifiers() = default;
  };
  struct Parts {
    ItemTypes& itemTypes;
    const Magnifiers& magnifiers;
  };
  // Once a run, when the modules are made; a cell that asks before it throws std::logic_error.
  static void Connect(const Parts& parts);
  static const Parts& GetParts();
  // A gem's label, its level and the facets cut so far: "5/2". What is missing counts 0.
  static QString GemLabel(const Value& jewelry);

  cCommonItem(cMain& main, const Options& options);
  ~cCommonItem() override;

  const Value& GetParams() const { return options_.p; }
  void SetParams(const Value& params) { options_.p = params; }
  void UpdateItemImage(const QString& path, bool useCache = false);
  void UpdateItemCount(const QString& count = {});
  void SetItemBorder(int type = 0);
  // The still picture; empty before it has arrived and for a model.
  const Ref<Bitmap>& GetImage() const { return picture_; }
  void SetTooltip(const Markup& text, Align align = Align::Center, int type = 1, double width = 0);
  void Clear();

 protected:
  void TearDown() override;

 private:
  void AddTitle();
  Markup CountText() const;
  void AddCount(const Markup& text, bool isUpdate);
  void AddMagnifier();
  bool IsModel(const QString& path) const;
  void LoadModel(const QString& path);
  void ShowPicture(const Picture& picture);
  void Present(const Ref<DisplayObject>& figure, Point size);

  Options options_;
  Ref<cControlBase> area_;
  Ref<DisplayObject> figure_;
  Ref<Bitmap> picture_;
  Ref<cTextF> count_;
  Ref<cControlBase> magnifier_;
  int loadNumber_ = 0;  // so that an earlier, slower picture cannot replace a later one
};
