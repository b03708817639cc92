/*
 * Lays out the first tab from one server reply: portrait, army and clan above the doll on the
 * left, battle figures above the skills on the right, and the strips of gifts, awards and signs
 * below. The constructor runs the Add methods once; they place their parts at fixed coordinates
 * and read card_ or hero_, the hero's record inside it. Nothing is updated in place, since a new
 * reply makes a new tab. Clicks use the same stored reply and lead to cHeroData, the info panels
 * or the link router.
 */
#include "brindlefen/areas/info/cHeroCardTab.h"

#include "brindlefen/areas/hero/cDoll.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cSkills.h"
#include "brindlefen/areas/info/CardRules.h"
#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/areas/info/cItemStrip.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pLocalization/LevelPhrase.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"

using namespace info;

namespace {

constexpr double COLUMN = 300, RIGHT = COLUMN + 10, WIDTH = RIGHT + COLUMN;
// The parts depend on these edges. The clan strip, 30 high from 82, ends at 112 and leaves 10
// above the doll; the strips start at 122 + 350 + 5 = 477.
constexpr double CLAN_TOP = 82, DOLL_TOP = 122, SHEET_HEIGHT = 350, STRIPS_TOP = DOLL_TOP + SHEET_HEIGHT + 5;
constexpr double TEXT_LEFT = 66;
constexpr int ARMY_SLOTS = 7, HIDDEN_REGION = -2;

}  // namespace

cHeroCardTab::cHeroCardTab(cMain& main, const Value& card) : cControlBase(main), card_(card), hero_(card["h"]) {
  AddPortraitLine();
  AddClanStrip();
  AddDoll();
  AddBattleInfo();
  const auto skills =
      Add<cSkills>({.box = {.x = RIGHT, .y = DOLL_TOP, .width = COLUMN, .height = SHEET_HEIGHT}, .noCtrlKey = true});
  skills->StoreInfo({.heroParams = hero_, .specs = card["specs"], .skills = {{"s", card["s"]}}});
  skills->Make();

  // A gifts value of false drops all three strips, the awards and signs included. With them the
  // tab ends at 477 + 138 = 615; without them it is cut at 500, below the doll's end at 472.
  const bool hasStrips = card["gifts"] != false;
  if (hasStrips) AddStrips();
  ClipTo(WIDTH, hasStrips ? 615 : 500);
}

Ref<cControlBase> cHeroCardTab::AddFrame(const Rect& box) {
  const auto frame = Add<cControlBase>({.x = box.x, .y = box.y, .width = box.width, .height = box.height});
  frame->ClipToContent();
  frame->SetBorder(11);
  return frame;
}

void cHeroCardTab::AddPortraitLine() {
  const auto line = AddFrame({0, 0, COLUMN, 72});
  AddSignedPortrait(*line->Add<cControlBase>({.x = 4, .y = 4}), hero_["thport"], card_["signs"]);
  // The width keeps 36 free on the right for the battle button: 300 - 66 - 36 = 198.
  ui::Line(*line, {TEXT_LEFT, 1, COLUMN - TEXT_LEFT - 36, 20}, markup::Gold(hero_["hname"]), Align::Left, 14);

  const Markup about = LevelPhrase(NameOf("hero", hero_["thid"]), markup::Plain(hero_["level"])) + ". " +
                       _(this, "Сила") + " ~" + Markup::Escaped(Grouped(hero_["pvp_power"]));
  ui::Tooltip(main_, *ui::Line(*line, {TEXT_LEFT, 19, COLUMN - TEXT_LEFT, 16}, about, Align::Left),
              {.text = markup::Plain(hero_["pvp_power_data"]), .align = Align::Left});
  AddBattleButton(*line);
  AddArmy(*line);
}

