/*
 * Shows the hero's portrait between two vertical bars and answers the mouse on it. The bars start
 * empty and the portrait blank: LoadPortrait and the two bar setters fill them, while the
 * tooltip's text and the menu's entries are read from the hero module when they are built. A click
 * goes through HandleClick, which acts on the hero at once or opens the menu; the menu leads on to
 * the hero's window, to HTML pages or to the dialog that asks for a battle's number.
 */
#include "brindlefen/areas/menu/cHeroBox.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cInfo.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pControls/cWindow.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pLocalization/LevelPhrase.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace {

// Height of a full bar in pixels. SetBar adds 2 at the top, so a full bar covers 2 to 30 of the
// box's 32.
constexpr double BAR_HEIGHT = 28;

// Menu texts, not yet translated, with the container id that goes to the hero's window as "c". The
// menu lists them in this order.
constexpr std::pair<const char*, int> HERO_TABS[] = {{"Навыки", cHero::CONTAINER_ID_SKILLS},
                                                     {"Умения", cHero::CONTAINER_ID_PERKS},
                                                     {"Магия", cHero::CONTAINER_ID_SPELLS},
                                                     {"Достижения", cHero::CONTAINER_ID_ACHIEVEMENT},
                                                     {"Битвы", cHero::CONTAINER_ID_BATTLES},
                                                     {"Квесты", cHero::CONTAINER_ID_QUESTS},
                                                     {"Рефералы и ученики", cHero::CONTAINER_ID_REFERALS},
                                                     {"Автобиография", cHero::CONTAINER_ID_INFO},
                                                     {"Вассалы", cHero::CONTAINER_ID_VASSALS}};

// Gives nothing for zero or less, so callers append it without a test; the blank before the
// bracket belongs to the result.
Markup TimeLeft(double seconds) {
  return seconds > 0 ? " (" + Markup::Escaped(cTimer::GetTime(seconds)) + ")" : Markup();
}

// Takes `mpr` as the seconds for a whole pool and gives the missing part its share: with mp 100,
// mpc 40 and mpr 600 that is 60 * 600 / 100 = 360. An `mpr` below 1 counts as 1, and an empty pool
// returns before the division.
double RefillSeconds(const Value& params) {
  const double pool = params["mp"].Number();
  if (!params["is_manaup"].Truthy() || pool <= 0) return 0;
  return std::ceil((pool - params["mpc"].Number()) * std::max(1.0, params["mpr"].Number()) / pool);
}

}  // namespace

cHeroBox::cHeroBox(cMain& main) : cControlBase(main, {.width = WIDTH, .height = HEIGHT, .border = 11}) {
  SetName("heroBox");
  SetStoneBackground();
  ClipTo(WIDTH, HEIGHT);
  portrait_ = AddChild(New<Bitmap>(Picture(), true));
  armyBar_ = AddBar("gui/hero/hp_v.png", false);
  manaBar_ = AddBar("gui/hero/mp_v.png", true);

  ui::HandCursor(main, *this);
  ui::Tooltip(main, *this, Weak([this] { return TooltipText(); }));
  // Both kinds of click share one handler, which tells them apart by the event's type.
  for (const EventType click : {Event::CLICK, Event::RIGHT_CLICK}) {
    On(click, Weak([this](Event& event) { HandleClick(event); }));
  }
}

// The frame is 3 wider than the picture: 2 to its left and 1 to its right. A picture 5 wide gets a
// frame of 8, and the right one stands at 68 - 8 - 1 = 59.
Ref<Bitmap> cHeroBox::AddBar(const QString& picture, bool isRight) {
  const auto box = AddChild(New<cControlBase>(main_));
  const auto bar = ui::Image(*box, picture, {2, 0});
  const double width = bar->Width() + 3;
  box->Draw().AddRect({0, 0, width, HEIGHT - 1}, Fill::Solid(0x000000), Stroke{.color = 0xF0D77A});
  box->SetX(isRight ? WIDTH - width - 1 : 0);
  SetBar(*bar, 0);
  return bar;
}

// Scales the picture to the wanted height and moves it down by what is missing, so the bottom edge
// stays at 30: a share of 0.5 gives height 14 at y 16. Shares outside 0 to 1 are clamped, and a
// picture without height is divided by 1 instead of 0.
void cHeroBox::SetBar(Bitmap& bar, double share) {
  const double height = Clamp(share, 0, 1) * BAR_HEIGHT;
  bar.SetScale(1, height / std::max(bar.GetPicture().Height(), 1));
  bar.SetY(BAR_HEIGHT - height + 2);
}

