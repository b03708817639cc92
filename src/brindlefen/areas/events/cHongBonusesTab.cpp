/*
 * Builds the tab of the weekly contest from one set of parameters and turns clicks into cHong
 * commands. The constructor stacks an introduction, the donation area and, below it, the bonuses
 * and the leaders side by side, with a Make method filling each area. The hero's level and
 * fraction are read from cHero first, since they decide which buttons are enabled. A gift or a
 * bonus passes through a confirming dialog before its command is sent. The leaders' table is the
 * part that is redrawn later, so its area and top stay in fields for UpdateFractionBonusLeaders.
 */
#include "brindlefen/areas/events/cHongBonusesTab.h"

#include "brindlefen/areas/events/EventsUi.h"
#include "brindlefen/areas/events/cHong.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pControls/cCheckBoxGroup.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double MARGIN = 5, DONATION_HEIGHT = 145, AREA_WIDTH = 358, ROW_HEIGHT = 25;
// Fractions are numbered from 1, so FRACTIONS = 3 stands for the keys `f_1`, `f_2` and `f_3` of
// the week's sums.
constexpr int AREA_BORDER = 11, BONUS_BORDER = 9, FRACTIONS = 3;
// These go to CommandFractionBonusLeaders as the chosen period, so they are part of the request
// and not just positions in the row of check boxes.
constexpr int LEADERS_NOW = 1, LEADERS_LAST_WEEK = 2, LEADERS_ALL = 3;

Markup FractionName(const Value& fid) { return NameOf("fraction", fid); }

// What the bonus changes, the keys without a name left out.
Markup EffectText(const Value& changes) {
  // The entries of all changes end up in one flat list, whichever change they came from. An entry
  // with the key `abc` is looked up as `param::name::abc`; if the catalogue lacks that, the entry
  // is skipped before anything is added, so no stray comma appears.
  MarkupList parts;
  for (const Value& change : changes) {
    for (const Value::Entry& entry : change.Entries()) {
      const QString key = "param::name::" + entry.key;
      if (!HasCatalogueText(key)) continue;
      parts << __(key) + " " + markup::Signed(entry.value);
    }
  }
  return Joined(parts, ", ");
}

}  // namespace

cHongBonusesTab::cHongBonusesTab(cMain& main, const Value& params)
    : cControlBase(main, {.width = events::TAB_WIDTH, .height = events::TAB_HEIGHT}) {
  ClipTo(events::TAB_WIDTH, events::TAB_HEIGHT);
  // level_ and fid_ have to be set before MakeDonation and MakeBonuses run: both read them while
  // building their buttons and do not look again afterwards.
  const Value common = main_.Module<cHero>().GetHeroCommonInfo();
  level_ = common["level"].Int();
  fid_ = common["fid"];

  const auto intro = ui::Centered(
      *this, cTextF::TEXT_TYPE_MINI,
      _(this,
        "Здесь герой, достигший %0 уровня, в течение недели может пожертвовать немного золота на нужды своей "
        "фракции.<br>Герои той фракция, что окажется щедрее других, всю следующую неделю будут бесплатно получать "
        "фракционные бонусы.<br>Одновременно доступен только один из бонусов.",
        {markup::Plain(params["min_level"])}),
      0, events::TAB_WIDTH);
  const auto donation =
      events::Area(*this, {MARGIN, intro->Bottom() + 10, events::TAB_WIDTH - 2 * MARGIN, DONATION_HEIGHT}, AREA_BORDER);
  MakeDonation(*donation, params);
  const double top = donation->Bottom() + MARGIN;
  // The 15 is the gap of 10 under the introduction plus the MARGIN of 5 under the donation area.
  // With an introduction 60 high, the donation area spans 70 to 215, the lower areas start at 220,
  // and their height of TAB_HEIGHT - 220 ends them at the tab's bottom. A change to either gap has
  // to be made here too.
  const double height = events::TAB_HEIGHT - intro->Height() - 15 - DONATION_HEIGHT;
  MakeBonuses(*events::Area(*this, {MARGIN, top, AREA_WIDTH, height}, AREA_BORDER), params);
  // The second column starts at 5 + 358 + 5 = 368 and ends at 726.
  const auto leaders = events::Area(*this, {MARGIN + AREA_WIDTH + MARGIN, top, AREA_WIDTH, height}, AREA_BORDER);
  MakeLeaders(*leaders, params["i"]["leaders"]);
}

