/*
 * Lays out two alike halves, one for donating parts of achievements and one for buying them.
 * AddHalf fills a grid from the server's list, and MakeCell puts the type, count and price into
 * each cell's record. The button hands the selected record to AskHowMany, which opens the panel
 * for the number and sends the matching command to the city module. The Half record holds what
 * differs between the sides, so a change to AddHalf affects both.
 */
#include "brindlefen/areas/city/cAchievementsTab.h"

#include "brindlefen/areas/city/cAchievementPartsPanel.h"
#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

constexpr int GRID_SIDE = 6;
constexpr double GRID_SIZE = ui::ItemCellsLength(GRID_SIDE);

// "33.3% (1 / 3)"
QString ShareText(double held, double needed) {
  // Rounding the thousandfold and dividing by 10 keeps one decimal: 1 / 3 gives 333, then 33.3.
  // Nothing needed counts as 0%.
  const double share = needed != 0 ? Round(held / needed * 1000) / 10 : 0;
  return NumberText(share) + "% (" + cUtils::GetSeparatedText(held) + " / " + cUtils::GetSeparatedText(needed) + ")";
}

}  // namespace

cAchievementsTab::cAchievementsTab(cMain& main, const Value& params) : cAltarTab(main) {
  AddHalf({.x = 30,
           .isDonation = true,
           .title = "Пожертвовать частью звания",
           .buttonText = "Пожертвовать",
           .question = "Пожертвовать часть звания<br>%0<br>Когда кто-то его приобретёт, Вы получите награду.",
           .totalCaption = "Общий размер награды"},
          params["s"]);
  // Mirrors the left half: the same margin of 30, measured from the right edge.
  AddHalf({.x = ALTAR_TAB_WIDTH - 30 - GRID_SIZE,
           .isDonation = false,
           .title = "Приобрести часть звания",
           .buttonText = "Приобрести",
           .question = "Приобрести часть звания<br>%0",
           .totalCaption = "Общая стоимость"},
          params["b"]);
}

void cAchievementsTab::AddHalf(const Half& half, const Value& list) {
  ui::CenteredInert(*this, cTextF::TEXT_TYPE_TITLE, _(this, half.title), TOP + 10, GRID_SIZE)->SetX(half.x);

  // A grid selects only when it has a click handler, and takes an info click for a plain one unless it has the other.
  const auto grid = ui::ItemCellGrid(*this, {.box = {.x = half.x, .y = TOP + 42},
                                             .inRow = GRID_SIDE,
                                             .selectable = !list.IsEmpty(),
                                             .OnClick = [] {},
                                             .ctrlClick = [] {}});
  grid->ClipTo(GRID_SIZE, GRID_SIZE);
  // The cells are made as they scroll into sight; empty ones fill the grid's six rows.
  const auto entries = std::make_shared<const std::vector<Value>>(list.Items());
  // Four entries still make 36 cells, 32 of them empty; forty entries make 40 cells.
  const int count = std::max<int>(std::ssize(*entries), GRID_SIDE * GRID_SIDE);
  grid->SetLazyItems({.count = count}, Weak([this, half, entries](int index) {
                       if (index >= std::ssize(*entries)) return ui::MakeItemCell(main_, ui::ItemCellRecord({}));
                       return MakeCell(half, (*entries)[index]);
                     }));
  // Six rows of six fill the visible square exactly, so only a 37th entry calls for a scrollbar.
  if (list.Size() > GRID_SIDE * GRID_SIDE) Add<cScrollbar>({.target = grid});

  // Made without a handler, because the handler needs a reference to the button itself. That
  // reference is weak, so the button does not hold itself through its own handler.
  const auto button = ui::TextButton(*this, _(this, half.buttonText), 120, {}, {0, grid->Bottom() + 15});
  ui::CenterX(*button, GRID_SIZE, half.x);
  // The selection is read at the click, not when the handler is made.
  button->SetOnClickFunc(
      Weak([this, half, grid, opener = WeakRef(button)] { AskHowMany(half, grid->GetCurrentItemData(), opener); }));
  button->SetEnabled(!list.IsEmpty());
}

Ref<cCommonItem> cAchievementsTab::MakeCell(const Half& half, const Value& entry) const {
  const double type = entry["taid"].Number(-1);
  const double count = entry["c"].Number();
  // AskHowMany reads tid, c and p from the selected record, so these keys must stay in step with
  // it.
  cCommonItem::Options looks = ui::ItemCellOptions(
      {{"tid", type}, {"id", type}, {"c", count}, {"p", entry["p"].Number()}}, "pics/achievements/");
  looks.showCount = true;
  looks.tooltip = "<b>" + NameOf("achievement", type) + "</b><br>" + TextOf("achievement", type);
  // Only the donating side shows the hero's progress, as a line above the description; c is what
  // is held and nc what is needed.
  if (half.isDonation)
    looks.tooltip = Markup::Escaped(ShareText(count, entry["nc"].Number())) + "<br><br>" + looks.tooltip;
  looks.tipAlign = Align::Left;
  return New<cCommonItem>(main_, looks);
}

void cAchievementsTab::AskHowMany(const Half& half, const Value& record, const WeakRef<cButton>& opener) {
  // An empty cell can be selected too. Leaving before the button is disabled keeps it usable,
  // since no panel would open to enable it again.
  if (ui::IsEmptyItemCell(record)) return;
  opener->SetEnabled(false);
  const Value type = record["tid"];
  const Markup name = "<FONT COLOR='#FFE794' SIZE='+4'>" + NameOf("achievement", type) + "</FONT>";
  // The side and the type are copied, because the panel calls this after AskHowMany has returned.
  const auto send = Keep([this, isDonation = half.isDonation, type](double count) {
    auto& city = main_.Module<cCity>();
    isDonation ? city.CommandAltarSellAchievement(count, type) : city.CommandAltarBuyAchievement(count, type);
  });
  // The panel calls this on either button and on Esc, so the opener does not stay disabled after
  // it closes.
  const auto enable = Weak([opener] { opener->SetEnabled(true); });
  ui::ShowCentered(main_, New<cAchievementPartsPanel>(main_, {.question = _(this, half.question, {name}),
                                                              .totalCaption = _(this, half.totalCaption),
                                                              .mostParts = record["c"].Number(),
                                                              .partPrice = record["p"].Number(),
                                                              .OnOk = send,
                                                              .OnClosed = enable}));
}
