/*
 * Shows the grail window with its three halls and passes on what they ask for. The city delivers
 * the `grail` action to ActionEnterGrail, which builds the window through GetGrail when none is
 * open and otherwise refills the halls through UpdateTabs. In both cases MakeTab turns a payload
 * into a hall's panel. A click on a tab only sends a request, and the command methods hand their
 * data to cCity. The window and the tab panel are held weakly, so after closing the next action
 * builds new ones.
 */
#include "brindlefen/areas/crafting/cGrail.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/crafting/CraftingCells.h"
#include "brindlefen/areas/crafting/cAlchemyHall.h"
#include "brindlefen/areas/crafting/cJewelHall.h"
#include "brindlefen/areas/crafting/cNamesHall.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cTabPanel.h"

namespace {

constexpr double WIDTH = 750, HEIGHT = 610, TABS_WIDTH = 720, TABS_HEIGHT = 510;

// The order of HALLS has to match the GRAIL_TAB_ID constants, because one number serves as the
// tab's position, the `t` of a payload and the case in MakeTab.
struct Hall {
  const char* name;
  const char* page;
};

// By hall id.
constexpr Hall HALLS[] = {
    {"Зал Алхимии", "city/grail/alchemy"},
    {"Зал Имён", "city/grail/named"},
    {"Ювелирный Зал", "city/grail/jewel"},
};

bool IsHall(int id) { return id >= 0 && id < std::ssize(HALLS); }

// The entry at a hall's position holds its payload, unless it names another hall: then the entry that names this
// hall does, so that a list of one hall's payload builds no other hall from it.
Value PayloadOf(const Value& tabs, int hall) {
  // With entries {t: 1, p: A} and {t: 0, p: B}, hall 0 meets an entry that names hall 1, so it
  // searches and gets B; hall 1 gets A the same way; hall 2 finds nothing and its panel is built
  // without a payload.
  const Value entry = tabs[hall];
  if (!entry["t"].Exists() || entry["t"] == hall) return entry["p"];
  return tabs.Find("t", hall)["p"];
}

}  // namespace

cGrail::cGrail(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  main_.Module<cCity>().AddAction("grail", Weak([this](const Value& params) { ActionEnterGrail(params); }));
}

cGrail::~cGrail() = default;

void cGrail::ActionEnterGrail(const Value& params) {
  if (window_) return UpdateTabs(params["tabs"]);
  window_ = GetGrail(params["tabs"]);
}

Ref<Container> cGrail::GetGrail(const Value& tabs_data) {
  const auto window = New<cControlBase>(
      main_, {.width = WIDTH, .height = HEIGHT, .border = cBorder::TYPE_3, .shadow = true, .isModal = true});
  window->ClipTo(WIDTH, HEIGHT);
  window->SetStoneBackground();
  const auto title = crafting::Heading(*window, _(this, "Грааль"), 12, WIDTH);
  const auto tabs =
      window->Add<cTabPanel>({.box = {.y = title->Bottom() + 8, .width = TABS_WIDTH, .height = TABS_HEIGHT},
                              .button_width = 150,
                              .button_border = 6,
                              .body_border = 5});
  ui::CenterX(*tabs, WIDTH);
  for (int id = 0; id < std::ssize(HALLS); ++id) {
    tabs->AddTab({.name = _(this, HALLS[id].name), .callBack = Weak([this, id] { ClickHall(id); })});
    // Here id is the position of the tab just added, which holds only while the tabs are added in
    // the order of HALLS.
    tabs->SetTabContent(id, MakeTab(id, PayloadOf(tabs_data, id)));
  }
  tabs->ShowTab(GRAIL_TAB_ID_ALCHEMY);
  tabs_ = tabs;
  // The handler holds no Ref to the window: the button is inside it, and such a Ref would make the
  // window keep itself alive.
  ui::CancelButton(*window, window->Weak([&panel = *window] { panel.Destroy(); }), {WIDTH - 54 - 12, 12});
  ui::ShowCentered(main_, window);
  return window;
}

void cGrail::UpdateTabs(const Value& tabs) {
  const auto panel = tabs_.Lock();
  if (!panel) return;
  for (const Value& entry : tabs) {
    // An entry without a usable t gives -1 and is skipped, so neither the panel nor HALLS is
    // indexed out of range.
    const int id = entry["t"].Int(-1);
    if (!IsHall(id)) continue;
    panel->SetTabContent(id, MakeTab(id, entry["p"]));
    // The page is counted when a hall's data arrives in an open window, not at the click, and not
    // when GetGrail first builds the halls.
    main_.TrackPageGoogle(HALLS[id].page);
  }
}

// The hall's present contents stay until an answer replaces them.
void cGrail::ClickHall(int id) { CommandGetGrailTab({{"t", id}}); }

Ref<cControlBase> cGrail::MakeTab(int tabId, const Value& params) {
  switch (tabId) {
    case GRAIL_TAB_ID_ALCHEMY:
      return MakeAlchemyInfo(params);
    case GRAIL_TAB_ID_NAMED:
      return MakeNamedInfo(params);
    case GRAIL_TAB_ID_JEWELRY:
      return MakeJewelInfo(params);
    default:
      return New<cControlBase>(main_);
  }
}

Ref<cControlBase> cGrail::MakeAlchemyInfo(const Value& params) { return New<cAlchemyHall>(main_, params); }
Ref<cControlBase> cGrail::MakeNamedInfo(const Value& params) { return New<cNamesHall>(main_, params); }
Ref<cControlBase> cGrail::MakeJewelInfo(const Value& params) { return New<cJewelHall>(main_, params); }

void cGrail::CommandAlchemyAdd(const Value& data) { main_.Module<cCity>().SendCommand(COMMAND_ALCHEMY_ADD, data); }

void cGrail::CommandAlchemyChange(const Value& data) {
  main_.Module<cCity>().SendCommand(COMMAND_ALCHEMY_CHANGE, data);
}

void cGrail::CommandGetGrailTab(const Value& data) { main_.Module<cCity>().SendCommand(COMMAND_GET_GRAIL_TAB, data); }

// This and CommandJewelryInlay are called from the confirmation windows of cJewelHall, which build
// the data.
void cGrail::CommandJewelryCraft(const Value& data) { main_.Module<cCity>().SendCommand(COMMAND_JEWELRY_CRAFT, data); }

void cGrail::CommandJewelryInlay(const Value& data) { main_.Module<cCity>().SendCommand(COMMAND_JEWELRY_INLAY, data); }

void cGrail::CommandNamedSetName(const Value& data) { main_.Module<cCity>().SendCommand(COMMAND_NAMED_SET_NAME, data); }
