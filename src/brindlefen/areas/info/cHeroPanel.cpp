/*
 * Draws a hero from one input record in a column 200 wide. The constructor carries y downwards:
 * each section is given its top, and the constructor itself adds that section's height, so a
 * change to a section's size must be matched there. Sections without data, such as the suzerain,
 * the specialisation or the item lists, take no height, and the final y becomes the height of the
 * panel. The click handlers read input_ and params_ long after the layout is done.
 */
#include "brindlefen/areas/info/cHeroPanel.h"

#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/pControls/ItemCells.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pLocalization/LevelPhrase.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/LooseIndex.h"
#include "platform/base/Numbers.h"

using namespace info;

namespace {

constexpr double WIDTH = 200, BAR_WIDTH = 198, LINE_HEIGHT = 16, SLOT_SIZE = 32;
constexpr double BLOCK_LEFT = 24, BLOCK_WIDTH = 152, SPEC_HEIGHT = 56, LIST_HEIGHT = 130, TYPE_BAR_WIDTH = 138;
constexpr int ARMY_SLOTS = 7, SKILL_CELLS = 6, TOOLTIP_WIDTH = 300;

// -1 stands for a value that the player may not know.
Markup Known(const Value& value) { return value.Exists() && value != -1 ? markup::Plain(value) : Markup(); }

// Slots count from 1. The first three stand in the upper row at x 43, 83 and 123, the other four
// below at 23, 63, 103 and 143, so the rows are staggered by half a step.
Point SlotPlace(int slot) { return slot <= 3 ? Point(3 + 40 * slot, 0) : Point(23 + 40 * (slot - 4), 50); }

// The highest level of each skill, in the order of first appearance.
std::vector<Value> BestSkills(const Value& skills) {
  return BestOfEachKey(skills, "sid",
                       [](const Value& later, const Value& kept) { return later["l"].Number() > kept["l"].Number(); });
}

}  // namespace

// With no suzerain, specialisation or lists the height is 18 + 176 + 106 = 300; a suzerain adds
// 18, a specialisation 56 and each list 130.
cHeroPanel::cHeroPanel(cMain& main, const Value& input, bool withCloseButton)
    : cControlBase(main), input_(input), params_(input["params"]) {
  AddTopRow(withCloseButton);
  double y = LINE_HEIGHT + 2;
  if (const Value lord = input["suzerain"]; lord.Truthy()) {
    HeroBar(*this, {0, y, BAR_WIDTH, LINE_HEIGHT}, _(this, "Сюзерен"), {{"id", lord["id"]}, {"name", lord["name"]}});
    y += LINE_HEIGHT + 2;
  }
  AddPortrait(y);
  AddParameters(y);
  // The parameters reach down to y + 64, so the army begins 4 below them.
  AddArmy(y + 68);
  y += 176;
  if (!input["specs"].IsEmpty()) {
    AddSpecialisation(y);
    y += SPEC_HEIGHT;
  }
  AddSkills(y);
  y += 106;

  const auto addList = [&](const char* title, const Ref<cControlBase>& list) {
    AddChild(list, 5, ui::SectionBar(*this, _(this, title), y, BAR_WIDTH));
    y += LIST_HEIGHT;
  };
  if (!input["items"].IsEmpty()) addList("Известная амуниция", main.GetData()->MakeItemsSprite(input["items"], 190, 3));
  if (!input["drop"].IsEmpty()) addList("Дроп", main.GetData()->MakeDropSprite(input["drop"], 190, 3));
  SetWidth(WIDTH);
  SetHeight(y);
  ClipTo(WIDTH, y);
}

