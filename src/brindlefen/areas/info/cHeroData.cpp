/*
 * Carries commands and replies between the server and the hero cards, and opens the info panels
 * that links ask for. A command goes out without its card; the reply comes back as an action and
 * finds the card in cards_ by hero id. Only the data reply opens a card, while those for the other
 * tabs fill one that is already open. The map's references are weak, so it never keeps a closed
 * card alive.
 */
#include "brindlefen/areas/info/cHeroData.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/areas/info/cAchievements.h"
#include "brindlefen/areas/info/cBattleList.h"
#include "brindlefen/areas/info/cHeroCard.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {
// Goes out with the request as the page size. The list leaves out rows that its height cannot hold
// whole, so a larger page may lose its last battles unless the list is made taller too.
constexpr int BATTLES_PER_PAGE = 17;
}

cHeroData::cHeroData(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  // Destroy only empties the map of cards; it closes no window.
  OnLeave(LeavePhase::Screens, {Leaving::GameScreens}, Weak([this] { Destroy(); }));
  RegisterInfoLinks();
}

void cHeroData::RegisterInfoLinks() {
  LinkRouter& links = main_.Links();
  links.Register(link_kind::OBJECT, Weak([this](const Value& link) {
                   main_.GetData()->MakeObjectInfoWindow({{"tid", link["id"]}});
                 }));
  links.Register(link_kind::ITEM, Weak([this](const Value& link) {
                   Value item = {{"tid", link["id"]}};
                   // A link without d opens the item by its type alone; dmax is passed on only
                   // together with d.
                   if (link["d"].Exists()) item.Set("art", {{"d", link["d"]}, {"dmax", link["dmax"]}});
                   main_.GetData()->ShowItemInfo(item);
                 }));
  // Unlike its neighbours, this link shows nothing by itself: it asks the server, and
  // ActionItemInfo opens the panel when the reply comes.
  links.Register(link_kind::ITEM_INSTANCE, Weak([this](const Value& link) {
                   CommandItemInfo({{"id", link["id"]}, {"tid", link["tid"]}});
                 }));
  links.Register(link_kind::UNIT, Weak([this](const Value& link) {
                   Value unit = {{"unit", {{"id", link["id"]}}}};
                   if (link["button"].Truthy()) unit.Set("button", true);
                   main_.GetData()->ShowUnitPanel(unit);
                 }));
}

Ref<cBattlePages> cHeroData::MakeBattleList(const cBattlePages::Options& options) {
  return New<cBattleList>(main_, options);
}

void cHeroData::EnumerateActions() {
  // A reply for a card that has been closed is dropped.
  const auto toCard = [this](void (cHeroCard::*fill)(const Value&)) {
    return Weak([this, fill](const Value& params) {
      if (const auto card = FindCard(params["id"])) (*card.*fill)(params);
    });
  };
  // This reply cannot go through toCard, because it has to open a card where none is found, and
  // its hero id lies under h.
  AddAction("data", &cHeroData::ActionHeroDataWindow);
  AddAction("medals", toCard(&cHeroCard::ShowMedals));
  AddAction("history", toCard(&cHeroCard::ShowHistory));
  AddAction("blist", toCard(&cHeroCard::ShowBattles));
  AddAction("ilogs", toCard(&cHeroCard::ShowLogs));
  AddAction("item", &cHeroData::ActionItemInfo);
}

bool cHeroData::HandleError(int code, const Value& details) {
  cModuleBase::HandleError(code, details);
  return false;  // the error table's text is shown whatever the code
}

void cHeroData::CommandGetBattles(const Value& data) {
  // Callers count pages from 1 and the request from 0, so page 3 goes out as 2.
  SendCommand("GetBattles", {{"m", data["month"]},
                             {"y", data["year"]},
                             {"id", data["id"]},
                             {"p", data["p"].Number() - 1},
                             {"pvp", data["pvp"].Int()},
                             {"c", BATTLES_PER_PAGE}});
}

Ref<cHeroCard> cHeroData::FindCard(const Value& heroId) const {
  // An entry can outlive its card, so even a found one may lock to null, and callers have to test
  // the result.
  const auto found = cards_.find(heroId.Text());
  return found != cards_.end() ? found->second.Lock() : nullptr;
}

void cHeroData::ActionHeroDataWindow(const Value& params) {
  const Value id = params["h"]["id"];
  // An open card gets a new first tab and comes to the front, while its other tabs keep their
  // content. The lookup uses the reply's id, so a search by name finds the open card too.
  if (const auto card = FindCard(id)) {
    card->ShowHero(params);
    card->Raise();
    return;
  }
  main_.TrackPageGoogle("hero/info");
  // The difference is the server's time less the local one, in seconds with the local time rounded
  // up: a t of 1000 against a clock at 995.2 gives 1000 - 996 = 4.
  if (params["t"].Exists()) cUtils::SetDifferenceServerTime(params["t"].Number() - std::ceil(Clock::UnixMs() / 1000.0));

  const auto card = New<cHeroCard>(main_, params);
  // Entries of closed cards are dropped here, or the map would grow with each new hero viewed.
  std::erase_if(cards_, [](const auto& entry) { return !entry.second; });
  cards_[id.Text()] = card;
  ui::CenterX(*card, cMain::WINDOW_WIDTH);
  card->SetY(cMain::TOP_HEIGHT + 15);
  // The card needs this parent to live on, as cards_ holds it weakly and the local Ref ends with
  // the method.
  main_.GetDialogSprite()->AddChild(card);
}

void cHeroData::ActionItemInfo(const Value& params) {
  const Value item = params["item"];
  // The additions go into a copy, so the item placed under art stays as the server sent it.
  Value input = item.Copy();
  input.Set("liveTime", item["time"]);
  input.Set("art", item);
  main_.GetData()->ShowItemInfo(input);
}

Ref<cControlBase> cHeroData::MakeAchievements(const Value& params, double width, double height) {
  return New<cAchievements>(main_, params, Point(width, height));
}

void cHeroData::CommandCheckHero(const Value& heroId) {
  main_.Module<cHero>().SendCommand(COMMAND_CHECK_HERO, {{"hid", heroId}});
}

void cHeroData::CommandGetGifts(const Value& recipient) {
  main_.Module<cHero>().SendCommand(COMMAND_GET_GIFTS, {{"n", recipient}});
}

void cHeroData::CommandGetItemOwners(const Value& id) {
  main_.Module<cHero>().SendCommand(COMMAND_GET_ITEM_OWNERS, {{"id", id}});
}

// The invites name the hero by name under h, whereas CommandCheckHero sends an id under hid.
void cHeroData::CommandMentoringInvite(const Value& heroName) {
  main_.Module<cHero>().SendCommand(COMMAND_MENTORING_INVITE, {{"h", heroName}});
}

void cHeroData::CommandPartyInvite(const Value& heroName) {
  main_.Module<cHero>().SendCommand(COMMAND_PARTY_INVITE, {{"h", heroName}});
}

void cHeroData::CommandViewBattle(const Value& id) {
  main_.Module<cHero>().SendCommand(COMMAND_VIEW_BATTLE, {{"id", id}});
}
