/*
 * Turns the server's replies about the city into screens and windows, and keeps hold of those that
 * later replies must update. EnumerateActions ties the city's own replies to methods, while the
 * constructor subscribes to replies that arrive through the hero module. EnterCity makes the view
 * and the menu, then loads the race's layout into xmlCity_, which the hall, the fort, the building
 * cards and the hire window all draw from. ShowCity merely shows or hides the screen; DestroyCity
 * removes it and also invalidates a hire window still waiting for its sound.
 */
#include "brindlefen/areas/city/cCity.h"

#include <limits>

#include "brindlefen/Settings.h"
#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/city/cAchievementPartsPanel.h"
#include "brindlefen/areas/city/cAltar.h"
#include "brindlefen/areas/city/cBuildingCard.h"
#include "brindlefen/areas/city/cBuildingFort.h"
#include "brindlefen/areas/city/cBuildingHall.h"
#include "brindlefen/areas/city/cCityMenu.h"
#include "brindlefen/areas/city/cCityView.h"
#include "brindlefen/areas/city/cHireUnitWindow.h"
#include "brindlefen/areas/city/cItemLotsWindow.h"
#include "brindlefen/areas/city/cMageGuild.h"
#include "brindlefen/areas/city/cNews.h"
#include "brindlefen/areas/city/cStorage.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/map/cMap.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/areas/menu/cTutorial.h"
#include "brindlefen/areas/social/cSocial.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pSound/cSound.h"
#include "brindlefen/pSound/cSoundStore.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace {

// A wall post is a text, not markup: the names take the places of "%0", "%1", ... as they read.
QString WallPostText(const Markup& text, const QStringList& names) {
  const QString& form = text.Html();
  QString post;
  for (qsizetype at = 0; at < form.size(); ++at) {
    // A single digit counts, so "%12" is name 1 followed by "2". A percent sign at the end, or one
    // before anything but a digit, gives -1.
    const int index = form[at] == u'%' && at + 1 < form.size() ? form[at + 1].digitValue() : -1;
    // A number without a name stays in the text as written. Inserted names are not scanned again,
    // so a hero called "%1" keeps that name in the post.
    if (index < 0 || index >= names.size()) {
      post += form[at];
    } else {
      post += names[index];
      ++at;
    }
  }
  return post;
}

}  // namespace

cCity::cCity(cMain& main, QString moduleId) : cCityCommands(main, std::move(moduleId)) {
  // Both ways of leaving go through DestroyCity and not RemoveScreen, so that the teardown is
  // counted.
  OnLeave(LeavePhase::Screens, {Leaving::SessionLost, Leaving::GameScreens}, Weak([this] { DestroyCity(); }));
  // The storage's and the altar's replies come to the hero module; the storage's window is made when first needed,
  // and kept.
  cHero& heroModule = main.Module<cHero>();
  heroModule.AddAction("storage", Weak([this](const Value& params) {
                         // Entering is the one reply that makes the storage window. The three
                         // below change what it holds, and are dropped if it was never made.
                         if (!storage_) storage_ = New<cStorage>(main_);
                         storage_->ActionEnterStorage(params);
                       }));
  heroModule.AddAction("stored", Weak([this](const Value& params) {
                         if (storage_) storage_->ActionStored(params);
                       }));
  heroModule.AddAction("unstored", Weak([this](const Value& params) {
                         if (storage_) storage_->ActionUnStored(params);
                       }));
  heroModule.AddAction("addstore", Weak([this](const Value& params) {
                         if (storage_) storage_->ActionAddStore(params);
                       }));
  heroModule.AddAction("altar", Weak([this](const Value& params) { ActionAltar(params); }));
  heroModule.AddAction("altar_achievements_buy",
                       Weak([this](const Value& params) { ActionAltarAchievementsBuy(params); }));
  heroModule.unitsChanged.Listen(Weak([this](const Value& params) { UpdateDataLabels(params); }));
  main_.Links().Register(link_kind::MARKET_LOT, Weak([this](const Value& link) { CommandLotHistory(link["id"]); }));
  main_.Links().Register(link_kind::CREDIT, Weak([this](const Value& link) { CommandCreditInfo(link["id"]); }));
}

void cCity::EnterCity(const Value& buildings) {
  // A city that is already on the stage is shown again as it is, and the new list is not used;
  // otherwise the screen is made anew from the list.
  if (const auto view = GetCitySprite(); !view || !view->IsOnStage()) LoadCityData(buildings);
  ShowCity(true);
}

void cCity::HideCity() {
  if (GetCitySprite()) ShowCity(false);
}

void cCity::ActionAltar(const Value& params) {
  // While the altar is open, a further reply only refreshes its tabs, so a second window is not
  // stacked on the first.
  if (!altar_) {
    main_.Module<cMap>().ActionDummy({});
    const auto altar = New<cAltar>(main_, {.width = 750, .height = 610, .border = 3, .shadow = true, .isModal = true});
    ui::ShowCentered(main_, altar);
    altar_ = altar;
  }
  altar_->UpdateTabs(params["tabs"]);
}

