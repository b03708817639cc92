// The clan treasury: its gold with the taking of it, and the list of its incomes.

#include "brindlefen/areas/clan/ClanRules.h"
#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"

namespace clan {

namespace {

// Used both to cut the records into pages and to tell the pager how many make a page; the two have
// to agree. The height of the income window counts on the same seven rows, written there as 7 *
// 40.
constexpr int LINE_PER_PAGE = 7;

}  // namespace

Ref<cControlBase> ShowCashWindow(cClan& clan, const Value& params) {
  constexpr double WIDTH = 360;
  cMain& main = clan.GetMain();
  // The gold in the reply is both the figure in the caption and the upper limit of the stepper.
  const double gold = params["c"].Number();
  const Value clanId = params["id"];
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = 150});
  ui::Centered(*contents, cTextF::TEXT_TYPE_MINI,
               _<cClan>("Брать Золото из казны могут все члены клана, кроме Рядовых."), 0, WIDTH);
  // Half the window less half the button, 180 - 40 = 140, centres a button 80 wide.
  ui::TextButton(*contents, _<cClan>("Баланс"), 80, clan.Weak([&clan] { clan.CommandCashIncome(); }),
                 {WIDTH / 2 - 40, 35});
  ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, markup::Colored(markup::GOLD, _<cClan>("Взять Золото")), 70, WIDTH);
  ui::Label(*contents, _<cClan>("Количество"), {20, 103});
  const auto amount = contents->Add<cNumericStepper>({.box = {.x = 110, .y = 100, .width = 90}, .maxValue = gold});
  const auto take = ui::TextButton(*contents, _<cClan>("Взять"), 80, clan.Weak([&clan, amount = amount.Get(), clanId] {
    const double count = amount->GetValue();
    ui::Confirm(clan.GetMain(), _<cClan>("Взять Золото x%0?", {markup::Plain(cUtils::GetSeparatedText(count))}),
                clan.Weak([&clan, amount, clanId] { clan.CommandGetGold(clanId, amount->GetValue()); }));
  }),
                                   {WIDTH - 100, 100});
  // The button starts disabled, and the handler below enables it only while the amount is above
  // zero. Setting the amount back to 0 disables it again.
  take->SetEnabled(false);
  // Both controls are children of the same contents, so raw pointers are enough here and create no
  // ownership between them.
  amount->On(cNumericStepper::CHANGE_VALUE,
             clan.Weak([amount = amount.Get(), take = take.Get()] { take->SetEnabled(amount->GetValue() > 0); }));
  return Window(clan, contents, _<cClan>("Золота в казне клана: %0", {markup::Plain(cUtils::GetSeparatedText(gold))}),
                {.isModal = true});
}

void ShowCashIncome(cClan& clan, const Value& params) {
  constexpr double WIDTH = 600;
  cMain& main = clan.GetMain();
  const Value records = params["i"];
  // Own territory is told by the hero's clan, which is known before any clan window has opened.
  const int ownClan = main.Module<cHero>().GetHeroClanId();
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = 7 * 40 + 70});
  // The pager keeps showPage as its click handler, so a strong reference back to it would be a
  // cycle. The pager also does not exist yet when the lambda is made, which is why the lambda gets
  // an empty slot that is filled afterwards.
  const auto weakPager = std::make_shared<WeakRef<cPager>>();
  const auto showPage = [&clan, weakPager, records, ownClan](int page) {
    const auto shown = weakPager->Lock();
    if (!shown) return;
    // Each page gets a new grid, which then replaces the pager's former content.
    const auto grid = New<cGrid>(clan.GetMain(), {.titles = {_<cClan>("Тип"), _<cClan>("Описание"), _<cClan>("Доход")},
                                                  .cell = {.height = 40},
                                                  .columnsWidth = {250, 250, 100}});
    grid->ShowGrid();
    cGrid::Rows rows;
    // Pages count from 1. With 16 records, pages 1 and 2 hold seven each and page 3 holds two.
    for (const Value& record : PageOf(records, page, LINE_PER_PAGE)) {
      Markup type, description;
      // A kind that neither branch below handles leaves the type and the description empty, but
      // its row and sum still appear, so no income is dropped from the list.
      const int kind = record["t"].Int(-1);
      if (kind == cClan::CLANCASH_INCOME_TYPE_ID_MAPBATTLE) {
        // Territory of the hero's own clan is white and has no owner line. Other territory is red
        // and names the owner, or says there is none when the record carries no name.
        const bool isOwn = record["cid"].Int() == ownClan;
        type = _<cClan>("Захваченная территория");
        if (!isOwn) {
          type +=
              "<br>" + _<cClan>("Владелец: %0", {record["n"].Exists() ? markup::Plain(record["n"]) : _<cClan>("нет")});
        }
        type = markup::Colored(isOwn ? 0xFFFFFF : 0xFF0000, type);
        description =
            NameOf("region", record["rid"]) + ", " + markup::Plain(record["x"]) + ":" + markup::Plain(record["y"]);
      } else if (kind == cClan::CLANCASH_INCOME_TYPE_ID_DELIVERY) {
        type = markup::Colored(0xFFFFFF, _<cClan>("Продажа продукции Фабрики"));
        description = NameOf("item", record["eid"]);
      }
      rows.push_back(
          {ui::CellText(type, 240), ui::CellText(description, 240), ui::CellText(markup::Plain(Grouped(record["c"])))});
    }
    grid->SetContent(rows);
    shown->SetContent(grid);
    shown->UpdatePagerButtons(page);
  };
  const auto pager = contents->Add<cPager>({.box = {.width = WIDTH, .height = contents->Height()},
                                            .totalElements = static_cast<double>(records.Size()),
                                            .pageElementCount = LINE_PER_PAGE,
                                            .onClick = contents->Weak(showPage)});
  *weakPager = pager;
  // This has to follow the filling of weakPager. Before that, Lock gives nothing and showPage
  // would return without drawing the first page.
  showPage(1);
  Window(clan, contents, _<cClan>("Поступления в казну клана"), {.isModal = true});
}

}  // namespace clan
