// The window in which the player makes a Tactics hero: a type, a portrait, a name and a behaviour.
#include <algorithm>

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/battlefield/cHeroUnit.h"
#include "brindlefen/areas/tactics/cTacticHero.h"
#include "brindlefen/areas/tactics/cTactics.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cScrollArea.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pLocalization/LevelPhrase.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"

namespace {

// The preview and the type column share the window's width: MODEL takes 0 to 450 and the column
// 470 to 620. Within the preview, RIGHT_X + RIGHT_WIDTH must come to MODEL, as 180 + 270 does.
constexpr double WIDTH = 620, HEIGHT = 480, COLUMN = 150, MODEL = 450, RIGHT_X = 180, RIGHT_WIDTH = 270;
// At a cell height of 64 and a gap of 5, two rows give the grid 2 * 69 - 5 = 133 pixels before it
// scrolls.
constexpr int PORTRAIT_ROWS_SHOWN = 2;

struct Behaviour {
  int code;
  const char* button;
  const char* tooltip;
  const char* name;
};
// Rows are found by position, as BEHAVIOURS[code - 1], with the codes 1 to 3 that
// tactics::CreateButtonOrder returns. Moving a row would put the wrong label on a button and in
// the confirmation.
constexpr Behaviour BEHAVIOURS[] = {
    {cTacticHero::HERO_TYPE_ATTACKER, "Создать атакующего", "Создать воина, ориентированного на атаку",
     "Атакующий воин"},
    {cTacticHero::HERO_TYPE_DEFENDER, "Создать защитника", "Создать воина, играющего от обороны", "Защищающийся воин"},
    {cTacticHero::HERO_TYPE_MAGE, "Создать мага", "Создать мага, использующего боевые заклинания", "Маг"}};

// Gives the types in rising "thid" order; the sort is stable, so equal ids keep the order in which
// they came. The list rows and the index of the preselected type both refer to this order.
std::vector<Value> SortedTypes(const Value& types) {
  std::vector<Value> sorted = types.Items();
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Value& a, const Value& b) { return a["thid"].Number() < b["thid"].Number(); });
  return sorted;
}

}  // namespace

// Takes the level from "l", the hero types from "h" and the portraits from "p". The column on the
// right picks a type, and each pick rebuilds the preview on the left through GetHeroModel.
void cTacticHero::ShowHeroCreator(const Value& params) {
  // Stored before any preview is built, because GetHeroModel reads level_ for the heading and the
  // parameters.
  level_ = params["l"].Number();
  if (heroListWindow_) heroListWindow_->Destroy();
  if (heroListCreateWindow_) heroListCreateWindow_->Destroy();

  const auto contents = New<cControlBase>(main_, {.width = WIDTH, .height = HEIGHT});
  const auto title = ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Создание тактического героя"), 0, WIDTH);
  const auto cancel =
      ui::CancelButton(*contents, Weak([this](Event&) { main_.Module<cUser>().CommandGetTacticHeroes(); }));
  // The button is moved once it exists, since its own width is needed to leave 10 pixels at the
  // right edge.
  cancel->MoveTo(WIDTH - 10 - cancel->Width(), 10);

  const std::vector<Value> types = SortedTypes(params["h"]);
  const auto prompt =
      ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, _(this, "Выберите тип героя"), title->Height() + 20, COLUMN);
  prompt->SetX(WIDTH - COLUMN);
  ListItems rows;
  for (const Value& type : types) {
    rows.push_back(
        {"<a href='event:" + EventLink::Target("hero", {{"hid", type["thid"]}}) + "'> " + NameOf("hero", type["thid"]),
         {{"id", type["thid"]}}});
  }
  // With no types this is still 0, which is no valid index then; hence the empty default for the
  // list and the check before the first show below.
  const int chosen = tactics::DefaultTypeIndex(Random::Shared().Next(), static_cast<int>(types.size()));
  const auto list =
      contents->Add<cScrollArea>({.box = {.x = WIDTH - COLUMN, .y = prompt->Bottom() + 5, .width = COLUMN},
                                  .items = rows,
                                  .lines = std::max<double>(std::ssize(types), cScrollArea::LEAST_LINES),
                                  .def = types.empty() ? std::optional<int>() : chosen});
  const Value portraits = params["p"];
  // Swaps the preview for that of another type. The portraits are captured by value because the
  // handlers outlive this call and its params. An absent type only removes the old preview, which
  // is what REMOVE_VALUE relies on.
  const auto show = [this, contents = contents.Get(), top = title->Bottom() + 10, portraits](const Value& type) {
    if (heroModel_) heroModel_->Destroy();
    if (!type.Exists()) return;
    heroModel_ = contents->AddChild(GetHeroModel(type, portraits), 0, top);
  };
  // A row carries only the type's id, so the full record is looked up again here. If no type
  // matches, the current preview stays.
  list->On(cScrollArea::CHOICE_VALUE, Weak([list = list.Get(), types, show](Event&) {
             const Value id = list->GetParams()["id"];
             for (const Value& type : types) {
               if (type["thid"] == id) return show(type);
             }
           }));
  list->On(cScrollArea::REMOVE_VALUE, Weak([show](Event&) { show({}); }));
  // The handlers are attached after the list was made with its default row, so the first preview
  // is drawn directly.
  if (!types.empty()) show(types[chosen]);

  contents->ClipTo(WIDTH, HEIGHT);
  const auto window = ui::Framed(contents, {30, 30}, {.shadow = true});
  heroListCreateWindow_ = window;
  ui::ShowCentered(main_, window);
}

