/*
 * Builds a modal form from one set of server data: "i" holds the competition types and limits, "l"
 * the items that can be given as an award. The constructor lays the controls out from top to
 * bottom and ends by calling ShowGroup, which fills the item grid for the selected group and picks
 * its first item. Each pick goes through Choose, which keeps the item in chosen_ and limits the
 * count to the stack. Confirm reads the fields, asks in a dialog and sends the creation command
 * when that dialog is accepted.
 */
#include "brindlefen/areas/events/cAutoeventCreateWindow.h"

#include "brindlefen/areas/events/EventsUi.h"
#include "brindlefen/areas/events/cHong.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"
#include "platform/base/Sort.h"

namespace {

// Ten cells of 44 take 440 of the 500 pixels of width, and four rows of them 176 of the grid's 201
// in height.
constexpr double WIDTH = 500, MARGIN = 5, ROW = 28, CELL = 44, GRID_HEIGHT = 201, FIELD_WIDTH = 40;
// ShowGroup rounds the cell count up to a multiple of IN_ROW and then raises it to LEAST_CELLS: 23
// items give 40 cells, 43 give 50. LEAST_CELLS has to be a multiple of IN_ROW itself, or the last
// row would be ragged.
constexpr int IN_ROW = 10, LEAST_CELLS = 40, DEFAULT_GROUP = 5, ALL_GROUPS = 0;
constexpr int GROUPS = 30, UNNAMED_GROUPS[] = {11, 19, 21};

// An item that is both named and has added parameters gets the glow of a named one, because that
// test comes first.
Filters GlowOf(const Value& item) {
  if (item["named"].Truthy()) return cUtils::GetNamedFilters();
  if (item["addparams"].Truthy()) return cUtils::GetAddParamsFilters();
  return {};
}

}  // namespace

// The variable y runs down the form, and each control is placed from the edge of the one before
// it, so a control inserted here must also move y or the rest will overlap it.
cAutoeventCreateWindow::cAutoeventCreateWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.shadow = true, .isModal = true}}), params_(params) {
  const Value info = params["i"];
  const auto body = New<cControlBase>(main, {.width = WIDTH});
  double y = ui::Centered(*body, cTextF::TEXT_TYPE_TITLE, _(this, "Создание соревнования"), 0, WIDTH)->Bottom();
  y = ui::Centered(*body, cTextF::TEXT_TYPE_MINI,
                   _(this,
                     "Срок соревнования зависит от выбранного типа.\nОтменить соревнование или вернуть награду "
                     "нельзя.\nКоличество одновременно открытых соревнований для одного героя: %0",
                     {markup::Plain(info["max"])})
                       .replace("\n", "<br>"),
                   y, WIDTH)
          ->Bottom() +
      MARGIN;

  const auto typeLabel = ui::Label(*body, _(this, "Показатель") + ":", {0, y});
  ListItems types;
  for (const Value& type : info["t"]) types.push_back({TypeText(type), {{"id", type["tid"]}, {"type", type}}});
  // Each entry carries its whole type record, so the change handler and Confirm read levels and
  // ids from the selected entry without searching "t" again.
  types_ = body->Add<cList>({.box = {.x = typeLabel->Right() + MARGIN, .y = y, .width = 380}, .items = types});
  y += ROW;
  const auto levelsLabel = ui::Label(*body, _(this, "Уровни героев для участия") + ":", {0, y});
  // The level fields start with the values of the first type. After that a change of type
  // overwrites both, including anything the player has typed.
  const Value first = info["t"][0];
  minLevel_ =
      events::DigitsField(*body, {levelsLabel->Right() + MARGIN, y, FIELD_WIDTH, 22}, first["min_level"].Text());
  const auto slash = ui::Label(*body, "/", {minLevel_->Right() + 2, y});
  maxLevel_ = events::DigitsField(*body, {slash->Right() + 2, y, FIELD_WIDTH, 22}, first["max_level"].Text());
  types_->On(cList::CHANGE_VALUE, Weak([this] {
               const Value type = types_->GetParams()["type"];
               minLevel_->SetText(type["min_level"].Text());
               maxLevel_->SetText(type["max_level"].Text());
             }));
  y += ROW + MARGIN;

  y = ui::Centered(*body, cTextF::TEXT_TYPE_TITLE, _(this, "Выберите награду"), y, WIDTH)->Bottom();
  itemName_ = ui::Centered(*body, cTextF::TEXT_TYPE_SIMPLE, " ", y, WIDTH);
  itemName_->SetTextColor(events::GOLD);
  y = itemName_->Bottom() + MARGIN;

  const auto groupLabel = ui::Label(*body, _(this, "Тип предмета"), {0, y});
  // With no stored preference the list opens on DEFAULT_GROUP.
  const Value stored = cGameOptions::GetOption("settings", "itemslist_default");
  groups_ = MakeThingsGroupList(main, true, stored.Exists() ? stored : Value(DEFAULT_GROUP));
  body->AddChild(groups_, groupLabel->Right() + MARGIN, y);
  // Shared by the group list and the checkbox: ticking the box stores the current group, and so
  // does changing the group while it is ticked. Unticking writes nothing, so the earlier default
  // stays. asDefault_ is still null at this point, which is fine because it is read when the
  // callback runs.
  const Callback<> storeGroup = Weak([this] {
    if (asDefault_->IsChecked())
      cGameOptions::SetOptions("settings", {{"itemslist_default", groups_->GetId().toInt()}});
  });
  groups_->On(cList::CHANGE_VALUE, Weak([this, storeGroup] {
                storeGroup();
                ShowGroup();
              }));
  asDefault_ = body->Add<cCheckbox>({.box = {.x = groups_->Right() + MARGIN, .y = y},
                                     .tooltip = _(this, "Установить по умолчанию"),
                                     .callBack = storeGroup});
  const auto countLabel = ui::Label(*body, _(this, "Количество"), {asDefault_->Right() + 2 * MARGIN, y});
  // The range is a placeholder until Choose sets it from the stack of the picked item.
  count_ = body->Add<cNumericStepper>(
      {.box = {.x = countLabel->Right() + MARGIN, .y = y}, .minValue = 1, .maxValue = 1, .value = 1});
  y += ROW + MARGIN;

  gridHolder_ = body->Add<cControlBase>({.y = y, .width = WIDTH, .height = GRID_HEIGHT});
  y = gridHolder_->Bottom() + 2 * MARGIN;
  const auto ok = ui::OkCancelRow(*body, {WIDTH / 2, y}, Weak([this] { Confirm(); }), Weak([this] { Destroy(); }));
  // Without any item to give, the form can be read but not confirmed. Confirm repeats the test
  // itself.
  ok->SetEnabled(!params["l"].IsEmpty());
  body->SetHeight(ok->Bottom() + MARGIN);
  // The lists open downwards over what lies below them.
  body->AddChild(groups_);
  // The type list goes in after the group list because it sits higher on the form and its open
  // part can reach down over the other.
  body->AddChild(types_);
  SetWidth(WIDTH + 30);
  SetHeight(body->Height() + 30);
  SetContents(body);
  // This has to stay last: it uses groups_, gridHolder_, count_ and itemName_, all of which must
  // exist.
  ShowGroup();
}

