/*
 * Loads the tips file for the hero's race, builds the adviser's panel from it, and picks a tip by
 * the hero's level and the screen he is on. SetHeroTutor moves through the stored progress,
 * SetRandomTutor answers a level picked in the list, and SetUserTutor answers the arrows; a chosen
 * tip reaches the panel through SetTutor. They draw on tutorsByLevel_, filled by
 * SetTutorialsByLevel and filtered by EligibleTips. The panel exists only once the file has
 * arrived, so the methods that use panel_ unchecked must run after MakeTutorial.
 */
#include "brindlefen/areas/menu/cTutorial.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cTutorialPanel.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cWindow.h"
#include "brindlefen/pLocalization/cLocalizer.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/base/Random.h"

namespace {

bool IsSwitchedOn() { return cGameOptions::GetOption("settings", "showTutorial").Truthy(); }

// A kind of screen: its key among the stored positions, and the flag of the tips that may show on it.
struct Screen {
  const char* key;
  const char* flag;
};

// Battle is tested first, so a hero in battle gets battle tips whatever his status says. Any other
// status gives no screen, and EligibleTips then returns nothing.
std::optional<Screen> ScreenOf(const cHero& hero) {
  if (hero.IsHeroInBattle()) return Screen{"battle", "@BATTLE"};
  if (hero.GetHeroStatus() == cHero::HERO_STATUS_ON_MAP) return Screen{"map", "@MAP"};
  if (hero.GetHeroStatus() == cHero::HERO_STATUS_IN_CASTLE) return Screen{"city", "@CITY"};
  return {};
}

}  // namespace

void cTutorial::ShowTutorial() { ShowTutorial(Request()); }

// With the setting off and no request.show, a call takes down whatever is open. Without a panel
// the tip has to wait for the file, so isTipDue_ carries the request over to the end of the load.
void cTutorial::ShowTutorial(const Request& request) {
  if (!request.show && !IsSwitchedOn()) return Remove();
  if (!panel_) {
    isTipDue_ = true;
    LoadXMLData();
  } else if (request.isUpdate) {
    SetHeroTutor();
  }
}

// The argument only overrides the setting; false does not hide anything. A panel that Hide left
// behind returns with its tip and without a new load.
void cTutorial::Show(bool show) {
  if (!show && !IsSwitchedOn()) return;
  panel_ ? panel_->SetVisible(true) : LoadXMLData();
}

void cTutorial::Hide() {
  if (panel_) panel_->SetVisible(false);
}

bool cTutorial::IsVisible() const { return panel_ && panel_->IsVisible(); }

// Clearing isLoading_ lets a new load start while an old one is still under way, and raising
// removals_ voids the old answer, which would otherwise build a panel after the adviser was
// removed.
void cTutorial::Remove() {
  if (panel_) panel_->Destroy();
  xmlData_ = {};
  tutorsByLevel_.clear();
  isLoading_ = isTipDue_ = false;
  ++removals_;
}

void cTutorial::LoadXMLData() {
  if (std::exchange(isLoading_, true)) return;
  const Callback<const QString&> finish = Weak([this, removals = removals_](const QString& text) {
    if (removals != removals_) return;
    // Cleared before parsing, so that after a failed or unreadable file the next call can load
    // again.
    isLoading_ = false;
    xmlData_ = XmlNode::Parse(text);
    if (!xmlData_) return;
    MakeTutorial();
    if (std::exchange(isTipDue_, false)) SetHeroTutor();
  });
  const QString race = QString::number(main_.Module<cHero>().GetHeroCommonInfo()["rid"].Int());
  cFileLoader::Load(main_.GetImagesRoot() +
                        ServerFile("locales/", cLocalizer::GetLocale(), "/tutorial/" + race + ".xml?") +
                        QString::number(Clock::UnixMs()),
                    {.onSuccess = Unowned([finish](const LoadedFile& file) { finish(file.text); }),
                     .onError = Unowned([finish] { finish({}); })});
}

void cTutorial::MakeTutorial() {
  ListItems levels;
  for (const XmlNode& level : xmlData_.Children()) {
    levels.push_back({markup::Plain(level["@ID"].Text()), {{"id", level["@ID"].Text()}}});
  }
  const auto showLevel = [this](int level) {
    SetTutorialsByLevel(level);
    SetRandomTutor();
  };
  const auto panel =
      New<cTutorialPanel>(main_, {.levels = levels,
                                  .onLevel = Weak(showLevel),
                                  .onPage = Weak([this](int delta) { SetUserTutor(delta); }),
                                  .onClose = Weak([this] { IsSwitchedOn() ? AskToClose() : Remove(); })});
  panel->ShowLevel(HeroLevel());
  panel_ = main_.GetAppSprite()->AddChild(panel);
}