cHongBonusesTab::~cHongBonusesTab() = default;

void cHongBonusesTab::MakeDonation(cControlBase& area, const Value& params) {
  const double width = area.Width();
  const Value info = params["i"];
  MarkupList given;
  for (int fraction = 1; fraction <= FRACTIONS; ++fraction) {
    given << FractionName(fraction) + ": " +
                 Markup::Escaped(Grouped(info["current"]["f_" + QString::number(fraction)]));
  }
  const auto heading = ui::Centered(
      area, cTextF::TEXT_TYPE_TITLE,
      _(this, "На этой неделе фракциями уже пожертвовано золота:") + "<br><br>" + Joined(given, ", "), MARGIN, width);
  // The wording uses only %1, the sum. The hero's `nums` still has to stay first in the list, or
  // the sum would become %0.
  const auto own = ui::Centered(area, cTextF::TEXT_TYPE_SIMPLE,
                                _(this, "Ваш герой на этой неделе пожертвовал на сумму: %1",
                                  {markup::Plain(info["hero"]["nums"]), Markup::Escaped(Grouped(info["hero"]["c"]))}),
                                heading->Bottom() + 15, width);

  const auto row = area.Add<cControlBase>({.y = own->Bottom() + 10});
  const auto label = row->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                       .text = _(this, "Пожертвовать фракции %0:", {FractionName(fid_)}),
                                       .wordWrap = false});
  const auto amount = row->Add<cTextF>({.type = cTextF::TEXT_TYPE_INPUT,
                                        .text = "100",
                                        .x = label->Right() + MARGIN,
                                        .width = 70,
                                        .height = 22,
                                        .multiline = false,
                                        .holdFocus = true,
                                        .border = true});
  amount->SetAllowedCharacters("0123456789");
  // The handler holds the field weakly and checks it, so a click does not depend on the field
  // still being there. The text is read at the click, not when the button is made.
  const auto buy = row->Add<cButtonBuy>({.OnClick = Weak([this, field = WeakRef<cTextF>(amount)] {
                                           if (field) Donate(ParseNumber(field->Text()));
                                         })});
  buy->MoveTo(amount->Right() + MARGIN, 0);
  // The label can be centred only now, because the button sets the row's height. The row itself is
  // centred last, once its children have given it its full width.
  ui::CenterY(*label, buy->Height());
  // The lower bound is inclusive and the upper one is not. With `min_level` 5 and `max_pay` 3, a
  // hero of level 5 whose `nums` is 2 may give, and one whose `nums` is 3 may not.
  const bool mayDonate =
      level_ >= params["min_level"].Number() && info["hero"]["nums"].Number() < params["max_pay"].Number();
  mayDonate ? buy->SetButtonEnabled() : buy->SetButtonDisabled();
  ui::CenterX(*row, width);
}

void cHongBonusesTab::Donate(double amount) {
  // Written as a negation so that NaN, for which every comparison is false, is turned away
  // together with zero and negative amounts.
  if (!(amount > 0)) return;
  // The dialog's handler keeps its own copy of the amount, so what is sent is the sum shown in the
  // question, whatever the input field holds by then.
  cDialog::ShowDialog(main_, {.text = _(this, "Пожертвовать<br>Золото х%0<br>фракции %1?",
                                        {Markup::Escaped(cUtils::GetSeparatedText(amount)), FractionName(fid_)}),
                              .width = 300,
                              .height = 150,
                              .isModal = true,
                              .OnOk = Weak([this, amount] { main_.Module<cHong>().CommandFractionBonusPay(amount); })});
}

