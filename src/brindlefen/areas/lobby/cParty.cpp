/*
 * Shows the members of the hero's party in a draggable panel and passes them to the map. The
 * toolbar's button, the reload button and a timer ask for the party, and the server's answer ends
 * in ActionShowPartyList, which takes the old panel down and builds a new one from the data. Place
 * and visibility live in the stored options, which outlast the panel, so the old panel has to
 * store them before the new one reads them. The panel, its list and its title bar are held by weak
 * references, since the display tree owns them.
 */
#include "brindlefen/areas/lobby/cParty.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/lobby/PartyRules.h"
#include "brindlefen/areas/map/cMap.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/display/Bitmap.h"

namespace {

constexpr auto BRANCH = "partyWindow";
constexpr double ROW_HEIGHT = 20, ROW_GAP = 2, LIST_TOP = 3, LIST_BOTTOM = 6, NAME_WIDTH = 120;

// Both kinds of battle share one icon, and a status that matches none of the three named here
// falls through to the city.
QString StatusIcon(const Value& status) {
  if (status == cHero::HERO_STATUS_ON_MAP) return "map";
  if (status == cHero::HERO_STATUS_IN_BATTLE || status == cHero::HERO_STATUS_IN_MAP_BATTLE) return "battle";
  return "city";
}

}  // namespace

cParty::cParty(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  OnLeave(LeavePhase::Screens, {Leaving::SessionLost, Leaving::GameScreens, Leaving::EnterGame},
          Weak([this] { Destroy(); }));
  // Losing the party closes the panel, while a single member leaving changes only what the map
  // knows.
  cHero& hero = main.Module<cHero>();
  hero.AddAction("party_info", Weak([this](const Value& params) { ActionShowPartyList(params); }));
  hero.partyMemberLeft.Listen(Weak([this](const Value& heroId) { KickHero(heroId); }));
  hero.inPartyChanged.Listen(Weak([this](bool inParty) {
    if (!inParty) Destroy();
  }));
  main.Module<cMenu>().OnPress(cMenu::MENU_BUTTON_PARTY, Weak([this] { TogglePanel(); }));
}

// The toolbar's button shows the panel, asking the server for the party, or puts it away; the next time it opens as
// the player left it.
void cParty::TogglePanel() {
  cHero& hero = main_.Module<cHero>();
  const bool wasShown = hero.IsPartyShown();
  // The wish is stored before the request goes out, because the panel is built only when the
  // answer comes and reads the wish then. From a hidden panel this stores true, and
  // ActionShowPartyList later finds that true and shows the panel.
  cGameOptions::SetOptions("partyWindow", {{"containerVisible", !wasShown}});
  wasShown ? Destroy(false) : hero.CommandPartyInfo();
}

// Handles the news that a member has left and sends nothing to the server; CommandPartyKick is the
// request. The member's row stays in the list until the next `party_info` rebuilds it.
void cParty::KickHero(const Value& id) { main_.Module<cMap>().DropPartyMember(id); }

// The answer comes from the map, which is given only the members in `onOwnMap`, so it does not
// stand for the whole list in the panel.
bool cParty::IsHeroInParty(const Value& id) const { return main_.Module<cMap>().IsInParty(id); }

// A panel that exists but is hidden, or that hangs outside the dialog sprite, counts as not
// visible.
bool cParty::GetPartyWindowVisible() const {
  return panel_ && panel_->Parent() == main_.GetDialogSprite() && panel_->IsVisible();
}