void cTutorial::AskToClose() {
  // A second press brings the question that is open already to the front, rather than ask it twice.
  if (const auto asked = closeQuestion_.Lock()) return asked->Raise();
  constexpr double WIDTH = 300;
  const auto panel = New<cControlBase>(main_, {.width = WIDTH, .height = 120});
  panel->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                      .text = _(this, "Закрыть советник?") + "<br><font size='-2'>" +
                              _(this, "Автоматический показ включается в настройках") + "</font>",
                      .width = WIDTH,
                      .align = Align::Center});
  const auto never = panel->Add<cCheckbox>(
      {.box = {.y = 50}, .text = _(this, "Не показывать автоматически"), .fontSize = 12, .name = "never"});
  ui::CenterX(*never, WIDTH);

  const auto window = New<cWindow>(
      main_, {.contents = panel,
              .flags = cWindow::FLAG_NEED_CENTER,
              .box = {.width = WIDTH + 30, .height = 150, .border = 3, .shadow = true, .isDraggable = true}});
  const Callback<> dismiss = window->Weak([window = window.Get()] { window->Destroy(); });
  const auto close = [this, never, dismiss] {
    if (never->IsChecked()) cGameOptions::SetOptions("settings", {{"showTutorial", false}});
    dismiss();
    Remove();
  };
  ui::TextButton(*panel, _(this, "Закрыть"), 80, Weak(close), {WIDTH / 2 - 85, 92});
  ui::TextButton(*panel, _(this, "Отмена"), 80, dismiss, {WIDTH / 2 + 5, 92});
  ui::ShowCentered(main_, window);
  closeQuestion_ = window;
}

int cTutorial::HeroLevel() const { return main_.Module<cHero>().GetHeroCommonInfo()["level"].Int(); }

// A level that is missing from the file leaves no tips, and the panel's list then keeps the level
// it showed.
void cTutorial::SetTutorialsByLevel(int level) {
  const auto levels = xmlData_.Children();
  const auto found = std::ranges::find_if(levels, [level](const XmlNode& node) { return node["@ID"] == level; });
  tutorsByLevel_ = found != levels.end() ? found->Children() : std::vector<XmlNode>();
  if (!tutorsByLevel_.empty()) panel_->ShowLevel(level);
}

std::vector<XmlNode> cTutorial::EligibleTips() const {
  const auto screen = ScreenOf(main_.Module<cHero>());
  auto tips = tutorsByLevel_;
  std::erase_if(tips, [&](const XmlNode& tip) { return !screen || tip[screen->flag].Number() == 0; });
  return tips;
}

// Keeps one position per screen, because each screen filters the level's tips into a different
// list. A record made at another level is replaced by one with zeros.
void cTutorial::SetHeroTutor() {
  const auto& hero = main_.Module<cHero>();
  const int level = HeroLevel();
  SetTutorialsByLevel(level);
  const auto tips = EligibleTips();
  const QString key = QString::number(hero.GetHeroId());

  Value record = cGameOptions::GetOption("tutorial", key).DeepCopy();
  int position = 0;
  if (record["level"] != level) {
    record = {{"level", level}, {"ids", {{"map", 0}, {"city", 0}, {"battle", 0}}}};
  } else if (panel_->GetLevel() == level) {
    Value positions = Value::Record();
    if (const auto screen = ScreenOf(hero)) {
      positions = record["ids"];
      const int last = positions[screen->key].Int(-1);
      // With three tips, 0 leads to 1, while 2 is the last and leads back to 0. A missing position
      // counts as -1 and gives 0, as does an empty list, so the index stays in range whenever
      // there is a tip.
      position = last >= 0 && last < std::ssize(tips) - 1 ? last + 1 : 0;
      positions.Set(screen->key, position);
    }
    record.Set("ids", positions);
  }
  cGameOptions::SetOptions("tutorial", {{key, record}});
  SetTutor(tips.empty() ? XmlNode() : tips[position]);
}

void cTutorial::SetRandomTutor() {
  // The level's last tip is the fallback, taken without regard to the screen. Each filled eligible
  // tip then replaces the pick with a chance of one half, so later ones are likelier: of three,
  // the third wins in 1/2 of the cases, the second in 1/4, the first in 1/8.
  XmlNode pick = tutorsByLevel_.empty() ? XmlNode() : tutorsByLevel_.back();
  for (const XmlNode& tip : EligibleTips()) {
    if (!tip.InnerXml().isEmpty() && Random::Shared().Below(2) == 0) pick = tip;
  }
  SetTutor(pick);
}

void cTutorial::SetUserTutor(int delta) {
  const auto tips = EligibleTips();
  const auto shown = std::ranges::find_if(tips, [this](const XmlNode& tip) { return tip["@ID"] == currentTutorId_; });
  if (shown == tips.end()) return panel_->ShowTip({}, {});
  // Adding the size keeps the dividend from going negative: with four tips, back from 0 is (0 - 1
  // + 4) % 4 = 3, and forward from 3 is 8 % 4 = 0. An empty list has returned above, so the
  // divisor is not zero.
  SetTutor(tips[(shown - tips.begin() + delta + std::ssize(tips)) % std::ssize(tips)]);
}

void cTutorial::SetTutor(const XmlNode& tip) {
  currentTutorId_ = tip["@ID"];
  // The markup stands in the file either as elements or as character data.
  const QString text = tip.Children().empty() ? tip.Text() : tip.InnerXml();
  // The adviser's tips file is the game's own content, written as markup.
  panel_->ShowTip(text.isEmpty() ? _(this, "Нет советов для героя %0 уровня", {HeroLevel()}) : Markup::Own(text),
                  tip["@IMG"].Text());
}