// Icons take room from both ends and the name gets what is left. With the close cross and the chat
// button, right goes from 199 to 182 to 165, and the name is 164 wide; a crest and a conditions
// button on the left bring it down to 128.
void cHeroPanel::AddTopRow(bool withCloseButton) {
  double left = 0, right = WIDTH - 1;
  if (input_["crest"].Truthy()) {
    AddCrest();
    left += 18;
  }
  if (input_["cond"]["hero"].Exists()) {
    ConditionsButton(*this, input_["cond"], {left, 0});
    left += 18;
  }
  if (withCloseButton) {
    ui::CloseCross(*this, ui::CloseHolder(*this), {right - 16, 0});
    right -= 17;
  }
  if (input_["id"].Number() > 0) {
    const auto address = [this] { main_.Module<cChat>().AddPrivateNickname(input_["name"].Text()); };
    ui::SkinButton(*this, "gui/buttons/chat/getname/", Weak(address), {right - 16, 0},
                   _(this, "Вставить имя героя в чат"));
    right -= 17;
  }
  const double width = right - left - 1;
  ui::TextBar(*this, {left, 0, width, LINE_HEIGHT}, markup::Gold(input_["name"]))->ElideWithin(width);
}

void cHeroPanel::AddCrest() {
  const auto crest = Add<cControlBase>({});
  // The holder exists before its picture, so the tooltip, the cursor and the click do not depend
  // on the picture's loading.
  LoadCrest(*crest, input_["crest"].Text(),
            Weak([crest](const Picture& picture) { crest->AddChild(New<Bitmap>(picture)); }));
  ui::Tooltip(main_, *crest,
              cTooltip::Options{.text = _(this, "Клан") + " \"" + markup::Plain(input_["clan_name"]) + "\""});
  ui::HandCursor(main_, *crest);
  crest->On(Event::PRESS, Weak([this] { main_.Links().Open(link_kind::CLAN, {{"id", input_["clan_id"]}}); }));
}

void cHeroPanel::AddPortrait(double y) {
  if (!input_["portret"].Exists()) return;
  const auto area = Add<cControlBase>({.y = y});
  AddSignedPortrait(*area, input_["portret"], input_["signs"]);
  if (input_["id"].Number() <= 0) return;
  ui::HandCursor(main_, *area);
  // The request carries the hero's name under "id"; the numeric id only decides whether the
  // portrait can be clicked.
  area->On(Event::RELEASE, Weak([this] { main_.Module<cHeroData>().CommandGetData({{"id", input_["name"]}}); }));
}

void cHeroPanel::AddParameters(double y) {
  // Stays empty unless both the type and the level are given, but the bar is drawn either way.
  Markup type;
  if (const Value level = input_["level"]; input_["type"].Exists() && level.Exists()) {
    type = NameOf("hero", input_["type"]);
    // A level is a number or its text; a list or a record is none, and the type stands alone as with 0.
    if (level != 0 && !level.IsList() && !level.IsRecord()) type = LevelPhrase(type, markup::Plain(level));
  }
  ui::TextBar(*this, {60, y, TYPE_BAR_WIDTH, LINE_HEIGHT}, type)->ElideWithin(TYPE_BAR_WIDTH);

  double x = 60;
  for (const auto& [key, file] : {std::pair{"attack", "att"}, {"defense", "def"}, {"sp", "sp"}, {"kn", "kn"}}) {
    ui::Image(*this, QString("gui/skills/32/%1.gif").arg(file), {x, y + 18});
    ui::TextBar(*this, {x, y + 50, SLOT_SIZE, 14}, Known(params_[key]), Align::Center, 8);
    x += 35;
  }
}

