// The list of mini-games in the gambling house's last tab.

#include "brindlefen/areas/events/EventsUi.h"
#include "brindlefen/areas/events/cApps.h"
#include "brindlefen/areas/events/cTote.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/display/Bitmap.h"

namespace {

constexpr double ENTRY_HEIGHT = 115, ENTRY_STEP = 125, MARGIN = 5, AWARD_CELL = 44, AWARD_GAP = 5, ENTRY_FRAME = 7;
constexpr double LEAST_AWARD_GAP = 2, DESCRIPTION_HEIGHT = 75;
constexpr int ENTRY_BORDER = 14, PICTURE_BORDER = 11, AWARDS_IN_ROW = 5;

}  // namespace

Ref<cControlBase> cTote::MakeAppsList(const Value& params) {
  const auto body = events::TabBody(main_);
  // The entries are made as they scroll into sight.
  const auto apps = std::make_shared<const std::vector<Value>>(params["l"].Items());
  const auto list = New<cLazyView>(
      main_,
      {.box = {.width = APP_BUTTON_WIDTH},
       .list = {.count = static_cast<int>(apps->size()),
                .gap = ENTRY_STEP - ENTRY_HEIGHT,
                .measured = Weak([this, apps](int index) -> Ref<DisplayObject> { return MakeApp((*apps)[index]); })}});
  body->AddChild(list);
  ui::Scroll(*body, list, TOTE_TAB_HEIGHT);
  return body;
}

Ref<cControlBase> cTote::MakeApp(const Value& app) {
  const auto entry = New<cControlBase>(
      main_, {.width = APP_BUTTON_WIDTH, .height = ENTRY_HEIGHT, .border = ENTRY_BORDER, .shadow = true});
  entry->SetStoneBackground();
  entry->ClipTo(APP_BUTTON_WIDTH, ENTRY_HEIGHT);

  const auto holder = entry->Add<cControlBase>(
      {.x = MARGIN, .y = (ENTRY_HEIGHT - APP_PIC_HEIGHT) / 2, .width = APP_PIC_WIDTH, .height = APP_PIC_HEIGHT});
  ui::LoadImage(*holder, ServerPath({}, app["p"].Text()), {},
                holder->Weak([holder = holder.Get()](Bitmap&) { holder->SetBorder(PICTURE_BORDER); }));

  const Value id = app["id"];
  const auto name = entry->Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE,
                                        .text = NameOf("app", id) + ". <FONT SIZE='-3' COLOR='#FFFFFF'>" +
                                                _(this, "Играют") + ": " + markup::Plain(app["s"]) + "</FONT>",
                                        .x = 110,
                                        .y = MARGIN,
                                        .width = 300,
                                        .align = Align::Left,
                                        .autoSize = AutoSize::Left,
                                        .wordWrap = false});
  name->SetClip(Rect(0, 0, 300, name->Height()));
  const auto text = entry->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                        .text = TextOf("app", id),
                                        .x = 110,
                                        .y = name->Bottom(),
                                        .width = 360,
                                        .align = Align::Left});
  // A description that the field holds whole needs no scroll bar, which leaves the awards their room beside it.
  const Ref<cScrollbar> textBar =
      text->Height() > DESCRIPTION_HEIGHT ? ui::Scroll(*entry, text, DESCRIPTION_HEIGHT) : Ref<cScrollbar>();

  const double right = APP_BUTTON_WIDTH - 180;
  const auto title = entry->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                         .text = _(this, "Награда по понедельникам"),
                                         .x = right,
                                         .y = MARGIN,
                                         .wordWrap = false});
  // Its larger text on a mobile device would take it, and the buttons centred under it, past the entry's edge.
  title->KeepGrowthWithin(APP_BUTTON_WIDTH - right - MARGIN);
  // The entry holds one row of awards above its buttons, between the description (or its scroll bar) and its frame: a
  // second row would lie over the first one's counts and under the buttons, and a cell beyond the frame would be cut.
  // The row holds five, as close as LEAST_AWARD_GAP where that lets them stand whole, else the whole cells that fit;
  // more awards than that stand in a row as wide as the room, moved along by its arrows.
  const double rowLeft = textBar ? textBar->Right() : text->Right(), rowRight = APP_BUTTON_WIDTH - ENTRY_FRAME;
  const double room = rowRight - rowLeft;
  const double closest = std::floor((room - AWARDS_IN_ROW * AWARD_CELL) / (AWARDS_IN_ROW - 1));
  const double gap = closest >= LEAST_AWARD_GAP ? std::min(closest, AWARD_GAP) : AWARD_GAP;
  const int fitting = static_cast<int>(std::floor((room + gap) / (AWARD_CELL + gap)));
  const Value given = app["a"];
  if (given.Size() > std::min(AWARDS_IN_ROW, fitting)) {
    ui::EveryEntry(*entry, given, {rowLeft, title->Bottom()},
                   {.pitch = AWARD_CELL + gap, .length = room, .across = true}, Weak([this](const Value& award) {
                     const auto cell = ui::ItemTypeCell(main_, award["tid"], {.p = award, .showCount = true});
                     if (award["tid"] != -1) {
                       ui::HandCursor(main_, *cell);
                       cell->On(Event::RELEASE, cell->Weak([this, tid = award["tid"]] {
                         main_.GetData()->ShowItemInfo({{"tid", tid}});
                       }));
                     }
                     return cell;
                   }));
  } else {
    const auto awards = entry->Add<cItemsControll>({.itemWidth = AWARD_CELL,
                                                    .itemHeight = AWARD_CELL,
                                                    .indent = gap,
                                                    .indentY = 5,
                                                    .inRow = AWARDS_IN_ROW,
                                                    .OnClick = Weak([this](const Value& award, Event&) {
                                                      if (award["tid"] != -1)
                                                        main_.GetData()->ShowItemInfo({{"tid", award["tid"]}});
                                                    })});
    const auto cells = std::make_shared<const std::vector<Value>>(given.Items());
    awards->SetLazyItems({.count = static_cast<int>(cells->size())}, Weak([this, cells](int index) {
                           const Value award = (*cells)[index];
                           return ui::ItemTypeCell(main_, award["tid"], {.p = award, .showCount = true});
                         }));
    ui::CenterX(*awards, title->Width(), title->X());
    // Under a short title, as the English one is, the cells would reach over the description or its scroll bar.
    awards->SetX(std::min(std::max(awards->X(), rowLeft), rowRight - awards->Width()));
    awards->SetY(title->Bottom());
  }

  struct Action {
    const char* label;
    const char* page;
    void (cApps::*command)(const Value&);
  };
  constexpr Action ACTIONS[] = {{"Играть", "apps/play/", &cApps::CommandPlay},
                                {"Рекорды", "apps/records/", &cApps::CommandTop},
                                {"Победы", "apps/winners/", &cApps::CommandWinners}};
  const auto row = entry->Add<cControlBase>({});
  double x = 0;
  for (const Action& action : ACTIONS) {
    x = events::SmallButton(*row, _(this, action.label), 54, Weak([this, action, id] {
          main_.TrackPageGoogle(action.page + id.Text());
          (main_.Module<cApps>().*action.command)({{"id", id}});
        }),
                            {x, 0})
            ->Right() +
        10;
  }
  ui::CenterX(*row, title->Width(), title->X());
  row->SetY(ENTRY_HEIGHT - MARGIN - 24);
  return entry;
}