void cCity::ActionAltarAchievementsBuy(const Value& params) {
  const double count = params["c"].Number();
  const Markup bought = NameOf("achievement", params["taid"]) + " x" + Markup::Escaped(NumberText(count));
  // The reply gives the price of one piece: 3 pieces at 20 are reported as 60.
  const Markup price = cAchievementPartsPanel::PriceText(params["p"].Number() * count);
  ui::Message(main_,
              _<cHero>("Куплено на Алтаре") + ":<br><FONT COLOR='#FFE794' SIZE='+4'>" + bought + "</FONT><br><br>" +
                  _<cHero>("Потрачено") + ":<br>" + price,
              180);
}

void cCity::EnumerateActions() {
  AddAction("enter", &cCity::ActionEnterBuilding);
  AddAction("hall", &cCity::ActionEnterHall);
  AddAction("build", &cCity::ActionBuild);
  AddAction("fort", &cCity::ActionEnterFort);
  AddAction("hire", &cCity::ActionHireUnitWindow);
  AddAction("mguild", &cCity::ActionMageGuild);
  AddAction("news", &cCity::ActionUpdateNews);
  AddAction("item_stat", &cCity::ActionItemStat);
}

bool cCity::HandleError(int code, const Value& details) {
  // One code is handled here, by telling the market; the rest go on to the base class, whose
  // answer is passed back.
  if (code != ERROR_LOT_IS_NOT_FOUND) return cModuleBase::HandleError(code, details);
  parts_->market.LotNotFound();
  return true;
}

void cCity::LoadCityData(const Value& buildingList) {
  // Takes away the earlier view and menu first, so that repeated loading never leaves two cities
  // on the layer.
  RemoveScreen();
  const auto view = main_.GetMainSprite()->AddChild(New<cCityView>(main_), 0, 1);
  // The flag belongs to the module and outlives the view: once the callback has cleared it, views
  // made later get no snow.
  if (isShowSnow_ && cUtils::IsSnow()) view->MakeSnowSprite(Weak([this] { isShowSnow_ = false; }));
  citySprite_ = view;
  cityMenuSprite_ = main_.GetMainSprite()->AddChild(New<cCityMenu>(main_), 0, view->Bottom() + 1);
  // A battle's result may be on this layer already, and must stay in sight.
  main_.GetMainSprite()->SetChildIndex(view, 0);
  main_.GetMainSprite()->SetChildIndex(cityMenuSprite_.Lock(), 1);

  // The view owns the load, so the layout of a city that is gone by then comes to nothing.
  const auto showLayout = view->Weak([this, buildingList](const LoadedFile& file) {
    xmlCity_ = XmlNode::Parse(file.text);
    // A file that does not parse leaves xmlCity_ empty, and the view is then given no layout.
    if (xmlCity_) citySprite_->ShowLayout(xmlCity_, buildingList);
  });
  const QString layoutFile = cMain::GetImage(ServerFile("cities/", main_.Module<cHero>().GetRaceName(), ".xml"));
  cFileLoader::Load(main_.GetImagesRoot() + layoutFile, {.onSuccess = showLayout});
}

void cCity::ShowCity(bool value) {
  if (citySprite_) citySprite_->Show(value);
  if (cityMenuSprite_) cityMenuSprite_->SetVisible(value);
  // Hiding stops here. The adviser and the request for news belong to each showing, also when the
  // city was merely hidden before.
  if (!value) return;
  cTutorial& adviser = main_.Module<cMenu>().GetTutorial();
  adviser.ShowTutorial();
  adviser.Show();
  CommandGetNews();
}

void cCity::DestroyCity() {
  // Counted here and not in RemoveScreen, because LoadCityData calls that too, and reloading the
  // city must not cancel a hire window on its way.
  ++teardowns_;
  RemoveScreen();
}

void cCity::RemoveScreen() {
  if (citySprite_) citySprite_->Destroy();
  if (cityMenuSprite_) cityMenuSprite_->Destroy();
}

// Null once the view is gone, or before the first city; callers test for it.
Ref<Container> cCity::GetCitySprite() const { return citySprite_.Lock(); }

void cCity::UpdateDataLabels(const Value& params) {
  // Either window may be closed when the units change, so each is updated only if it is there.
  if (hireUnitWindow_) hireUnitWindow_->UpdateDataLabels(params);
  if (fort_) fort_->UpdateDataLabels(params);
}

void cCity::ActionEnterBuilding(const Value& params) {
  ui::ShowCentered(main_, New<cBuildingCard>(main_, xmlCity_, params["tid"]));
}