void cHongBonusesTab::MakeBonuses(cControlBase& area, const Value& params) {
  const double width = area.Width();
  // -1 stands for no winning fraction: the heading then shows a dash, and no hero's fraction
  // should match it in MakeFractionBonusVariant.
  const int fraction = params["i"]["fraction"].Int(-1);
  const auto heading = area.Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_TITLE,
       .text = _(this, "Бонусы для фракции %0:", {fraction == -1 ? Markup("-") : FractionName(fraction)}),
       .y = MARGIN,
       .size = 14,
       .wordWrap = false});
  ui::CenterX(*heading, width);
  // Every bonus, each made as it comes into sight; where they pass the area's edge, they scroll beside a bar, for which
  // they are narrower.
  const double top = heading->Bottom() + MARGIN, room = std::max(area.Height() - top, cScrollbar::ShortestHeight());
  // Shared because the view calls back for its items after this method has returned. The outer
  // lambda `column` may capture by reference, as it is called only within this method, but the
  // inner one must hold copies.
  const auto bonuses = std::make_shared<const std::vector<Value>>(params["i"]["bonuses"].Items());
  const auto column = [&](double panelWidth) {
    return area.AddChild(
        New<cLazyView>(main_, {.box = {.x = MARGIN, .y = top, .width = panelWidth},
                               .list = {.count = static_cast<int>(bonuses->size()),
                                        .gap = 2,
                                        .measured = Weak([this, bonuses, panelWidth, fraction](int index) {
                                          return Ref<DisplayObject>(
                                              MakeFractionBonusVariant(bonuses->at(index), panelWidth, fraction));
                                        })}}));
  };
  // The height of the column is known only once it is built for a given width, so the wide one is
  // tried first. If it is too tall it must be destroyed, since it is already a child of the area
  // and would stay beneath the narrower one.
  if (const auto whole = column(width - 10); whole->Height() <= room)
    return;
  else
    whole->Destroy();
  ui::Scroll(area, column(width - 10 - Thumb::SIZE), room);
}

// Each element is placed at the bottom of the one before it, so a name or effect that wraps pushes
// the rest down. The panel gets its height at the end, from the button's bottom.
Ref<cControlBase> cHongBonusesTab::MakeFractionBonusVariant(const Value& bonus, double width, int fraction) const {
  const auto panel = New<cControlBase>(main_, {.width = width, .border = BONUS_BORDER});
  const Markup name = NameOf("effect", bonus["teid"]);
  const Markup duration = Markup::Escaped(cTimer::NumberToDate(bonus["time"].Number()));
  const auto title = ui::Centered(*panel, cTextF::TEXT_TYPE_SIMPLE, name, MARGIN, width);
  title->SetTextColor(events::GOLD);
  const auto effect = panel->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                          .text = EffectText(bonus["e"]),
                                          .y = title->Bottom(),
                                          .width = width,
                                          .size = 10,
                                          .align = Align::Center});
  const auto terms = ui::Centered(*panel, cTextF::TEXT_TYPE_SIMPLE,
                                  _(this, "Доступен с %0 уровня. Действует: %1", {markup::Plain(bonus["l"]), duration}),
                                  effect->Bottom(), width);
  const Value type = bonus["teid"];
  // Name, duration and type are captured by value, since `bonus` is a reference and the click and
  // the confirmation come later.
  const auto take = events::SmallButton(*panel, _(this, "Получить бонус"), 120, Weak([this, name, duration, type] {
    cDialog::ShowDialog(main_,
                        {.text = _(this, "Получить<br>%0<br>на срок: %1", {name, duration}),
                         .width = 300,
                         .height = 150,
                         .isModal = true,
                         .OnOk = Weak([this, type] { main_.Module<cHong>().CommandFractionBonusGet(type.Number()); })});
  }));
  take->MoveTo(Round((width - take->Width()) / 2), terms->Bottom() + 10);
  // The fallback here is -2 while the missing winner is -1, so a hero without a fraction does not
  // match a week without a winner. Were both -1, the button would be enabled for that hero. A hero
  // of fraction 2 needs `fraction` to be 2 and a level of at least `l`.
  if (level_ < bonus["l"].Number() || fid_.Int(-2) != fraction) take->SetEnabled(false);
  panel->SetHeight(take->Bottom() + MARGIN);
  return panel;
}