void cParty::ActionShowPartyList(const Value& params) {
  const Value stored = cGameOptions::GetOption(BRANCH);
  // The stored visibility is handed through so that the old panel does not overwrite it with its
  // own. If a hidden panel is there when the button stores true, a plain Destroy() would put false
  // back and the new panel would stay hidden.
  Destroy(stored.Exists() ? std::optional<bool>(stored["containerVisible"].Truthy()) : std::nullopt);
  // Set after Destroy, whose TearDown resets the owner to 0, and before the title bar and the rows
  // are made, since both compare the owner with the hero.
  owner_ = params["owner"];
  auto& hero = main_.Module<cHero>();
  heroId_ = hero.GetHeroId();

  const party::Order order = party::OrderMembers(params["h"], heroId_);
  main_.Module<cMap>().SetPartyMembers({order.onOwnMap.begin(), order.onOwnMap.end()});

  const auto panel =
      New<cControlBase>(main_, {.shadow = true, .isDraggable = true, .OnStopDrag = Weak([this] { StorePlace(true); })});
  panel_ = panel;
  const auto title = panel->AddChild(MakeTitleBar());
  titleBar_ = title;
  // Read again after Destroy, which may just have stored the place of the old panel.
  const Value options = cGameOptions::GetOption(BRANCH);
  if (options.Exists()) {
    panel->MoveTo(options["coordX"].Number(), options["coordY"].Number());
  } else {
    panel->MoveTo((cMain::WINDOW_WIDTH - WIDTH) / 2, (cMain::WINDOW_HEIGHT - title->Height()) / 2);
  }

  const auto list = panel->Add<cControlBase>({.width = WIDTH, .border = 14});
  list->SetStoneBackground();
  // Every member, within the room on the screen below the title bar or above it, whichever has more, where the list
  // then opens: the rows beyond it scroll beside a bar, each made as it comes into sight.
  const double room = std::max(cMain::WINDOW_HEIGHT - panel->Y() - TITLE_HEIGHT, panel->Y());
  // Rows are made while the player scrolls, long after `params` and `order` are gone, so the row
  // maker shares ownership of the members.
  const auto members = std::make_shared<const std::vector<party::Member>>(order.members);
  const auto rows = ui::EveryEntry(*list, static_cast<int>(members->size()), {0, LIST_TOP},
                                   {.pitch = ROW_HEIGHT + ROW_GAP, .length = room - LIST_TOP - LIST_BOTTOM},
                                   Weak([this, members](int index) {
                                     const party::Member& member = members->at(index);
                                     return Ref<DisplayObject>(MakeMemberRow(member.row, member.distance));
                                   }));
  // An empty party has no last row to measure from, so the height is that of the margins less one
  // gap: 3 - 2 + 6 = 7.
  list->SetHeight(members->empty() ? LIST_TOP - ROW_GAP + LIST_BOTTOM : rows->Bottom() + LIST_BOTTOM);
  list_ = list;

  main_.GetDialogSprite()->AddChild(panel);
  // Covers a panel that leaves the stage by some way other than Destroy; without it the timer
  // would go on polling.
  panel->On(Event::REMOVED_FROM_STAGE, Weak([this] { TearDown(); }));

  refresh_ = cTimer::addFunction(
      {.interval = REFRESH_INTERVAL, .func = Weak([this] { main_.Module<cHero>().PollPartyInfo(); })});

  // `visible` is the state of the list and `containerVisible` that of the whole panel, so a
  // collapsed list stays collapsed when the panel is shown again. With nothing stored yet, both
  // are shown.
  if (options.Exists() && !options["visible"].Truthy()) {
    list->SetVisible(false);
  } else {
    PlaceList();
  }
  panel->SetVisible(!options.Exists() || options["containerVisible"].Truthy());
  // Has to follow both AddChild and SetVisible, because GetPartyWindowVisible looks at the parent
  // and at the visibility.
  hero.SetPartyShown(GetPartyWindowVisible());
}

Ref<cControlBase> cParty::MakeTitleBar() {
  const auto bar = New<cControlBase>(main_, {.width = WIDTH, .height = TITLE_HEIGHT, .border = 14});
  bar->SetStoneBackground();
  const auto title = bar->Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE, .text = _(this, "Партия"), .wordWrap = false});
  ui::Center(*title, {0, 0, WIDTH, TITLE_HEIGHT});
  auto& hero = main_.Module<cHero>();
  const auto refresh = ui::SkinButton(*bar, "gui/buttons/reload/", Weak([&hero] { hero.CommandPartyInfo(); }), {6, 0},
                                      _(this, "Обновить"));
  const bool isLeader = owner_ == heroId_;
  const auto leave = ui::SkinButton(*bar, "gui/buttons/close/16/", Weak([this] { Leave(); }), {refresh->Right() + 4, 0},
                                    isLeader ? _(this, "Распустить партию") : _(this, "Покинуть партию"));
  const auto collapse =
      ui::SkinButton(*bar, "gui/buttons/updown/16/", Weak([this] { SetContentVisible(); }), {}, _(this, "Свернуть"));
  // Set from the right edge once the button exists, since its width is known only then.
  collapse->SetX(WIDTH - 8 - collapse->Width());
  for (const auto& button : {refresh, leave, collapse}) ui::CenterY(*button, TITLE_HEIGHT);
  return bar;
}