void cHeroBox::LoadPortrait() {
  // Has to be set before the load begins, because the callback compares its own copy of the path
  // with this member to recognise a late picture.
  portraitPath_ =
      ServerFile("pics/units/heroes/p/", main_.Module<cHero>().GetHeroCommonInfo()["thport"].Text(), "_s.png");
  main_.GetStore()->LoadImage(portraitPath_, Weak([this, path = portraitPath_](const Picture& picture) {
                                if (path != portraitPath_) return;  // another hero has been chosen meanwhile
                                portrait_->SetPicture(picture);
                                // Centring depends on the width, so it follows the change of
                                // picture.
                                ui::CenterX(*portrait_, WIDTH, -1);
                              }));
}

// Weighs by units and not by stacks: 10 units with 2 wounded and 30 with 8 give (40 - 10) / 40 =
// 0.75. A hero without units gets 0, an empty bar.
double cHeroBox::GetHeroHP() const {
  double count = 0, wounded = 0;
  for (const Value& stack : main_.Module<cHero>().GetHeroUnits()) {
    count += stack["c"].Number();
    wounded += stack["d"].Number();
  }
  return count > 0 ? (count - wounded) / count : 0;
}

// A pool of zero gives 0 instead of a division by it. The share is not clamped here; SetBar does
// that.
double cHeroBox::GetHeroMP() const {
  const Value params = main_.Module<cHero>().GetHeroParams();
  return params["mp"].Number() > 0 ? params["mpc"].Number() / params["mp"].Number() : 0;
}

// The slowest stack decides, not the sum: with a factor of 0.5, 3 wounded at 100 need 150 and 1
// wounded at 400 needs 200, so the result is 200. The factor is at least 0.01, so a zero
// `c_healtime` does not bring the time to 0. Without `is_hpup` the result is 0, which TimeLeft
// shows as nothing.
double cHeroBox::HealSeconds() const {
  const auto& hero = main_.Module<cHero>();
  if (!hero.GetHeroParams()["is_hpup"].Truthy()) return 0;
  const double factor = std::max(0.01, hero.GetHeroParams()["c_healtime"].Number());
  double longest = 0;
  for (const Value& stack : hero.GetHeroUnits()) {
    const double perUnit = main_.GetData()->Unit(stack["tid"])["@HEAL"].Number();
    longest = std::max(longest, std::ceil(stack["d"].Number() * factor * perUnit));
  }
  return longest;
}

Markup cHeroBox::TooltipText() const {
  const auto& hero = main_.Module<cHero>();
  const Value common = hero.GetHeroCommonInfo(), params = hero.GetHeroParams(), charisma = hero.GetHeroCharisma();
  QStringList primaries;
  for (const char* key : {"attack", "defense", "sp", "kn"}) primaries << NumberText(params[key].Number());

  // The entries are markup, so plain values are escaped before they are joined with tags. Mana and
  // the army's percentage are rounded down: a share of 0.999 reads 99%, and 100% means that nobody
  // is wounded.
  const MarkupList lines = {
      "<b>" + EscapeHtml(hero.GetHeroName()) + "</b>",
      LevelPhrase(NameOf("hero", common["thid"]), "<b>" + markup::Plain(common["level"].Or(params["level"])) + "</b>"),
      Markup::Escaped(primaries.join('-')),
      _(this, "Мана") + ": " + Markup::Escaped(NumberText(std::floor(params["mpc"].Number()))) + " / " +
          markup::Plain(params["mp"]) + TimeLeft(RefillSeconds(params)),
      _(this, "Армия") + ": " + Markup::Escaped(NumberText(std::floor(GetHeroHP() * 100))) + "%" +
          TimeLeft(HealSeconds()),
      _(this, "Опыт") + ": " + Markup::Escaped(Grouped(params["exp"])) + " (+" +
          Markup::Escaped(Grouped(params["nexp"])) + ")",
      _(this, "Харизма") + ": " + Markup::Escaped(Grouped(charisma["cpc"])) + " / " +
          Markup::Escaped(Grouped(charisma["cp"]))};
  return Joined(lines, "\n");
}