void cHeroCardTab::AddBattleButton(cControlBase& line) {
  // A bid above 0 means that the hero is in a battle, which the button opens; otherwise it asks
  // the server to check the hero. The choice is as old as the reply and holds until the next one
  // makes a new tab.
  const auto button =
      hero_["bid"].Number() > 0
          ? ui::SkinButton(line, "gui/buttons/battle/join/", Weak([this] { cUtils::ViewBattle(main_, hero_["bid"]); }),
                           {}, _(this, "Герой в битве"))
          : ui::SkinButton(line, "gui/buttons/battle/view/",
                           Weak([this] { main_.Module<cHeroData>().CommandCheckHero(hero_["id"]); }), {},
                           _(this, "Проверить параметры героя"));
  // The button is set against the right edge only here, because its width is known once it is
  // made.
  button->MoveTo(COLUMN - button->Width() - 4, 4);
}

void cHeroCardTab::AddArmy(cControlBase& line) {
  cItemsControll::Items cells;
  for (int slot = 1; slot <= ARMY_SLOTS; ++slot) {
    // A slot without a stack still gets a cell, so that each stack keeps its place: with stacks in
    // slots 1 and 3, the second cell stays empty. Seven cells of 32 take 224 from the left edge at
    // 66, which fits the column's 300.
    const Value stack = card_["u"].Find("s", slot);
    cells.push_back(New<cCommonItem>(main_, {.p = {{"tid", stack["tid"]}, {"c", stack["c"]}},
                                             .box = {.width = 32, .height = 32, .border = 9},
                                             .position = cCommonItem::BOTTOM_RIGHT,
                                             .image = stack.Exists() ? UnitIconPath(stack["tid"]) : QString()}));
  }
  const auto show = [this](const Value& stack) {
    // An empty cell has no tid, so a click on it does nothing.
    if (!stack["tid"].Exists()) return;
    main_.GetData()->ShowUnitPanel(
        {{"unit", {{"id", stack["tid"]}}}, {"adds", hero_}, {"talismans", card_["talismans"]}});
  };
  line.Add<cItemsControll>(
      {.box = {.x = TEXT_LEFT, .y = 36}, .items = cells, .itemWidth = 32, .indent = 1, .OnClick = Weak(show)});
}

void cHeroCardTab::AddClanStrip() {
  const Rect box(0, 0, COLUMN, 30);
  // The box serves twice: moved down it places the frame, and unmoved it places the content, whose
  // coordinates start at the frame's own corner.
  const auto strip = AddFrame(box.Translated({0, CLAN_TOP}));
  // Without a clan the strip shows a dash, and the early return leaves it with no click to handle.
  if (!hero_["clan_name"].Truthy()) {
    ui::Line(*strip, box, _(this, "Клан") + ": -", Align::Center, 12);
    return;
  }
  // The whole strip asks for the clan, so its badge is no link of its own.
  Value badge = {{"prefix", _(this, "Клан")}, {"width", box.width}, {"height", box.height}, {"inert", true}};
  for (const char* key : {"clan_id", "clan_name", "clan_level", "crest"}) badge.Set(key, hero_[key]);
  strip->AddChild(main_.GetData()->MakeClanSprite(badge));
  // The handler sits on the strip, so its children must not take the press.
  strip->SetChildrenMouseEnabled(false);
  ui::HandCursor(main_, *strip);
  strip->On(Event::PRESS, Weak([this] { main_.Links().Open(link_kind::CLAN, {{"id", hero_["clan_id"]}}); }));
}

void cHeroCardTab::AddDoll() {
  Add<cDoll>({.box = {.y = DOLL_TOP, .width = COLUMN, .height = SHEET_HEIGHT}, .arts = card_["i"], .noActions = true});
  // The corner is where the next control goes. A client icon moves it on by its own width and 3,
  // so after a picture 20 wide the effects button starts at 15 + 20 + 3 = 38, and with no icon at
  // 15.
  Point corner(15, DOLL_TOP + 15);
  if (const Value client = card_["client"]; client.Exists()) {
    // The first match wins: a client with both m and a set counts as mobile, and one with neither
    // as the browser.
    const auto [picture, name] = client["m"] == "t" ? std::pair{"mobile", "Мобильное приложение"}
                                 : client["a"] == "t" ? std::pair{"pk_air", "Приложение для компьютера"}
                                                      : std::pair{"pk_old", "Клиент в браузере"};
    const auto icon = Add<cControlBase>({.x = corner.x, .y = corner.y});
    corner.x += ui::Image(*icon, QString("gui/ico/client_%1.png").arg(picture))->Width() + 3;
    ui::Tooltip(main_, *icon, {.text = _(this, name), .align = Align::Left});
  }
  if (!card_["e"].IsEmpty()) {
    ui::TextButton(*this, _(this, "Эффекты"), 54, Weak([this] { main_.GetData()->ShowHeroEffectsList(card_); }),
                   corner);
  }
}