void cCity::ActionEnterHall(const Value& params) {
  main_.TrackPageGoogle("city/hall");
  ui::ShowCentered(main_, New<cBuildingHall>(main_, xmlCity_, params));
}

void cCity::ActionBuild(const Value& params) {
  // Closes the build window, whose button was disabled when the command went out, and the hall
  // behind it, whose tiles would still show the old state.
  cMain::ClearTarget(main_.GetDialogSprite());
  if (citySprite_) citySprite_->ShowNewlyBuilt(params);
  PostBuildingToWall(params["tid"]);
}

void cCity::PostBuildingToWall(const Value& buildingType) {
  const Ref<cSocial>& social = cSocial::Current();
  // Without a social network there is nothing to post to, and the building is shown all the same.
  if (!social) return;
  const QStringList names = {main_.Module<cHero>().GetHeroName(), NameOf("building", buildingType),
                             Settings::Get().vkPageAddress};
  // Both forms share one list of names. The page address is name 2, which only the first form
  // mentions; the other sends a picture instead.
  if (cUtils::GetSocialNetworkType() == cUtils::SOCIAL_NETWORK_TYPE_VKONTAKTE) {
    social->CommandWallPost({{"message", WallPostText(_(this, "Мой герой %0 построил %1. %2"), names)}});
  } else {
    social->CommandWallPost({{"picture", main_.GetImagesRoot() + cMain::GetImage("gui/skills/luck/42/3.gif")},
                             {"message", WallPostText(_(this, "Мой герой %0 построил %1."), names)}});
  }
}

void cCity::ActionEnterFort(const Value& params) {
  main_.TrackPageGoogle("city/fort");
  const auto fort = New<cBuildingFort>(main_, xmlCity_, params);
  ui::ShowCentered(main_, fort);
  fort_ = fort;
}

void cCity::ActionHireUnitWindow(const Value& params) {
  // The sound may come later than the reply, and the city may be left meanwhile. If the count was
  // 2 at the request and is 3 now, the player has left and no window opens.
  const auto open = Weak([this, params, teardowns = teardowns_](const Ref<cSound>& sound) {
    if (teardowns == teardowns_) OpenHireWindow(params, sound);
  });
  cSoundStore::GetBuildingSound(main_, currentBuildingType_, open);
}

void cCity::OpenHireWindow(const Value& params, const Ref<cSound>& buildingSound) {
  // First, because the old window takes its sound with it, and that may be the same file.
  if (hireUnitWindow_) hireUnitWindow_->Destroy();

  // Stays empty when the building has no sound; the window is made either way.
  Callback<> stopSound;
  if (buildingSound) {
    // The old window may just have unloaded it, and only what is in the cache obeys the mute key.
    const QString path = buildingSound->GetFileName();
    if (!cSoundStore::IsSoundCached(path)) cSoundStore::StoreSound(path, buildingSound);
    // The second argument is the number of repeats: the highest int makes a looping sound go on
    // until it is stopped, and 0 plays it once.
    buildingSound->Play(0, buildingSound->IsNeedLoop() ? std::numeric_limits<int>::max() : 0);
    // The callback holds the sound itself and nothing of this module, so it can still stop and
    // unload it after hireUnitWindow_ has moved on to another window.
    stopSound = Unowned([buildingSound] {
      buildingSound->Stop();
      cSoundStore::UnloadSound(buildingSound->GetFileName());
    });
  }
  const auto window = New<cHireUnitWindow>(main_, xmlCity_, params, stopSound);
  // Centred across the width but hung from a fixed height, 50 below the top bar, so windows of
  // different heights share the same upper edge.
  const double x = std::ceil((cMain::WINDOW_WIDTH - window->Width()) / 2);
  hireUnitWindow_ = main_.GetDialogSprite()->AddChild(window, x, cMain::TOP_HEIGHT + 50);
}

void cCity::ActionMageGuild(const Value& params) {
  const Value heroSpells = params["s"];
  // An open guild just takes the new spells. The level is read when the window is made, so a
  // change of level shows after it is opened again.
  if (mageGuild_) return mageGuild_->Update(heroSpells);

  const int level = params["l"].Int();
  // A missing level or 0 is shown as level 1.
  const auto guild = New<cMageGuild>(main_, level != 0 ? level : 1, heroSpells);
  ui::Center(*guild, {0, 0, cMain::WINDOW_WIDTH, cMain::TOP_HEIGHT + cMain::WINDOW_HEIGHT});
  mageGuild_ = main_.GetDialogSprite()->AddChild(guild);
}

void cCity::ActionUpdateNews(const Value& params) {
  // News is requested whenever the city is shown, and the reply may find the menu already gone; it
  // is then dropped.
  if (cityMenuSprite_) cityMenuSprite_->GetNews().Update(params["l"]);
}

void cCity::ActionItemStat(const Value& params) { ui::ShowCentered(main_, New<cItemLotsWindow>(main_, params)); }