// Ctrl or a right click wins over Shift, Alt by itself does nothing, and a plain click opens the
// menu.
void cHeroBox::HandleClick(const Event& event) {
  const Modifiers keys = main_.GetKeys(event);
  const bool asksForWindow = keys.ctrl || event.type == Event::RIGHT_CLICK;
  if (!asksForWindow && !keys.alt && !keys.shift) return ShowHeroMenu();

  auto& hero = main_.Module<cHero>();
  // The menu is opened for other hero types too, but its entries carry the result of this same
  // test.
  if (hero.GetHeroType() != cHero::HERO_TYPE_COMMON) return;
  if (asksForWindow) {
    hero.CommandMakeHeroWindow();
  } else if (keys.shift) {
    hero.MakeShortcuts();
  }
}

void cHeroBox::ShowHeroMenu() {
  auto& hero = main_.Module<cHero>();
  HeroMenuOptions options = {.name = hero.GetHeroName(),
                             .banIp = false,
                             .banChat = false,
                             .clan = false,
                             .party = false,
                             .writePrivate = false};
  const auto add = [&](const char* text, Callback<> action, bool need = true) {
    options.elements.push_back({_(this, text), need && hero.GetHeroType() == cHero::HERO_TYPE_COMMON, action});
  };
  // The callback keeps the bare pointers `text` and `page` after this method has returned, so both
  // must be string literals, as they are below.
  const auto addPage = [&](const char* text, const char* page, Point size, bool need) {
    const auto open = [this, text, page, size] {
      cUtils::OpenHTMLWindow(main_, main_.GetServerRoot() + page, _(this, text), {50, 50, size.x, size.y});
    };
    add(text, Weak(open), need);
  };

  // Bound through hero.Weak, since what the callback captures by reference is the hero module and
  // not this box.
  add("Инвентарь", hero.Weak([&hero] { hero.CommandMakeHeroWindow(); }));
  for (const auto& [text, container] : HERO_TABS) {
    // The id is copied into the callback, which runs after the loop has ended.
    add(text, hero.Weak([&hero, id = container] { hero.CommandMakeHeroWindow({{"c", id}}); }));
  }
  add("Панель быстрого доступа", hero.Weak([&hero] { hero.MakeShortcuts(); }));
  addPage("Примерочная", "armory.php", {1040, 855}, !main_.IsOnMobile());
  addPage("Харизматор", "charizmator.php", {1195, 910}, !main_.IsOnMobile());
  addPage("Редактор карты", "mapeditor.php", {1270, 960}, hero.GetHeroChatRole() == cHero::ROLE_ADMINISTRATOR);
  add("Просмотр битвы", Weak([this] { ViewBattleWindow(); }));

  // At most one menu of this box stays open. The reference is weak, so a menu that has gone in
  // another way reads as null here.
  if (menu_) menu_->Destroy();
  menu_ =
      main_.GetDialogSprite()->AddChild(main_.GetData()->MakeHeroInteractionMenu(options), 3, cMain::TOP_HEIGHT + 3);
}

void cHeroBox::ViewBattleWindow() {
  constexpr double PANEL_WIDTH = 270;
  const auto panel = New<cControlBase>(main_, {.width = PANEL_WIDTH, .height = 120});
  ui::Title(*panel, _(this, "Просмотр битвы"), {}, PANEL_WIDTH);
  const auto label = ui::Label(*panel, _(this, "Номер"), {50, 48});
  const auto number = panel->Add<cNumericStepper>(
      {.box = {.width = 100}, .minValue = 1, .maxValue = std::numeric_limits<int>::max(), .value = 1});
  ui::PlaceRightOf(*number, *label, 10);

  const auto window = New<cWindow>(main_, {.contents = panel,
                                           .flags = cWindow::FLAG_NEED_CENTER,
                                           .box = {.width = 300, .height = 150, .border = 3, .isModal = true}});
  // Captures a plain pointer: a counted reference, held by the window's own button, would keep the
  // window alive through itself.
  const Callback<> close = window->Weak([window = window.Get()] { window->Destroy(); });
  // The number is read before close() destroys the window that holds the stepper.
  const auto view = [this, number, close] {
    cUtils::ViewBattle(main_, NumberText(number->GetValue()));
    close();
  };
  ui::OkCancelRow(*panel, {PANEL_WIDTH / 2, 92}, Weak(view), close);
  ui::ShowCentered(main_, window);
}
