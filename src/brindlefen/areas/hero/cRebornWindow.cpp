/*
 * Lets the player change the hero's type: a list of the other types on the right, and on the left
 * a panel about the chosen one. Choosing a type runs ShowPanel, which replaces the old panel with
 * one built by GetHeroModel from the figure, skills, troops, portraits and prices. A payment
 * button reads the portrait selected at that moment, asks for confirmation and sends
 * CommandReborn. The panel is rebuilt from params_, which is therefore kept for the window's whole
 * life.
 */
#include "brindlefen/areas/hero/cRebornWindow.h"

#include <algorithm>
#include <cmath>

#include "brindlefen/areas/battlefield/cHeroUnit.h"
#include "brindlefen/areas/hero/ServiceRules.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cScrollArea.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pLocalization/LevelPhrase.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

// The panel gets what the list leaves, less 20 between them: 760 - 180 - 20 = 560.
constexpr double WIDTH = 760, HEIGHT = 560, LIST_WIDTH = 180, PANEL_WIDTH = WIDTH - LIST_WIDTH - 20, GAP = 10;
constexpr double FIGURE_WIDTH = 200, PANEL_TOP = 110;
constexpr int PORTRAIT_ROWS_SHOWN = 2;

// One primary parameter: what its cell needs (id, name key and picture), and the names of two
// fields in a type's record, the starting value and the growth that ParameterAtLevel takes.
struct Parameter {
  const char* id;
  const char* key;
  const char* picture;
  const char* base;
  const char* growth;
};
// The order here is the order of the cells. In the third row "sp" occurs twice with different
// roles, as the parameter's id and as the field of its growth.
constexpr Parameter PARAMETERS[] = {{"attack", "Атака", "gui/skills/42/att.gif", "a", "ap"},
                                    {"defense", "Защита", "gui/skills/42/def.gif", "d", "dp"},
                                    {"sp", "Сила_магии", "gui/skills/42/sp.gif", "s", "sp"},
                                    {"kn", "Знания", "gui/skills/42/kn.gif", "k", "kp"}};

}  // namespace

// Multiplies the type's coefficient by the base price and rounds up, so a fraction costs a whole
// unit: 1.25 * 50 = 62.5 becomes 63. A payment other than PAY_COINS is priced in gold.
double cRebornWindow::Price(const Value& type, const Value& prices, int payment) {
  return std::ceil(type["coeff"].Number() * prices[payment == PAY_COINS ? "money" : "gold"].Number());
}