cAutoeventCreateWindow::~cAutoeventCreateWindow() = default;

// Used for the entries of the type list and again in the confirmation, so the player sees the same
// wording in both.
Markup cAutoeventCreateWindow::TypeText(const Value& type) const {
  Markup text = NameOf("autoeventtype", type["tid"]) + ". " + _(this, "Суток") + ": " + markup::Plain(type["p"]) +
                ". " + _(this, "Уровней") + ": " + markup::Plain(type["delta_level"]);
  if (type["add_award"].Exists()) text += ". " + _(this, "Бонус");
  return text;
}

// Goes through the group numbers from 1 to GROUPS, drops those without a name, sorts the rest and
// then looks for the entry to select. The optional entry for all groups is put in after the sort
// so that it stays on top.
Ref<cList> cAutoeventCreateWindow::MakeThingsGroupList(cMain& main, bool all, const Value& current) {
  std::vector<std::pair<Markup, int>> named;
  for (int group = 1; group <= GROUPS; ++group) {
    if (std::ranges::find(UNNAMED_GROUPS, group) != std::end(UNNAMED_GROUPS)) continue;
    const Markup name = NameOf("itemtype", group);
    // A name that comes back as its own key has no text in the current language, and its group is
    // left out.
    if (!name.Html().startsWith("itemtype::name::")) named.emplace_back(name, group);
  }
  // The sort is stable, so groups with equal names stay in the order of their numbers.
  StableSort(named, [](const auto& a, const auto& b) { return a.first.Html() < b.first.Html(); });
  ListItems items;
  if (all) items.push_back({_<cHong>("Все предметы"), {{"id", ALL_GROUPS}}});
  for (const auto& [name, group] : named) items.push_back({name, {{"id", group}}});
  // This is a position in the list, not a group number. Zero is both the fallback and the result
  // when the first entry matches, which is why the search can begin at 1. A stored group that is
  // no longer listed therefore selects the first entry.
  int index = 0;
  for (int i = 1; i < std::ssize(items); ++i) {
    if (items[i].data["id"] == current) index = i;
  }
  return New<cList>(main, {.box = {.width = 150}, .items = items, .id = index});
}

