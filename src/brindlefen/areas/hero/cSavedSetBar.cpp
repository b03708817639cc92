/*
 * Lays out one bar of buttons for the kind of set chosen in the options: from the right, one to
 * clear, ten to save, ten to load, and a hint. The kind is an index into a table of words, option
 * keys and cHero commands, so the three kinds share all the code. A click asks first and then
 * sends the command with the number of the set. Names do not go along with it: they are kept in
 * cGameOptions by hero and set, and are read again whenever a tooltip or question is made, so a
 * rename needs no redraw.
 */
#include "brindlefen/areas/hero/cSavedSetBar.h"

#include "brindlefen/areas/hero/HeroWidgets.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/cWindow.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/base/Html.h"

namespace {

constexpr double BILD_HEIGHT = 30, BUTTON_SIZE = 24, PITCH = BUTTON_SIZE + 3, GAP = 10;
// (30 - 24) / 2 = 3 pixels above and below each button.
constexpr double BUTTON_Y = (BILD_HEIGHT - BUTTON_SIZE) / 2;
constexpr int SET_COUNT = 10, MAX_NAME_LENGTH = 64;
constexpr auto BRANCH = "userDescriptions";

// What differs between the kinds. The commands are pointers to members, called on the cHero
// module.
struct SetKind {
  // The key under which the names of this kind are stored; names saved under another key would no
  // longer be found.
  const char* descriptionsType;
  // The word as it follows "Снять все"; tip has the case that follows "набор", so the two cannot
  // share one string.
  const char* del;
  const char* tip;
  void (cHeroCommands::*OnDel)();
  void (cHeroCommands::*OnSave)(int);
  void (cHeroCommands::*OnLoad)(int);
};

// By cSavedSetBar::Kind.
constexpr std::array<SetKind, 3> KINDS{{
    {"inventoryBuilds", "артефакты", "артефактов", &cHero::CommandUnDress, &cHero::CommandSaveDress,
     &cHero::CommandLoadDress},
    {"skillBuilds", "навыки", "навыков", &cHero::CommandClearSkills, &cHero::CommandSaveSkills,
     &cHero::CommandLoadSkills},
    {"spellBuilds", "заклинания", "заклинаний", &cHero::CommandRemoveSpells, &cHero::CommandSaveMagic,
     &cHero::CommandLoadMagic},
}};

// The stored keys count sets from 0 although all callers count from 1: set 1 of hero 57 is "57_0".
// Names already saved depend on this.
QString SetKey(cMain& main, int set) { return QString("%1_%2").arg(main.Module<cHero>().GetHeroId()).arg(set - 1LL); }

// The names of all heroes and sets of one kind are a single value, so it is copied, changed at one
// key and written back whole. Writing just the new name would lose the others.
void StoreSetName(cMain& main, cSavedSetBar::Kind kind, int set, const QString& name) {
  const char* type = KINDS.at(kind).descriptionsType;
  Value names = cGameOptions::GetOption(BRANCH, type).Copy();
  names.Set(SetKey(main, set), name);
  cGameOptions::SetOptions(BRANCH, {{type, names}});
}

}  // namespace

cSavedSetBar::cSavedSetBar(cMain& main, const Options& options)
    : cControlBase(main, {.y = options.y, .width = options.width, .height = BILD_HEIGHT}), kind_(options.kind) {
  // Worked out from the right edge. For a width of 740 the clear button is at 716, the saves run
  // from 444 and end at 711, and the loads run from 164 and end at 431.
  const double clearX = options.width - BUTTON_SIZE;
  AddClearButton({clearX, BUTTON_Y});
  const double savesX = clearX - 5 - (SET_COUNT - 1) * PITCH - BUTTON_SIZE;
  const double loadsX = savesX - GAP - SET_COUNT * PITCH;
  for (int set = 1; set <= SET_COUNT; ++set) {
    AddSetButton(set, true, loadsX + (set - 1) * PITCH);
    AddSetButton(set, false, savesX + (set - 1) * PITCH);
  }
  const auto hint = Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_MINI, .text = _(this, "Ctrl+Клик - описание"), .wordWrap = false, .fixedSize = true});
  // The hint is placed by its measured width, so that it ends 10 pixels before the first load
  // button in any language.
  hint->SetX(std::floor(loadsX - GAP - hint->Width()));
  ui::CenterY(*hint, BILD_HEIGHT);
}

// The kind is checked by at(), which throws when it is out of range. Describe takes an empty
// result to mean that the set has no name.
QString cSavedSetBar::GetSetName(cMain& main, Kind kind, int set) {
  return cGameOptions::GetOption(BRANCH, KINDS.at(kind).descriptionsType)[SetKey(main, set)].Text();
}