// Builds the preview of one type: figure and description on the left, and on the right the
// parameters, troops, portraits and name, with the create buttons below. Each block on the right
// is placed from the bottom of the one before, so their order in the code is their order on
// screen.
Ref<cControlBase> cTacticHero::GetHeroModel(const Value& heroType, const Value& portraits) {
  const auto preview = New<cControlBase>(main_, {.width = MODEL, .height = MODEL});
  const auto figure = preview->AddChild(New<cModel>(main_, {.noShadow = true}));
  // The base point is read in the callback, once there is an image to have one. The move brings
  // that point to (80, 170) but never gives the figure a negative position: a base of (95, 150)
  // puts it at (0, 20). The figure is held weakly because choosing another type may destroy it
  // before the image arrives.
  figure->SetImage(cHeroUnit::GetModelPath(heroType["name"].Text()), Weak([figure = WeakRef(figure)] {
                     const Point base = figure->GetBasePoint();
                     figure->MoveTo(std::max(0.0, 80 - base.x), std::max(0.0, 170 - base.y));
                   }));
  ui::Centered(*preview, cTextF::TEXT_TYPE_MINI, TextOf("hero", heroType["thid"]), 180, 140)->SetX(5);

  const auto right = preview->Add<cControlBase>({.x = RIGHT_X, .width = RIGHT_WIDTH});
  const Markup typeName = NameOf("hero", heroType["thid"]);
  const auto heading = ui::Centered(*right, cTextF::TEXT_TYPE_TITLE,
                                    LevelPhrase(typeName, "[" + markup::Plain(level_) + "]"), 0, RIGHT_WIDTH);
  const auto strip = MakeSkills(heroType, level_);
  right->AddChild(strip, Round((RIGHT_WIDTH - strip->Width()) / 2), Round(heading->Bottom() + 10));

  const auto troopsTitle =
      ui::Centered(*right, cTextF::TEXT_TYPE_SIMPLE, _(this, "Доступные войска"), strip->Bottom() + 5, RIGHT_WIDTH);
  const auto troops = right->Add<cControlBase>({.y = Round(troopsTitle->Bottom() + 5)});
  for (const XmlNode& unit : main_.GetData()->GetUnitData({{"RID", heroType["rid"]}})) {
    const int level = unit["@LEVEL"].Int();
    // The grid has seven columns, one for each level, so other levels have no cell.
    if (level < 1 || level > 7) continue;
    // Sublevel 2 goes to the second row, anything else to the first. Level 3 with sublevel 2 gives
    // 2 + 7 = 9, that is column 2 and row 1, at x 72 and y 37.
    const int place = level - 1 + (unit["@SUBLEVEL"].Int() == 2 ? 7 : 0);
    const Value id = unit["@ID"].Text();
    const auto cell =
        troops->Add<cCommonItem>({.p = {{"id", id}, {"tid", id}},
                                  .box = {.x = (place % 7) * 36.0, .y = (place / 7) * 37.0, .width = 32, .height = 32},
                                  .image = ServerFile("pics/units/ico/tiny/", id.Text(), ".gif")});
    cell->On(
        Event::CLICK, Weak([this, id](Event& event) {
          const auto& data = main_.GetData();
          data->ShowSomeContentWindow(data->UnitInfoSprite({{"unit", {{"id", id}}}, {"button", true}}), event.stage);
        }));
  }
  // The full size of the grid without the gap after the last cell, 248 by 69, set whatever units
  // were found. A race with few units therefore keeps its columns in place and the portraits below
  // do not move up.
  troops->SetWidth(7 * 36 - 4);
  troops->SetHeight(2 * 37 - 5);
  troops->SetX(Round((RIGHT_WIDTH - troops->Width()) / 2));

  const auto portraitTitle =
      ui::Centered(*right, cTextF::TEXT_TYPE_SIMPLE, _(this, "Выберите портрет"), troops->Bottom() + 5, RIGHT_WIDTH);
  const Value ofType = Value::List();
  for (const Value& portrait : portraits) {
    if (portrait["thid"] == heroType["thid"]) ofType.Push(portrait);
  }
  // Every portrait, made as it comes into sight: the grid scrolls beyond two rows.
  const auto ofTypeList = std::make_shared<const std::vector<Value>>(ofType.Items());
  // The first portrait is selected from the start, so AskToCreate gets one even if the player
  // never clicks the grid.
  const auto grid = right->Add<cItemsControll>({.box = {.y = Round(portraitTitle->Bottom() + 5)},
                                                .itemWidth = 58,
                                                .itemHeight = 64,
                                                .indentY = 5,
                                                .inRow = 4,
                                                .selectable = true,
                                                .selectFirstItem = true});
  // The maker can run long after this method has returned, so it shares ownership of the filtered
  // list.
  grid->SetLazyItems({.count = static_cast<int>(ofTypeList->size())}, Weak([this, ofTypeList](int index) {
                       const Value& portrait = ofTypeList->at(index);
                       return New<cCommonItem>(
                           main_, {.p = {{"id", portrait["id"]}, {"tid", portrait["id"]}},
                                   .box = {.width = 58, .height = 64},
                                   .image = ServerFile("pics/units/heroes/p/", portrait["pic"].Text(), "_b.png")});
                     }));
  grid->SetX(Round((RIGHT_WIDTH - grid->Width()) / 2));
  // Beyond two rows the portraits scroll, so that the name and the buttons stay within the window.
  ui::ScrollIfHigher(*right, grid, PORTRAIT_ROWS_SHOWN * (64 + 5) - 5);

  const double nameY = Round(grid->Bottom() + 15);
  ui::Label(*right, _(this, "Имя героя"), {0, nameY});
  // The field is 180 wide and ends at the right edge of the column, or of the grid if that reaches
  // further.
  const auto name = ui::Input(*right, {std::max(grid->Right(), RIGHT_WIDTH) - 180, nameY, 180, 20});

  // nameY is measured within the right-hand block, while the buttons belong to the preview, hence
  // the added right->Y().
  const auto buttons = preview->Add<cControlBase>({.y = right->Y() + nameY + 30});
  double x = 0;
  // The buttons follow the type's growth values, so the behaviour that suits it best comes first.
  for (const int code : tactics::CreateButtonOrder(heroType["ap"].Number(), heroType["dp"].Number(),
                                                   heroType["sp"].Number(), heroType["kp"].Number())) {
    const Behaviour& behaviour = BEHAVIOURS[code - 1];
    // The name and the portrait are read at the click, so the handler keeps the controls and not
    // their present contents.
    const auto button =
        ui::TextButton(*buttons, _(this, behaviour.button), 120, Weak([this, heroType, code, name, grid](Event&) {
          AskToCreate(heroType, code, name->Text(), grid->GetCurrentItemData());
        }),
                       {x, 0});
    ui::Tooltip(main_, *button, {.text = _(this, behaviour.tooltip)});
    x += 130;
  }
  // x includes the gap after the last button: three buttons leave it at 390, the row is 380 wide
  // and starts at 35.
  buttons->SetX(Round((MODEL - (x - 10)) / 2));
  return preview;
}