// Throws away the old grid with its scroll bar and builds a new one in gridHolder_, so nothing of
// the previous group's scroll position or selection carries over.
void cAutoeventCreateWindow::ShowGroup() {
  if (gridBox_) gridBox_->Destroy();
  const auto holder = gridHolder_->Add<cControlBase>({.width = WIDTH, .height = GRID_HEIGHT});
  const Value group = groups_->GetParams()["id"];
  // The filtered list is shared with the cell factory below, which still needs it after this
  // method has returned.
  const auto shown = std::make_shared<std::vector<Value>>();
  for (const Value& item : params_["l"]) {
    if (group == ALL_GROUPS || item["sid"] == group) shown->push_back(item);
  }
  const Value firstItem = shown->empty() ? Value() : shown->front();
  // Padded with empty cells to whole rows, four at least.
  const int count = std::max<int>((std::ssize(*shown) + IN_ROW - 1) / IN_ROW * IN_ROW, LEAST_CELLS);
  const auto grid =
      holder->Add<cItemsControll>({.itemWidth = CELL,
                                   .itemHeight = CELL,
                                   .inRow = IN_ROW,
                                   .selectable = !params_["l"].IsEmpty(),
                                   .selectFirstItem = firstItem.Exists(),
                                   .OnClick = Weak([this](const Value& item, Event&) {
                                     // Padding cells carry the type id -1. Without this test a
                                     // click on one would make it the award.
                                     if (item["tid"] != -1) Choose(item);
                                   }),
                                   .ctrlClick = Weak([this](const Value& item, Event&) {
                                     if (item["tid"] != -1)
                                       main_.GetData()->ShowItemInfo({{"tid", item["tid"]}, {"art", item}});
                                   })});
  // A cell is made as it scrolls into sight.
  grid->SetLazyItems(
      {.count = count}, Weak([this, shown](int index) -> Ref<cCommonItem> {
        // Indexes past the last item belong to the padding.
        if (index >= std::ssize(*shown)) {
          return New<cCommonItem>(main_, {.p = {{"tid", -1}}, .box = {.width = CELL, .height = CELL, .border = 11}});
        }
        const Value& item = shown->at(index);
        return ui::ItemTypeCell(main_, item["tid"], {.p = item, .showCount = true, .imageFilters = GlowOf(item)});
      }));
  ui::Scroll(*holder, grid, GRID_HEIGHT);
  gridBox_ = holder;
  grid_ = grid;
  // The choice is cleared before the first item is picked, so an empty group leaves no award and
  // Confirm does nothing, instead of offering an item from the group shown before.
  chosen_ = {};
  itemName_->SetText(" ");
  if (firstItem.Exists()) Choose(firstItem);
}

// Every pick sets the count back to 1. The upper limit is kept at 1 or more, so a stack of 7
// allows 1 to 7 and a count of zero still gives a valid range.
void cAutoeventCreateWindow::Choose(const Value& item) {
  chosen_ = item;
  count_->SetParams({.minValue = 1, .maxValue = std::max(1.0, item["c"].Number()), .value = 1});
  itemName_->SetHtml(NameOf("item", item["tid"]));
}

// Returns silently when there is no item, no type or an empty level field. Otherwise it only opens
// a question, and the command goes out from the dialog's OK handler.
void cAutoeventCreateWindow::Confirm() {
  if (params_["l"].IsEmpty() || !chosen_.Exists()) return;
  if (minLevel_->Text().isEmpty() || maxLevel_->Text().isEmpty() || params_["i"]["t"].IsEmpty()) return;
  const Value type = types_->GetParams()["type"];
  const int minLevel = ToInt(ParseNumber(minLevel_->Text())), maxLevel = ToInt(ParseNumber(maxLevel_->Text()));
  const double count = count_->GetValue();
  const Markup text = _(this, "Создать соревнование") + ":<br>" + TypeText(type) + "<br>" +
                      _(this, "для уровней героев") + ": " + markup::Plain(minLevel) + " / " + markup::Plain(maxLevel) +
                      "<br><br>" + _(this, "С наградой") + ":<br>" + NameOf("item", chosen_["tid"]) + " x" +
                      Markup::Escaped(cUtils::GetSeparatedText(count));
  // The handler gets copies of the item, type, levels and count, so what is sent is what the
  // dialog text showed, whatever happens to the form's controls in the meantime.
  const Value item = chosen_;
  cDialog::ShowDialog(main_, {.text = text,
                              .width = 400,
                              .height = 200,
                              .isModal = true,
                              .OnOk = Weak([this, type, minLevel, maxLevel, item, count] {
                                // The award is sent by the id of the particular item, while the
                                // text above names it by its type. The "adds" value goes back just
                                // as it came with the form's data.
                                main_.Module<cHong>().CommandAutoeventCreateData(
                                    type["tid"].Text(), minLevel, maxLevel, item["id"], count, params_["i"]["adds"]);
                              })});
}