void cHongBonusesTab::MakeLeaders(cControlBase& area, const Value& rows) {
  const double width = area.Width();
  const auto heading = area.Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE,
                                         .text = _(this, "Самые щедрые герои"),
                                         .y = MARGIN,
                                         .size = 14,
                                         .wordWrap = false});
  ui::CenterX(*heading, width);
  const auto makeGroup = [&](bool isFixedSize) {
    const auto made =
        area.Add<cCheckBoxGroup>({.box = {.y = heading->Bottom()},
                                  .checkBoxParams = {.fixedSize = isFixedSize},
                                  .labels = {_(this, "Сейчас"), _(this, "На прошлой неделе"), _(this, "Всего")},
                                  .values = {LEADERS_NOW, LEADERS_LAST_WEEK, LEADERS_ALL},
                                  .checked = LEADERS_NOW,
                                  .Callback = Weak([this] {
                                    // leadersGroup_ is empty until the final group is chosen
                                    // below, and again once the group is gone, so a call at either
                                    // time sends nothing.
                                    if (leadersGroup_)
                                      main_.Module<cHong>().CommandFractionBonusLeaders(leadersGroup_->GetValue());
                                  })});
    made->ShowGroup();
    return made;
  };
  auto group = makeGroup(false);
  // The larger labels of a mobile device may take the row past the area; then they keep their size of elsewhere.
  if (group->Width() > width) {
    group->Destroy();
    group = makeGroup(true);
  }
  // The fields are set before the update below, which returns at once without leadersArea_ and
  // places the table at leadersTop_.
  leadersGroup_ = group;
  ui::CenterX(*group, width);
  leadersArea_ = &area;
  leadersTop_ = group->Bottom() + MARGIN;
  UpdateFractionBonusLeaders(rows);
}

// Serves both the first rows, from MakeLeaders, and any later ones. The table and whatever scrolls
// it are put in one holder, so destroying the holder clears the old table and leaves the heading
// and the check boxes alone.
void cHongBonusesTab::UpdateFractionBonusLeaders(const Value& rows) {
  if (!leadersArea_) return;
  if (leaders_) leaders_->Destroy();
  const auto holder = leadersArea_->Add<cControlBase>({.x = MARGIN, .y = leadersTop_});
  leaders_ = holder;
  const auto grid =
      New<cGrid>(main_, {.titles = {_(this, "Место"), _(this, "Герой"), _(this, "Фракция"), _(this, "Сумма")},
                         .cell = {.height = ROW_HEIGHT},
                         .columnsWidth = {40, 130, 70, 85},
                         .style = 0,
                         .columnDisabledArray = {1, 0, 1, 1}});
  grid->ShowGrid();
  // `place` counts from 0, so the first row shows 1. The place is simply the position in `rows`:
  // nothing is sorted here, and the rows must come in order of rank.
  grid->SetLazyContent(rows, Weak([this](const Value& row, int place) -> cGrid::Row {
                         return {
                             ui::CellText(markup::Plain(place + 1)), events::HeroNameText(main_, row["hname"].Text()),
                             ui::CellText(FractionName(row["fid"])), ui::CellText(Markup::Escaped(Grouped(row["c"])))};
                       }));
  ui::Scroll(*holder, grid, leadersArea_->Height() - leadersTop_ - MARGIN);
}