cRebornWindow::cRebornWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true, .isModal = true}}),
      params_(params) {
  contents_ = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  const auto title = ui::CenteredInert(*contents_, cTextF::TEXT_TYPE_TITLE, _(this, "Изменение типа героя"), 0, WIDTH);
  ui::CancelButton(*contents_, Weak([this] { Destroy(); }), {WIDTH - ui::OK_BUTTON_WIDTH, 0});
  const auto about = ui::CenteredInert(
      *contents_, cTextF::TEXT_TYPE_MINI,
      _(this,
        "Здесь герой получает возможность изменить свой тип, потратив %0 или золото.<br>В результате герой получит "
        "новый замок, в котором будут уже возведены строения, аналогичные имеющимся сейчас.<br>Стартовые и те "
        "параметры, что получены при повышении уровня, будут приведены в соответствие новому типу.<br>Герой не должен "
        "состоять в клане или партии. У героя не должно быть надетых артефактов, армии, навыков, заклинаний, "
        "упакованных юнитов его расы в инвентаре или на складе и лотов на Рынке или Аукционе.<br>Стоимость изменения "
        "зависит от популярности выбранного типа героя.",
        {"<u><a href='event:purse'>" + _(this, "монеты") + "</a></u>"}),
      std::max(title->Bottom(), ui::BUTTON_HEIGHT), WIDTH);
  // The text holds a single link, so the handler opens the purse without looking at event.text.
  about->On(Event::LINK, Weak([this] { main_.Module<cHero>().OpenPurse(0); }));

  const double top = about->Bottom() + GAP;
  const double listX = WIDTH - LIST_WIDTH;
  ui::Label(*contents_, _(this, "Выберите тип героя"), {listX, top});
  // The hero's present type is left out of the list. The first type that remains is remembered, so
  // that its panel can be shown at once.
  const Value own = params["hero"]["thid"];
  ListItems lines;
  Value first;
  for (const Value& type : params["h"]) {
    if (type["thid"] == own) continue;
    if (!first.Exists()) first = type;
    // The whole record travels with the line, so the choice handler passes it to ShowPanel without
    // searching for it by id.
    lines.push_back({NameOf("hero", type["thid"]), {{"id", type["thid"]}, {"type", type}}});
  }
  const auto list = contents_->Add<cScrollArea>({.box = {.x = listX, .y = top + 20, .width = LIST_WIDTH - 20},
                                                 .items = lines,
                                                 .lines = std::max(cScrollArea::LEAST_LINES, params["h"].Size()),
                                                 .def = 0});
  list->On(cScrollArea::CHOICE_VALUE, Weak([this, list = list.Get()] { ShowPanel(list->GetParams()["type"]); }));
  // When the choice is dropped the panel goes too, and with it the payment buttons, which belong
  // to a chosen type.
  list->On(cScrollArea::REMOVE_VALUE, Weak([this] {
             if (panel_) panel_->Destroy();
           }));
  // The first panel is built by hand here. If the hero's own type was the only one sent, there is
  // nothing to choose and no panel is made.
  if (first.Exists()) ShowPanel(first);
  contents_->ClipTo(WIDTH, HEIGHT);
  ClipTo(WIDTH + 30, HEIGHT + 30);
  SetContents(contents_);
}

// The old panel is destroyed before its successor is built, so two never overlap. The panel's top
// is fixed at 110 and doesn't follow the height of the introduction, so a longer text there needs
// a larger PANEL_TOP.
void cRebornWindow::ShowPanel(const Value& type) {
  if (panel_) panel_->Destroy();
  panel_ = GetHeroModel(type);
  contents_->AddChild(panel_, 0, PANEL_TOP);
}

