/*
 * Builds a cell from a record: a picture area with an optional title above it, a count over or
 * below it and a magnifier that appears with Alt. Pictures may arrive at once or later, from the
 * store, a file or a model; these routes end in Present, which centres the figure and lays jewels,
 * border and magnifier over it. The record is shared state: UpdateItemImage and UpdateItemCount
 * write into it, and the count and magnifier steps read it back, so the order of calls matters.
 */
#include "brindlefen/pControls/cCommonItem.h"

#include <QHash>
#include <cmath>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/Connected.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"

namespace {

constexpr double LARGEST_FULL_COUNT = 1'000'000;

Align AlignOf(std::optional<int> position) {
  if (!position) return Align::Center;
  return *position == cCommonItem::BOTTOM_LEFT || *position == cCommonItem::TOP_LEFT ? Align::Left : Align::Right;
}

}  // namespace

namespace {

Connected<cCommonItem::Parts>& Holder() { return PerRun<Connected<cCommonItem::Parts>>(); }

}  // namespace

void cCommonItem::Connect(const Parts& parts) { Holder().Connect(parts); }

const cCommonItem::Parts& cCommonItem::GetParts() { return *Holder(); }

cCommonItem::cCommonItem(cMain& main, const Options& options) : cControlBase(main, options.box), options_(options) {
  area_ = Add<cControlBase>({.width = options.box.width,
                             .height = options.box.height,
                             .backgroundColor = options.color,
                             .backgroundAlpha = options.alpha,
                             .border = options.box.border});
  if (!options.itemFilters.empty()) SetFilters(options.itemFilters);
  if (options.title) AddTitle();
  // A gem is labelled by its level and facets, whether or not its record has a count.
  if (const Markup count = CountText(); options.showCount || count != "0") AddCount(count, false);
  // Comes after the title and the count, since its height is read from bounds that they have
  // already stretched.
  if (options.title || count_) Draw().AddRect({0, 0, options.box.width, LocalBounds().Bottom()}, Fill::Clear());
  UpdateItemImage(options.image, options.useCache);
  if (!options.tooltip.isEmpty())
    SetTooltip(options.tooltip, options.tipAlign, cTooltip::TOOLTIP_TYPE_1, options.tooltipWidth);
  // Reads the record's image, which UpdateItemImage has just written there, so it has to follow
  // that call.
  AddMagnifier();
}

cCommonItem::~cCommonItem() = default;

void cCommonItem::TearDown() {
  cControlBase::TearDown();
  picture_ = nullptr;
  // Released here so that whatever the callback captured is not held past the teardown.
  options_.onLoaded = nullptr;
}

void cCommonItem::AddTitle() {
  const auto title = New<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                  .text = *options_.title,
                                  .width = options_.textWordWrap ? options_.box.width : Real(),
                                  .size = 11,
                                  .align = Align::Center,
                                  .fixedSize = options_.fixedSize});
  ui::CenterX(*title, options_.box.width);
  // The frame of the whole cell takes in a title wider than the cell on both sides.
  if (GetBorder()) GetBorder()->Reach(title->X());
  // A title 14 high puts the picture area at 19. AddCount measures from this position, so the
  // title has to be in place before the count.
  area_->SetY(title->Height() + 5);
  AddChild(title);
}

QString cCommonItem::GemLabel(const Value& jewelry) {
  return NumberText(jewelry["level"].Number()) + "/" + NumberText(jewelry["ups"].Number());
}

// The owner's label wins, then a gem's label, then the record's count. Jewelry that has a list is
// not taken for a gem and falls through to the count.
Markup cCommonItem::CountText() const {
  if (options_.count) return *options_.count;
  const Value jewelry = options_.p["jewelry"];
  if (jewelry.Truthy() && !jewelry["list"].Exists()) return Markup::Escaped(GemLabel(jewelry));
  const Value count = options_.p["c"];
  // Nobody holds less than nothing of a thing, nor more than can be counted: such a count is not shown. A share of one,
  // as a mine produces, is a count.
  if (count.IsPastMeasure() || count.Number() < 0) return {};
  if (!count.IsNumber()) return markup::Plain(count.Text("0"));
  if (!options_.separateCount) return markup::Plain(count);
  // Exactly 1,000,000 still goes through Grouped; 1,000,001 is the first whole count that does
  // not.
  return Markup::Escaped(count.Number() > LARGEST_FULL_COUNT ? cUtils::GetRankdeNumber(count.Number())
                                                             : Grouped(count));
}