Markup cHeroCardTab::VisitText() const {
  // A missing time reads as -1 and so counts as hidden, which leaves 0 to mean that the hero is
  // online.
  const double last = hero_["last"].Number(-1);
  if (last == -1) return _(this, "Скрыто");
  return last == 0 ? _(this, "Герой в онлайне")
                   : _(this, "Последний визит") + ": " + Markup::Escaped(cTimer::GetFullTime(last));
}

Markup cHeroCardTab::RegionText() const {
  // The order of the checks matters: a tactic hero shows the rating even when blocked, and a
  // blocked hero's region is not told.
  if (hero_["th"] == cHero::HERO_TYPE_TACTIC) {
    return markup::Colored(markup::GOLD, "Brindlefen Tactics") + " " +
           _(this, "Рейтинг: %0", {markup::Plain(hero_["trating"])});
  }
  if (hero_["status"] == cHero::HERO_STATUS_BLOCKED) return _(this, "Заблокирован");
  const Value region = hero_["r"];
  // A region above 0 is shown by name and -2 as hidden; other numbers, such as 0, read as the
  // capital.
  return _(this, "Регион") + ": " +
         (region.Number() > 0 ? NameOf("region", region) : _(this, region == HIDDEN_REGION ? "Скрыто" : "Столица"));
}

void cHeroCardTab::AddBattleInfo() {
  constexpr double CORNER_WIDTH = 62;
  // The height of 122 - 10 = 112 makes the panel end level with the clan strip on the left.
  const auto panel = AddFrame({RIGHT, 0, COLUMN, DOLL_TOP - 10});
  const auto addCorner = [&](const Markup& text, const char* tooltip, double y) {
    const auto line = ui::Line(*panel, {COLUMN - CORNER_WIDTH - 2, y, CORNER_WIDTH, 14}, text, Align::Right);
    ui::Tooltip(main_, *line, cTooltip::Options{.text = _(this, tooltip)});
  };
  ui::Line(*panel, {2, 1, COLUMN - CORNER_WIDTH, 14}, VisitText());
  ui::Line(*panel, {2, 15, COLUMN - CORNER_WIDTH, 14}, RegionText());
  // A hero whose birthday is not told, as a Tactics hero's, shows none rather than the first day of 1970.
  const double born = hero_["create"].Number();
  addCorner(born > 0 ? Markup::Escaped(cTimer::GetDate(born)) : Markup(), "Дата рождения", 1);
  // RegionText already gives a tactic hero's rating, so the corner leaves it out.
  if (hero_["th"] != cHero::HERO_TYPE_TACTIC) addCorner(markup::Plain(hero_["trating"]), "Рейтинг ПвП", 15);
  AddStatistics(*panel);
}

