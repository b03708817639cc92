/*
 * Builds the window shown at the end of a battle and does its side jobs while it is constructed.
 * The outcome is worked out once from the parameters and the hero's id, and the tabs, the wall
 * posts and the sound all read that one constant copy. Tabs are filled lazily, so the outcome has
 * to live as long as the window does. The sound arrives later through a weak callback and is held
 * until TearDown, which stops it and then reports the end through the callback set for that.
 */
#include "brindlefen/areas/battle/cBattleResult.h"

#include "brindlefen/Settings.h"
#include "brindlefen/areas/battle/ResultTabs.h"
#include "brindlefen/areas/battlefield/BattleCodes.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/social/cSocial.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pLocalization/Placeholders.h"
#include "brindlefen/pSound/cSoundStore.h"
#include "brindlefen/pUtils/cUtils.h"

using namespace battle;

namespace {

// AddTab is given no id, so these values double as positions in the panel and must keep the order
// of the rows in AddTabs.
enum Tab { TAB_ID_RESULT, TAB_ID_STATISTICS, TAB_ID_NEW_LEVEL, TAB_ID_BROKEN_ITEMS, TAB_ID_KARMA };

}  // namespace

cBattleResult::cBattleResult(cMain& main, const Options& options)
    : cControlBase(main), outcome_(options.params, options.isDemo ? DEMO_HERO_ID : main.Module<cHero>().GetHeroId()) {
  // The close button is placed by Width(), so the tabs that give the window its content have to be
  // added first.
  AddTabs();
  AddCloseButton(options.isDemo);
  if (cUtils::IsInPage()) {
    PostNewLevel();
    PostVictory();
  }
  PlaySound();
}

cBattleResult::~cBattleResult() = default;

// The end is reported last, when the sound and the base are already down. The callback is taken
// out of its field before it is called, so a second TearDown does not report again.
void cBattleResult::TearDown() {
  RemoveSound();
  cControlBase::TearDown();
  std::exchange(onGone_, nullptr)();
}

void cBattleResult::AddTabs() {
  const struct {
    Tab id;
    const char* caption;
    bool isShown;
    Ref<cControlBase> (*make)(cMain&, const Outcome&);
  } tabs[] = {
      {TAB_ID_RESULT, "Результат", true, CreateResultSprite},
      {TAB_ID_STATISTICS, "Статистика", true, CreateStatisticsSprite},
      {TAB_ID_NEW_LEVEL, "Новый уровень", outcome_.newLevel.Exists(), CreateNewLevelSprite},
      {TAB_ID_BROKEN_ITEMS, "Артефакты", outcome_.hasBrokenItems, CreateBrokenItemsSprite},
      {TAB_ID_KARMA, "Карма", outcome_.hasChances, CreateKarmaSprite},
  };
  const auto panel =
      Add<cTabPanel>({.box = {.width = 730, .height = 404}, .button_width = 120, .button_border = 6, .body_border = 5});
  // A new level takes the opening place from the result, which then waits like the other tabs
  // until it is chosen.
  const Tab first = outcome_.newLevel.Exists() ? TAB_ID_NEW_LEVEL : TAB_ID_RESULT;
  // The tab shown first is made at once, the others when they are first chosen.
  for (const auto& tab : tabs) {
    const bool isMadeNow = tab.isShown && tab.id == first;
    Callback<> makeOnChoice;
    if (tab.isShown && !isMadeNow) {
      // The flag is the lambda's own state, hence mutable: the first choice builds the content and
      // later ones return at once. The panel is captured as a plain pointer because it holds this
      // callback itself, and a Ref would make it own itself.
      makeOnChoice = Weak([this, panel = panel.Get(), id = tab.id, make = tab.make, isMade = false]() mutable {
        if (std::exchange(isMade, true)) return;
        panel->SetTabContent(id, make(main_, outcome_));
      });
    }
    // Tabs that wait or stay hidden get an empty control as a placeholder.
    panel->AddTab({.name = _(this, tab.caption),
                   .content = isMadeNow ? tab.make(main_, outcome_) : New<cControlBase>(main_),
                   .callBack = makeOnChoice});
  }
  // Unwanted tabs are added and then hidden rather than left out, so the ids of those after them
  // still match: without a new level, the broken items keep position 3.
  for (const auto& tab : tabs) {
    if (!tab.isShown) panel->SetTabVisible(tab.id, false);
  }
  panel->ShowTab(first);
  ClipToContent();
}