// Builds the panel in two columns: the figure with its description in the left 200, and the rest
// from x = 210 in the remaining 350. In the right column the vertical places are chained from one
// heading to the next, with fixed steps (80 after the parameters' heading, 84 after the troops')
// that leave room for the cells between them.
Ref<cControlBase> cRebornWindow::GetHeroModel(const Value& type) {
  const double level = params_["hero"]["level"].Number(1);
  const auto panel = New<cControlBase>(main_, {.width = PANEL_WIDTH});
  const auto stage = panel->Add<cControlBase>({.width = FIGURE_WIDTH, .height = 185});
  const auto figure = New<cHeroUnit>(main_, {.type = type["name"], .noShadow = true});
  // The figure joins the stage in the callback of SetImage. The callback holds a reference to the
  // figure, which has no parent until then.
  figure->SetImage(cHeroUnit::GetModelPath(type["name"].Text()),
                   stage->Weak([&stage = *stage, figure] { stage.AddChild(figure, FIGURE_WIDTH / 2, 180); }));
  ui::CenteredInert(*panel, cTextF::TEXT_TYPE_MINI, TextOf("hero", type["thid"]), 330, FIGURE_WIDTH);

  const double x = FIGURE_WIDTH + GAP, width = PANEL_WIDTH - x;
  // CenteredInert centres the text within a box that starts at the left edge, so this heading and
  // the ones below are then shifted by x into the right column.
  const auto heading =
      ui::CenteredInert(*panel, cTextF::TEXT_TYPE_TITLE,
                        LevelPhrase(NameOf("hero", type["thid"]), "[" + markup::Plain(level) + "]"), 0, width);
  heading->SetX(x);
  const auto approx = ui::CenteredInert(*panel, cTextF::TEXT_TYPE_SIMPLE, _(this, "Приблизительные параметры"),
                                        heading->Bottom(), width);
  approx->SetX(x);
  panel->AddChild(MakeSkills(type, level), x + 20, approx->Bottom() + 18);
  const auto troops =
      ui::CenteredInert(*panel, cTextF::TEXT_TYPE_SIMPLE, _(this, "Доступные войска"), approx->Bottom() + 80, width);
  troops->SetX(x);
  // Seven cells of 32 with gaps of 5 count as 7 * 37 = 259, so the grid is indented by half of 350
  // - 259, rounded to a whole pixel.
  panel->AddChild(MakeUnits(type), x + Round((width - 7 * 37) / 2), troops->Bottom() + 4);

  const auto choose = ui::CenteredInert(*panel, cTextF::TEXT_TYPE_SIMPLE, _(this, "Выберите новый портрет"),
                                        troops->Bottom() + 84, width);
  choose->SetX(x);
  const Value ofType = Value::List();
  // Portraits arrive for several types together; the ones that belong to the chosen type are
  // picked out.
  for (const Value& portrait : params_["p"]) {
    if (portrait["thid"] == type["thid"]) ofType.Push(portrait);
  }
  // Every portrait, made as it comes into sight: the grid scrolls beyond two rows.
  const auto ofTypeList = std::make_shared<const std::vector<Value>>(ofType.Items());
  // Four cells of 58 + 5 take 252 of the 350, which gives an indent of 49. With no portraits there
  // is nothing to select.
  portraits_ = panel->Add<cItemsControll>({.box = {.x = x + Round((width - 4 * 63) / 2), .y = choose->Bottom() + 4},
                                           .itemWidth = 58,
                                           .itemHeight = 64,
                                           .indentY = 5,
                                           .inRow = 4,
                                           .selectable = !ofTypeList->empty()});
  // Cells are made after this method has returned, so the maker shares ownership of the records
  // instead of pointing to a local.
  portraits_->SetLazyItems(
      {.count = static_cast<int>(ofTypeList->size())}, Weak([this, ofTypeList](int index) {
        const Value& portrait = ofTypeList->at(index);
        return New<cCommonItem>(main_, {.p = {{"id", portrait["id"]}, {"tid", portrait["id"]}},
                                        .box = {.width = 58, .height = 64},
                                        .image = ServerFile("pics/units/heroes/p/", portrait["pic"].Text(), "_b.png")});
      }));
  // Beyond two rows the portraits scroll, so that the price and the buttons stay within the window.
  ui::ScrollIfHigher(*panel, portraits_, PORTRAIT_ROWS_SHOWN * (64 + 5) - 5);

  const Value prices = params_["prices"];
  // The amounts are worked out once and used for both the price line and the confirmation, so the
  // two can't disagree.
  const double coins = Price(type, prices, PAY_COINS), gold = Price(type, prices, PAY_GOLD);
  const auto price = ui::CenteredInert(
      *panel, cTextF::TEXT_TYPE_SIMPLE,
      _(this, "Стоимость изменения:<br>%0 монет или %1 золота",
        {Markup::Escaped(cUtils::GetSeparatedText(coins)), Markup::Escaped(cUtils::GetSeparatedText(gold))}),
      portraits_->Bottom() + GAP, width);
  price->SetX(x);
  // Makes the click handler for one way of paying. The portrait is read at the click and not when
  // the panel is built, so the latest selection counts; without a selection the click does
  // nothing.
  const auto ask = [this, type](int payment, double amount) {
    return Weak([this, type, payment, amount] {
      const Value portrait = portraits_ ? portraits_->GetCurrentItemData() : Value();
      if (!portrait.Exists()) return;
      const Markup paid = (payment == PAY_COINS ? _(this, "Монеты") : _(this, "Золото")) + " x" +
                          Markup::Escaped(cUtils::GetSeparatedText(amount));
      // The command carries the portrait's id and the way of paying, but not the type or the
      // amount, which appear in the question alone.
      ui::Confirm(main_, _(this, "Изменить тип героя на %0,<br>потратив %1?", {NameOf("hero", type["thid"]), paid}),
                  Weak([this, id = portrait["id"], payment] { main_.Module<cHero>().CommandReborn(id, payment); }));
    });
  };
  // With two rows of portraits and a price of two lines the buttons close up to the price, so as to stay whole within
  // the window.
  const double y = std::min(price->Bottom() + GAP, HEIGHT - PANEL_TOP - ui::BUTTON_HEIGHT);
  // The two buttons of 120 stand around the middle of the right column with 10 between them: the
  // middle is 210 + 175 = 385, so they start at 260 and 390.
  const auto byCoins =
      ui::TextButton(*panel, _(this, "Изменить за монеты"), 120, ask(PAY_COINS, coins), {x + width / 2 - 125, y});
  byCoins->SetTooltip(_(this, "Изменить тип героя, потратив монеты"));
  const auto byGold =
      ui::TextButton(*panel, _(this, "Изменить за золото"), 120, ask(PAY_GOLD, gold), {x + width / 2 + 5, y});
  byGold->SetTooltip(_(this, "Изменить тип героя, потратив золото"));
  return panel;
}