// Checks the input, then asks for confirmation; the command goes out only from OnOk. The type
// serves the text alone: what is sent is the portrait's id, the name and the behaviour code.
void cTacticHero::AskToCreate(const Value& heroType, int behaviour, const QString& name, const Value& portrait) {
  if (name.isEmpty()) {
    ui::Notice(main_, _(this, "Введите имя героя"));
    return;
  }
  // A portrait is expected for every type; without one there is nothing to create.
  if (!portrait["id"].Exists()) return;
  // The dialog text is markup, so the typed name is escaped here, while the command gets it as
  // typed.
  const Markup text = _(this,
                        "Создать тактического героя?<br><br>Имя: %0<br>Тип героя: %1<br>Поведение: %2<br><br><font "
                        "size='-2'>Параметры героя Вы можете изменить в любой момент</font>",
                        {EscapeHtml(name), NameOf("hero", heroType["thid"]), _(this, BEHAVIOURS[behaviour - 1].name)});
  cDialog::ShowDialog(
      main_, {.text = text,
              .width = 350,
              .height = 190,
              .isModal = true,
              .OnOk = Weak([this, behaviour, name, id = portrait["id"]] {
                main_.Module<cTactics>().CommandCreateTacticHero({{"id", id}, {"name", name}, {"t", behaviour}});
              })});
}