void cBattleResult::AddCloseButton(bool isDemo) {
  // onClose_ is read at the press, so it may be set after construction. The call goes through a
  // copy, which stays alive even if the handler destroys this window and the field with it.
  const Callback<> close = Weak([this] { Callback<>{onClose_}(); });
  if (!isDemo) {
    const auto button = ui::CancelButton(*this, close);
    return button->MoveTo(Width() - button->Width(), 5);
  }
  const auto button = Add<cControlBase>({.y = 380, .width = 300, .height = 50, .border = 14, .shadow = true});
  button->SetStoneBackground();
  ui::Center(*ui::Title(*button, _(this, "Закрыть")), {0, 0, 300, 50});
  ui::CenterX(*button, Width());
  ui::StopPresses(*button);
  button->On(Event::RELEASE, close);
}

// Posts only if the player's own hero is among the participants with a level-up. The level named
// is the hero module's figure plus one, so 4 there reads as 5.
void cBattleResult::PostNewLevel() const {
  const cHero& hero = main_.Module<cHero>();
  const bool hasRisen = std::any_of(outcome_.heroes.begin(), outcome_.heroes.end(), [&](const Participant& one) {
    return one.side["id"] == hero.GetHeroId() && one.side["levelup"].Truthy();
  });
  if (!hasRisen) return;
  Post("Мой герой %0 получил новый уровень: %1 %2", "Мой герой %0 получил новый уровень: %1",
       {hero.GetHeroName(), QString::number(hero.GetHeroCommonInfo()["level"].Int() + 1)},
       cMain::GetImage("gui/skills/morale/42/3.gif"));
}

// Posts nothing for a watcher or for any status but a win.
void cBattleResult::PostVictory() const {
  if (!outcome_.Me() || outcome_.Me()->Status() != HERO_STATUS_WIN) return;
  QString opponentPicture;
  QStringList beaten;
  for (const Participant& one : outcome_.heroes) {
    if (!outcome_.IsOpponent(one)) continue;
    // Each opponent overwrites the picture, so the last one in the list supplies it, hero or not.
    opponentPicture = one.LargePicture();
    if (one.IsHero()) beaten << one.side["name"].Text() + " [" + one.side["level"].Text() + "]";
  }
  const char* whom = beaten.size() > 1 ? "героев" : "героя";
  // With no hero among the opponents, the text lists killed stacks as name and count; one entry
  // reads as monsters, several as an army.
  if (beaten.isEmpty()) {
    for (const Value& killed : outcome_.heroes.front().kill)
      beaten << NameOf("unit", killed["id"]).Html() + " [" + killed["c"].Text() + "]";
    whom = beaten.size() > 1 ? "армию" : "монстров";
  }
  Post("Мой герой %0 %1 %2: %3. %4", "Мой герой %0 %1 %2: %3.",
       {main_.Module<cHero>().GetHeroName(), _(this, "Победил"), _(this, whom), beaten.join(", ")}, opponentPicture);
}

// A wall post is a text, not markup: its values take their places as they read.
void cBattleResult::Post(const char* vkText, const char* facebookText, QStringList values,
                         const QString& picture) const {
  const Ref<cSocial> social = cSocial::Current();
  if (!social) return;
  const auto text = [&](const char* form) {
    return FillPlaceholders(_(this, form).Html(), std::vector<QStringView>(values.begin(), values.end()));
  };
  if (cUtils::GetSocialNetworkType() == cUtils::SOCIAL_NETWORK_TYPE_FACEBOOK) {
    return social->CommandWallPost({{"picture", main_.GetImagesRoot() + picture}, {"message", text(facebookText)}});
  }
  // text() reads the values when it is called, so the address must be appended before the VK form
  // is filled. It takes the next free number: %2 after a new level's two values, %4 after a
  // victory's four.
  values << Settings::Get().vkPageAddress;
  social->CommandWallPost({{"message", text(vkText)}});
}

// A watcher hears nothing, and every status but a win gets the losing sound. The load may end
// after the window does; the weak callback then starts nothing.
void cBattleResult::PlaySound() {
  if (!outcome_.Me()) return;
  const bool hasWon = outcome_.Me()->Status() == HERO_STATUS_WIN;
  cSoundStore::LoadEventSound(
      main_, hasWon ? cSoundStore::SOUND_EVENT_TYPE_BATTLE_WIN : cSoundStore::SOUND_EVENT_TYPE_BATTLE_LOSE,
      Weak([this](const Ref<cSound>& sound) {
        battleSound_ = sound;
        if (sound) sound->Play();
      }));
}

// Does nothing when no sound has arrived or it was already removed. The sound is stopped before
// its file is unloaded.
void cBattleResult::RemoveSound() {
  const auto sound = std::exchange(battleSound_, nullptr);
  if (!sound) return;
  sound->Stop();
  cSoundStore::UnloadSound(sound->GetFileName());
}