// Lays the parameters out in a row of cells, 42 wide and 25 apart, with the value the type would
// have at the hero's level shown in the corner.
Ref<cControlBase> cRebornWindow::MakeSkills(const Value& type, double level) {
  const auto row = New<cControlBase>(main_);
  double x = 0;
  int column = 0;
  for (const Parameter& parameter : PARAMETERS) {
    const double value = hero::ParameterAtLevel(type[parameter.base].Number(), type[parameter.growth].Number(), level);
    const Value record = {{"c", value},      {"id", parameter.id}, {"tid", parameter.key},
                          {"col", column++}, {"type", "param"},    {"image", parameter.picture}};
    const auto title = ui::CenteredInert(*row, cTextF::TEXT_TYPE_MINI, NameOf("param", parameter.key), 0, 66);
    // The label is 66 wide over a cell of 42, so starting it 12 to the left puts both centres on
    // the same point: -12 + 33 = 21.
    title->SetX(x - 12);
    const auto cell =
        row->Add<cCommonItem>({.p = record,
                               .box = {.x = x, .y = 16, .width = 42, .height = 42, .borderColor = 0x5A5044},
                               .showCount = true,
                               .position = cCommonItem::BOTTOM_RIGHT,
                               .image = parameter.picture,
                               .fromCache = true});
    // The handler takes its own copy of the record, which is local to this pass of the loop.
    cell->On(Event::CLICK, Weak([this, record] {
               ui::ShowInfoWindow(main_, main_.GetData()->SkillInfoSprite({{"type", "param"}, {"tid", record["tid"]}}));
             }));
    x += 42 + 25;
  }
  return row;
}

// Collects the units whose RID matches the type's rid, has UnitsByPlace order them, and makes a
// row of small icons.
Ref<cControlBase> cRebornWindow::MakeUnits(const Value& type) {
  std::vector<Value> units;
  // The XML attributes are copied into plain records because UnitsByPlace works on a list of
  // Values.
  for (const XmlNode& unit : main_.GetData()->GetUnitData({{"RID", type["rid"]}}))
    units.push_back(
        {{"ID", unit.Attribute("ID")}, {"LEVEL", unit.Attribute("LEVEL")}, {"SUBLEVEL", unit.Attribute("SUBLEVEL")}});
  cItemsControll::Items cells;
  for (const Value& unit : hero::UnitsByPlace(units)) {
    cells.push_back(New<cCommonItem>(main_, {.p = {{"tid", unit["ID"]}},
                                             .box = {.width = 32, .height = 32},
                                             .image = ServerFile("pics/units/ico/tiny/", unit["ID"].Text(), ".gif")}));
  }
  // One handler serves both the plain and the Ctrl click. It finds the unit through the "tid" that
  // the cells above were given.
  const auto showInfo = Weak([this](const Value& record) {
    main_.GetData()->ShowSomeContentWindow(
        main_.GetData()->UnitInfoSprite({{"unit", {{"id", record["tid"]}}}, {"button", true}}));
  });
  return New<cItemsControll>(main_, {.items = cells,
                                     .itemWidth = 32,
                                     .itemHeight = 32,
                                     .indentY = 5,
                                     .inRow = 7,
                                     .OnClick = showInfo,
                                     .ctrlClick = showInfo});
}