// Makes the strip of four primary parameters as they stand at the given level. A click on a cell
// opens its description.
Ref<cControlBase> cTacticHero::MakeSkills(const Value& heroType, double level) const {
  // base and growth are the keys of the two numbers in the hero type's record. They are easily
  // confused: for magic power the base is under "s" and the growth under "sp", which is also the
  // cell's own id.
  struct Parameter {
    const char* key;
    const char* base;
    const char* growth;
    const char* picture;
    const char* name;
  };
  static constexpr Parameter PARAMETERS[] = {{"attack", "a", "ap", "att", "Атака"},
                                             {"defense", "d", "dp", "def", "Защита"},
                                             {"sp", "s", "sp", "sp", "Сила_магии"},
                                             {"kn", "k", "kp", "kn", "Знания"}};
  cItemsControll::Items cells;
  int column = 0;
  for (const Parameter& parameter : PARAMETERS) {
    const double value =
        tactics::ParameterAtLevel(heroType[parameter.base].Number(), heroType[parameter.growth].Number(), level);
    const QString picture = "gui/skills/42/" + QString(parameter.picture) + ".gif";
    // "tid" and "image" are repeated in the record because the click handler below builds the
    // description from them.
    cells.push_back(New<cCommonItem>(
        main_, {.p = {{"c", value},
                      {"id", parameter.key},
                      {"tid", parameter.name},
                      {"col", column++},
                      {"type", "param"},
                      {"image", picture}},
                .box = {.width = 42, .height = 42, .backgroundColor = 0x000001, .backgroundAlpha = 0.5, .border = 12},
                .title = __(QString("param::name::") + parameter.name),
                .showCount = true,
                .image = picture,
                .fromCache = true}));
  }
  return New<cItemsControll>(
      main_, {.items = cells,
              .itemWidth = 42,
              .indent = 25,
              .inRow = 4,
              .selectFirstItem = false,
              .OnClick = Weak([this](const Value& record, Event& event) {
                const auto& data = main_.GetData();
                data->ShowSomeContentWindow(
                    data->SkillInfoSprite({{"type", "param"}, {"tid", record["tid"]}, {"image", record["image"]}}),
                    event.stage);
              })});
}