void cHeroPanel::AddArmy(double y) {
  for (const auto& [key, top] : {std::pair{"morale", y}, {"luck", y + 23}}) {
    const Rect box(1, top, 34, 22);
    ui::Bar(*this, box);
    // The value is part of the picture's file name, so it is held within -3 to 3: a morale of 5
    // shows picture 3.
    ui::Center(*ui::Image(*this, QString("gui/skills/%1/22/%2.gif").arg(key).arg(Clamp(params_[key].Int(), -3, 3))),
               box);
  }
  ui::Bar(*this, {163, y - 1, 34, 34});
  ui::Image(*this, "gui/skills/32/mana.gif", {164, y});
  const Value mana = params_["mpc"];
  // Only an existing value is turned into a whole number. A converted missing one would exist, and
  // Known() would print it instead of leaving the line blank.
  ui::Line(*this, {163, y + SLOT_SIZE, 34, 14}, Known(mana.Exists() ? Value(mana.Long()) : mana), Align::Center, 8);

  for (int number = 1; number <= ARMY_SLOTS; ++number) {
    const Point place = SlotPlace(number) + Point(0, y);
    const auto slot = ui::Bar(*this, {place.x, place.y, SLOT_SIZE, SLOT_SIZE});
    // Stacks are found by their slot number "s", not by their place in the list, so gaps are
    // allowed and an empty slot keeps its bare bar.
    const Value stack = input_["units"].Find("s", number);
    if (!stack.Exists()) continue;
    FillSlot(*slot, stack);
    ui::Line(*this, {place.x - 4, place.y + SLOT_SIZE, SLOT_SIZE + 8, 14}, markup::Plain(ShownCount(stack["c"])),
             Align::Center, 8);
  }
}

void cHeroPanel::FillSlot(cControlBase& slot, const Value& stack) {
  // The callback captures a bare reference to the slot, so it is made by the slot's own Weak and
  // not by the panel's.
  ui::LoadImage(slot, UnitIconPath(stack["tid"]), {}, slot.Weak([&slot] { slot.SetBorder(9); }));
  ui::StopPresses(slot);
  slot.On(Event::RELEASE, Weak([this, stack] {
            // The fields are set on a copy, so that a click does not write "id" and "count" into
            // the stack held by input_.
            const Value unit = stack.Copy();
            unit.Set("id", stack["tid"]);
            unit.Set("count", stack["c"]);
            main_.GetData()->ShowUnitPanel({{"unit", unit}, {"adds", params_}, {"talismans", input_["talismans"]}});
          }));
}

void cHeroPanel::AddSpecialisation(double y) {
  // front() needs at least one entry; the constructor calls this only when "specs" is not empty.
  const Value id = input_["specs"].Items().front()["sid"];
  const Markup caption = _(this, "Специализация") + ":", name = NameOf("spec", id);
  const auto block = Add<cControlBase>({.x = BLOCK_LEFT, .y = y, .width = BLOCK_WIDTH, .height = ui::ITEM_CELL_SIZE});
  block->Add<cCommonItem>({.box = {.width = ui::ITEM_CELL_SIZE, .height = ui::ITEM_CELL_SIZE},
                           .image = ServerFile("pics/specs/", id.Text(), ".png")});
  ui::Mini(*block, markup::Colored(markup::GOLD, caption) + "<br>" + name, {ui::ITEM_CELL_SIZE + 4, 4},
           BLOCK_WIDTH - ui::ITEM_CELL_SIZE);
  ui::Tooltip(
      main_, *block,
      {.text = caption + " " + name + "<br>" + TextOf("spec", id), .align = Align::Left, .width = TOOLTIP_WIDTH});
}

void cHeroPanel::AddSkills(double y) {
  auto skills = BestSkills(input_["skills"]);
  // Makes exactly six entries: eight skills lose the last two, while two skills are padded with
  // four empty values, whose cells show picture 0 and no tooltip.
  skills.resize(SKILL_CELLS);
  for (int index = 0; index < SKILL_CELLS; ++index) {
    const Value id = skills[index]["tid"];
    // Three cells to a row: index 4 lands in the second column of the second row.
    Add<cCommonItem>({.box = {.x = BLOCK_LEFT + index % 3 * (ui::ITEM_CELL_SIZE + 10),
                              .y = y + index / 3 * (ui::ITEM_CELL_SIZE + 5),
                              .width = ui::ITEM_CELL_SIZE,
                              .height = ui::ITEM_CELL_SIZE},
                      .image = ServerFile("pics/skills/", id.Text("0"), ".png"),
                      .tooltip = id.Exists() ? NameOf("skill", id) + "<br>" + TextOf("skill", id) : Markup(),
                      .tipAlign = Align::Left,
                      .tooltipWidth = TOOLTIP_WIDTH});
  }
}