// Builds the table from the top down, with addRow moving the shared row on after each line: the
// headings at 30, the outcomes at 46, 62 and 78, the totals at 94. It ends at 110, just inside the
// panel's 112, so a further row would not fit.
void cHeroCardTab::AddStatistics(cControlBase& panel) {
  Rect row(6, 30, 4 * 72, 16);
  const auto addRow = [&](const MarkupList& cells, bool isShaded) {
    if (isShaded) panel.Draw().AddRect(row, Fill::Solid(0x000000, 0.3));
    for (std::size_t column = 0; column < cells.size(); ++column)
      ui::Line(panel, {row.x + 72 * column, row.y, 72, row.height}, cells[column]);
    row.y += row.height;
  };
  const auto addCounts = [&](const char* heading, double pvp, double hunts, bool isShaded = false) {
    addRow({_(this, heading), markup::Plain(pvp), markup::Plain(hunts), markup::Plain(pvp + hunts)}, isShaded);
  };

  addRow({_(this, "Статус"), _(this, "ПвП"), _(this, "Охота"), _(this, "Всего")}, true);
  double allPvp = 0, allHunts = 0;
  // The letter completes the keys, so w reads pvp_w and pve_w. The totals row needs the sums
  // gathered here and has to come after the loop: PvP counts of 10, 1 and 4 with hunts of 5, 0 and
  // 5 end as 15, 10 and 25.
  for (const auto& [heading, outcome] : {std::pair{"Победа", "w"}, {"Ничья", "d"}, {"Поражение", "l"}}) {
    const double pvp = hero_[QString("pvp_") + outcome].Number(), hunts = hero_[QString("pve_") + outcome].Number();
    addCounts(heading, pvp, hunts);
    allPvp += pvp;
    allHunts += hunts;
  }
  addCounts("Всего", allPvp, allHunts, true);
}

void cHeroCardTab::AddStrips() {
  // The strips fill the tab's width of 610 with gaps of 10: 0 to 215, 225 to 485 and 495 to 610.
  // Widening one means moving the others.
  const auto box = [](double x, double width) {
    return BoxOptions{.x = x, .y = STRIPS_TOP, .width = width, .height = 138};
  };
  Add<cItemStrip>(
      {.box = box(0, 215),
       .title = _(this, "Подарки"),
       .items = card_["p"],
       .inRow = 4,
       .tooltip = [](const Value& gift) { return markup::Plain(card::WrapGiftText(gift["text"].Text())); }});
  // The awards are grouped first, so a click hands OpenAward a group with its type and list, not a
  // single award.
  Add<cItemStrip>({.box = box(225, 260),
                   .title = _(this, "Награды"),
                   .items = card::MakeAwardsInfo(card_["a"]),
                   .inRow = 5,
                   .tooltip = &card::AwardTooltip,
                   .onClick = Weak([this](const Value& group) { OpenAward(group); })});
  Add<cItemStrip>(
      {.box = box(495, 115), .title = _(this, "Знаки"), .items = card_["si"], .inRow = 2, .showCount = true});
}

// Chooses by the group's type. An event leads nowhere, and both hero ratings open the ratings
// without a look at the list. A clan rating leads to clans by cid, and whatever type remains to
// tournament branches by tbid, so a new type ends up there unless it is handled earlier.
void cHeroCardTab::OpenAward(const Value& group) {
  const int type = group["type"].Int();
  if (type == card::AWARD_TYPE_EVENT) return;
  if (type == card::AWARD_TYPE_PVP_RATING || type == card::AWARD_TYPE_PVE_RATING)
    return main_.Links().Open(link_kind::RATINGS);

  const bool isOfClan = type == card::AWARD_TYPE_CLAN_RATING;
  std::vector<HeroMenuOptions::Element> rows;
  // The menu holds every award, those beyond the window's height scrolled beside its bar.
  for (const Value& award : group["list"]) {
    // The row copies the award and is bound to main_ rather than to this tab, so it does not
    // depend on the tab still being there when the menu is clicked.
    const auto open = [&main = main_, isOfClan, award] {
      isOfClan ? main.Links().Open(link_kind::CLAN, {{"id", award["cid"]}})
               : main.Links().Open(link_kind::TOURNAMENT_BRANCH, {{"id", award["tbid"]}});
    };
    const Markup date = Markup::Escaped(cTimer::GetDate(award["time"].Number()));
    rows.push_back({isOfClan ? date + " " + markup::Plain(award["cname"]) : date, true, main_.Weak(open)});
  }
  // A single award opens its link at once, with no menu.
  if (rows.size() == 1) return rows.front().Callback();
  ui::ShowMenu(main_, MakeInteractionList(main_, card::AwardTooltip(group), rows, 1, false));
}