void cCommonItem::AddCount(const Markup& text, bool isUpdate) {
  const double width = options_.box.width;
  // An update replaces the text field instead of changing it, so count_ must exist by then;
  // UpdateItemCount checks that.
  if (isUpdate) count_->Destroy();
  count_ = New<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                        .text = text,
                        .width = options_.countWrap ? width : 0,
                        .size = options_.countSize.Or(10),
                        .align = AlignOf(options_.position),
                        .fixedSize = options_.fixedSize,
                        .mouseEnabled = false});
  // A count that the server writes as a word ends within the room the cell is given; a number is shown whole.
  const double room = options_.countRoom.Or(0);
  // Judged by the record and not by the text shown, which is why UpdateItemCount writes the record
  // before it calls this method.
  const bool isWord = std::isnan(ParseNumber(options_.p["c"].Text()));
  const bool isElided = room > 0 && isWord && !options_.countWrap && count_->Width() > room;
  if (isElided) count_->ElideWithin(room);
  // In a cell 50 wide, a count 30 wide gets a field of 48, which gives the alignment room to work;
  // one of 48 or more keeps its own width and is centred as it is.
  if (isElided || count_->Width() < width - 2) count_->SetWidth(isElided ? room : width - 2);
  ui::CenterX(*count_, width);

  const double areaBottom = area_->Y() + options_.box.height;
  const bool isAtTop = options_.position == TOP_LEFT || options_.position == TOP_RIGHT;
  // With the area at 0 and 50 high, the count's lower edge lies at 17 for a top position, at 50
  // for a bottom one and at 66 without a position, which is below the picture.
  const double bottom = isAtTop ? area_->Y() + 17 : areaBottom + (options_.position ? 0 : 16);
  count_->SetY(options_.countWrap ? areaBottom : Round(bottom - count_->Height()));
  if (options_.position) count_->AddFilter(GlowFilter{.color = 0x000000, .strength = 6});
  AddChild(count_);
}

// The record takes the new count even when the cell shows none.
void cCommonItem::UpdateItemCount(const QString& count) {
  if (options_.p.IsContainer()) options_.p.Set("c", count);
  if (!count_) return;
  // The field is emptied but kept, so that a later count still finds one to replace.
  if (count == "0" && !options_.showCount) return count_->SetText({});
  const bool isGrouped = options_.separateCount && !count.isEmpty() && !std::isnan(ParseNumber(count));
  AddCount(Markup::Escaped(isGrouped ? cUtils::GetSeparatedText(ParseNumber(count)) : count), true);
}

void cCommonItem::AddMagnifier() {
  const Value& record = options_.p;
  if (record["no_magnifier"].Truthy() || !record["image"].Text().contains("/items/")) return;
  if (record["id"].Int(-1) == -1 || record["tid"].Int(-1) == -1) return;
  magnifier_ =
      GetParts().magnifiers.MakeMagnifier(record["id"], record["tid"], options_.box.width, options_.box.height);
  if (!magnifier_) return;
  magnifier_->SetVisible(false);
  area_->AddChild(magnifier_);
  // Alt is read at the moment the pointer enters.
  On(Event::ENTER, Weak([this](Event& event) { magnifier_->SetVisible(main_.GetKeys(event).alt); }));
  On(Event::LEAVE, Weak([this] { magnifier_->SetVisible(false); }));
}

void cCommonItem::SetItemBorder(int type) { area_->SetBorder(type); }

void cCommonItem::SetTooltip(const Markup& text, Align align, int type, double width) {
  ui::Tooltip(main_, *this, {.text = text, .type = type, .align = align, .width = width});
}