void cSavedSetBar::AddClearButton(Point at) {
  const Markup text = _(this, "Снять все") + " " + _(this, KINDS.at(kind_).del);
  const auto ask = Weak([this, text] {
    ui::Confirm(main_, text + "?", Keep([this] { (main_.Module<cHero>().*KINDS.at(kind_).OnDel)(); }), 120);
  });
  ui::SkinButton(*this, "gui/buttons/logs/clear/*.gif", ask, at, text);
}

// Makes a load button or a save button; both take the same set number, counted from 1, and differ
// in command, arrow and rename.
void cSavedSetBar::AddSetButton(int set, bool loads, double x) {
  const auto command = loads ? KINDS.at(kind_).OnLoad : KINDS.at(kind_).OnSave;
  const auto ask = Weak([=, this] {
    // Describe runs at the click, not when the button is made, so the question shows the latest
    // name.
    ui::Confirm(main_, Describe(set, loads), Keep([=, this] { (main_.Module<cHero>().*command)(set); }), 140);
  });
  Callback<Event&> rename;
  // Only the load buttons can rename; for a save button the callback stays empty.
  if (loads) rename = Weak([this, set] { ShowSaveBildNameDialog(set); });
  const auto button = Add<cButton>({.box = {.x = x, .y = BUTTON_Y, .width = BUTTON_SIZE, .height = BUTTON_SIZE},
                                    .skin = "gui/buttons/empty/24/",
                                    .OnClick = ask,
                                    .OnCtrlClick = rename});
  // The text ignores the mouse so that the button under it gets the clicks. The two digits of set
  // 10 are set smaller to fit the 24 pixels.
  const auto label = button->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                          .text = markup::Plain(set) + (loads ? " &#x25B2;" : " &#x25BC;"),
                                          .size = set < 10 ? 10 : 8,
                                          .color = cTextF::GOLD,
                                          .wordWrap = false,
                                          .fixedSize = true,
                                          .mouseEnabled = false});
  ui::Center(*label, {0, 0, BUTTON_SIZE, BUTTON_SIZE});
  ui::Tooltip(main_, *button, Weak([=, this] { return Describe(set, loads); }));
}

// The name is what the player typed, so it is escaped before it joins the markup. A named set
// gives two lines, the name and then the action with "#3"; an unnamed one gives the action alone.
Markup cSavedSetBar::Describe(int set, bool loads) const {
  const Markup name = EscapeHtml(GetSetName(main_, kind_, set));
  return (name.isEmpty() ? name : name + "\n") + _(this, loads ? "Применить набор" : "Сохранить как набор") + " " +
         _(this, KINDS.at(kind_).tip) + " #" + markup::Plain(set);
}

void cSavedSetBar::ShowSaveBildNameDialog(int set) {
  constexpr double WIDTH = 400, HEIGHT = 140;
  const auto pane = New<cControlBase>(main_, {.width = WIDTH, .height = HEIGHT});
  const Markup title = _(this, "Название набора") + " " + _(this, KINDS.at(kind_).tip) + " #" + markup::Plain(set);
  ui::Title(*pane, title, {0, 5}, WIDTH);
  const auto field = pane->Add<cTextF>({.type = cTextF::TEXT_TYPE_INPUT, .x = 5, .y = 35, .width = 390, .height = 60});
  field->SetMaxLength(MAX_NAME_LENGTH);
  field->SetText(GetSetName(main_, kind_, set));
  pane->ClipToContent();

  // The window is 30 larger than its pane each way, and the same 30 enters the sum that centres
  // it.
  const auto window = New<cWindow>(main_, {.contents = pane,
                                           .flags = cWindow::FLAG_NEED_CENTER,
                                           .box = {.x = (cMain::WINDOW_WIDTH - WIDTH - 30) / 2,
                                                   .y = (cMain::WINDOW_HEIGHT - HEIGHT - 30) / 2 + cMain::TOP_HEIGHT,
                                                   .width = WIDTH + 30,
                                                   .height = HEIGHT + 30,
                                                   .shadow = true,
                                                   .isModal = true,
                                                   .isDraggable = true}});
  // The callback holds a bare reference to the window, so it is tied to the window itself and not
  // to this bar.
  const Callback<> close = window->Weak([&window = *window] { window.Destroy(); });
  // Reads the field before closing, since the field goes with the window. An emptied field is
  // stored as an empty name, which shows as no name.
  const auto save = Keep([this, set, field, close] {
    StoreSetName(main_, kind_, set, field->Text());
    close();
  });
  hero::ButtonRow(*pane, field->Bottom() + 10, WIDTH, nullptr, save, close);
  main_.GetDialogSprite()->AddChild(window);
  // Comes last, when the window with the field has joined the dialog layer.
  field->TakeFocus();
}