Ref<cControlBase> cParty::MakeMemberRow(const Value& row, int distance) {
  const auto line = New<cControlBase>(main_, {.width = WIDTH, .height = ROW_HEIGHT});
  const bool isOnline = row["online"] == 1;
  const Color color = isOnline ? 0xFFFFFF : 0xAAAAAA;
  // A member in battle has a button, which a press on the panel does not take for the start of a drag.
  const QString iconPath = "gui/hero/status/16/" + StatusIcon(row["status"]) + ".png";
  const Ref<DisplayObject> icon =
      row["bid"].Number() > 0
          ? Ref<DisplayObject>(ui::SkinButton(*line, iconPath, Weak([this, bid = row["bid"], fs = row["fs"].Truthy()] {
              cUtils::ViewBattle(main_, bid, fs);
            }),
                                              {6, 2}))
          : Ref<DisplayObject>(ui::Image(*line, iconPath, {6, 2}));
  if (!isOnline) icon->SetFilters({ui::GREYSCALE});
  const auto name = line->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                       .text = markup::Link("event:hero", markup::Plain(row["hname"])),
                                       .x = 26,
                                       .color = color,
                                       .wordWrap = false});
  name->SetTextColor(color);
  ui::EndAtRoom(*name, NAME_WIDTH);
  ui::CenterY(*name, ROW_HEIGHT);
  name->On(Event::LINK, Weak([this, hname = row["hname"]] { main_.GetData()->ShowHeroInteractionMenu(hname.Text()); }));
  ui::Tooltip(main_, *name, {.text = NameOf("hero", row["thid"]) + " [ " + markup::Plain(row["level"]) + " ]"});
  // A negative distance means that there is none to show, while 0 is shown as a number.
  if (distance >= 0) {
    const auto cells = line->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                          .text = markup::Colored(color, markup::Plain(distance)),
                                          .x = 26 + NAME_WIDTH + 4,
                                          .wordWrap = false});
    ui::CenterY(*cells, ROW_HEIGHT);
  }
  // Only the party's owner gets the button, and not on the owner's own row.
  if (owner_ == heroId_ && !(row["hid"] == heroId_)) {
    ui::SkinButton(*line, "gui/buttons/close/16/", Weak([this, hid = row["hid"]] {
      cDialog::ShowDialog(main_, {.text = _(this, "Выгнать героя из партии?"), .height = 120, .OnOk = Weak([this, hid] {
                                                                                                CommandPartyKick(hid);
                                                                                              })});
    }),
                   {WIDTH - 22, 2}, _(this, "Выгнать героя"));
  }
  return line;
}

// The list hangs below the title bar, or above it where it would pass the bottom of the game window.
void cParty::PlaceList() {
  if (!panel_ || !list_ || !titleBar_) return;
  list_->SetVisible(true);
  // In a window 600 high, a panel at y 400 with a list of 200 would end at 632, so the list goes
  // to -200 and covers 200 to 400 on the screen.
  if (panel_->Y() + TITLE_HEIGHT + list_->Height() > cMain::WINDOW_HEIGHT) {
    list_->MoveTo(0, -list_->Height());
  } else {
    list_->MoveTo(0, TITLE_HEIGHT);
  }
}

void cParty::SetContentVisible() {
  if (!list_) return;
  // Nothing is stored here; the new state is written by the next StorePlace, after a drag or when
  // the panel is destroyed.
  list_->IsVisible() ? list_->SetVisible(false) : PlaceList();
}

void cParty::StorePlace(bool containerVisible) const {
  if (!panel_) return;
  cGameOptions::SetOptions(BRANCH, {{"coordX", panel_->X()},
                                    {"coordY", panel_->Y()},
                                    {"visible", list_ && list_->IsVisible()},
                                    {"containerVisible", containerVisible}});
}

void cParty::Leave() {
  // Fixed when the question is asked. A refresh may rebuild the panel while the dialog is open,
  // and the command still has to match the text the player agreed to.
  const bool isLeader = owner_ == heroId_;
  cDialog::ShowDialog(main_, {.text = isLeader ? _(this, "Распустить партию?") : _(this, "Покинуть партию?"),
                              .height = 120,
                              .OnOk = Weak([this, isLeader] {
                                isLeader ? CommandPartyDismiss() : CommandPartyExit();
                                Destroy();
                              })});
}

void cParty::Destroy(std::optional<bool> containerVisible) {
  // Runs before the check, so that the timer and the map are dealt with even when there is no
  // panel.
  TearDown();
  if (!panel_ || panel_->Parent() != main_.GetDialogSprite()) return;
  // The place is read from the panel, so it is stored before the panel is destroyed.
  StorePlace(containerVisible.value_or(panel_->IsVisible()));
  panel_->Destroy();
  panel_ = {};
}

void cParty::TearDown() {
  // Dropping the entry ends the polling. Destroy may lead here twice, directly and through the
  // removal from the stage, and the second pass sets the same values again.
  refresh_ = {};
  main_.Module<cHero>().SetPartyShown(false);
  // A hero without a party, whatever the id says (none, or closed), leaves no member passable on the map.
  if (main_.Module<cHero>().GetHeroPartyId() <= 0) main_.Module<cMap>().SetPartyMembers({});
  owner_ = 0;
}

void cParty::CommandPartyDismiss() {
  main_.Module<cHero>().SendCommand(COMMAND_PARTY_DISMISS, {{"pid", main_.Module<cHero>().GetHeroPartyId()}});
}

void cParty::CommandPartyExit() {
  main_.Module<cHero>().SendCommand(COMMAND_PARTY_EXIT, {{"pid", main_.Module<cHero>().GetHeroPartyId()}});
}

void cParty::CommandPartyKick(const Value& heroId) {
  main_.Module<cHero>().SendCommand(COMMAND_PARTY_KICK,
                                    {{"pid", main_.Module<cHero>().GetHeroPartyId()}, {"hid", heroId}});
}