// Takes away only the still picture; a model stays until UpdateItemImage discards it.
void cCommonItem::Clear() {
  if (picture_) std::exchange(picture_, nullptr)->Destroy();
}

void cCommonItem::UpdateItemImage(const QString& path, bool useCache) {
  Clear();
  if (figure_) std::exchange(figure_, nullptr)->Discard();
  // The number rises before the check for an empty path, so emptying the cell also makes a load
  // still under way count as outdated.
  const int load = ++loadNumber_;
  if (path.isEmpty()) return;
  if (options_.p.IsContainer()) options_.p.Set("image", path);

  const Callback<const Picture&> show = Weak([this, load](const Picture& picture) {
    if (load == loadNumber_) ShowPicture(picture);
  });
  // The first route that fits is taken: the store's key, the cached gui path, the model, and last
  // a file below the images root.
  if (useCache) return main_.GetStore()->LoadImage(path, show);
  if (options_.fromCache) return show(main_.GetStore()->GetFromCache(cMain::GetImage(path)));
  if (options_.is_model) return LoadModel(path);
  // The model lies beside the picture under the same name: "pics/items/12.png" becomes
  // "pics/items/12.xml".
  if (IsModel(path)) return LoadModel(path.section(u'.', 0, -2) + ".xml");
  cFileLoader::Load(main_.GetImagesRoot() + path,
                    {.onSuccess = Unowned([show](const LoadedFile& file) { show(file.picture); })});
}

bool cCommonItem::IsModel(const QString& path) const {
  // The item type is the file name without its extension, so "pics/items/12.png" asks about "12".
  return path.contains("pics/items/") && GetParts().itemTypes.IsModelItem(path.section(u'/', -1).section(u'.', 0, -2));
}

void cCommonItem::LoadModel(const QString& path) {
  const auto model = New<cModel>(main_, {.noShadow = true});
  figure_ = area_->AddChild(model);
  // The model is held weakly, because a strong reference inside its own callback could keep it
  // alive. It is placed only now, as its dimensions are needed to centre it.
  model->SetImage(path, Weak([this, model = WeakRef(model), load = loadNumber_] {
                    if (!model || load != loadNumber_) return;
                    const ModelSize size = model->GetDimensions();
                    Present(model.Lock(), {size.width, size.height});
                  }));
}

void cCommonItem::ShowPicture(const Picture& picture) {
  if (!options_.filteredKey.isEmpty() && !options_.imageFilters.empty()) {
    // Shared by all cells of a run and searched by the key alone, so a key has to stand for one
    // picture together with one set of filters: the first result stored under it serves every
    // later cell.
    QHash<QString, Picture>& filtered = PerRun<QHash<QString, Picture>>();
    auto found = filtered.find(options_.filteredKey);
    if (found == filtered.end()) {
      Picture made = picture;
      for (const Filter& filter : options_.imageFilters) made = made.Filtered(filter);
      found = filtered.insert(options_.filteredKey, made);
    }
    picture_ = New<Bitmap>(*found, true);
  } else {
    picture_ = New<Bitmap>(picture, true);
    picture_->SetFilters(options_.imageFilters);
  }
  Present(picture_, {picture.Width(), picture.Height()});
}

void cCommonItem::Present(const Ref<DisplayObject>& figure, Point size) {
  // A 32 × 20 picture in a 50 × 50 area lands at 9, 15. A side without a given size takes the
  // figure's own, which makes the offset 0.
  const Point area(options_.box.width.Or(size.x), options_.box.height.Or(size.y));
  area_->AddChild(figure, Round((area.x - size.x) / 2), Round((area.y - size.y) / 2));
  if (const Value jewelry = options_.p["jewelry"]; jewelry.Truthy()) GetParts().itemTypes.AddJewels(*area_, jewelry);
  if (options_.imageBorder != 0) area_->SetBorder(options_.imageBorder);
  // Added once more so that it lies above a figure that arrived after it.
  if (magnifier_) area_->AddChild(magnifier_);
  options_.onLoaded();
}
