/*
 * Shows the account's heroes in a scrolling grid, three tiles to a row, with one more tile at the
 * end for creating a hero or buying a place. Rows are made lazily and their figures load
 * asynchronously; awaitedFigures_ counts the pending ones, and the idle show starts over all of
 * figures_ when it drops to 0. A click on a figure sends its command at once, while deleting,
 * restoring and buying a place first go through a dialog.
 */
#include "brindlefen/areas/account/cHeroChoice.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cGameOptions.h"

namespace {

constexpr int TILE_WIDTH = 240, TILE_HEIGHT = 220, HERO_IN_ROW = 3, VISIBLE_ROWS = 3;
constexpr int DEFAULT_MAX_HEROES = 9;
constexpr double MAX_NAME_WIDTH = 160;

}  // namespace

cHeroChoice::cHeroChoice(cMain& main, const Value& params) : cControlBase(main) {
  const auto view = account::Panel(main, TILE_WIDTH * HERO_IN_ROW, TILE_HEIGHT * VISIBLE_ROWS);
  const auto grid = view->Add<cControlBase>({.width = TILE_WIDTH * HERO_IN_ROW});
  const auto window = AddChild(ui::Framed(view, {50, 30}, {.border = 1, .shadow = true}));
  ClipTo(window->Width(), window->Height());

  // The tiles are made a row at a time as they scroll into sight, the heroes' and then the last one, however many
  // heroes the account has.
  const auto heroes = std::make_shared<std::vector<Value>>(params["h"].Items());
  const int tiles = static_cast<int>(heroes->size()) + 1;
  // The countdowns run from this moment, not from when a tile is made, so a row scrolled to a
  // minute later shows a minute less.
  const std::int64_t arrived = Clock::Elapsed();
  const auto makeRow = [this, grid = grid.Get(), heroes, params, tiles, arrived](int row) {
    // Figures already loaded answer at once: the row's figures join the show together.
    ++awaitedFigures_;
    for (int index = row * HERO_IN_ROW; index < std::min(tiles, (row + 1) * HERO_IN_ROW); ++index) {
      const int column = index % HERO_IN_ROW;
      const auto tile = grid->Add<cControlBase>({.x = static_cast<double>(TILE_WIDTH * column),
                                                 .y = static_cast<double>(TILE_HEIGHT * row + 10),
                                                 .width = TILE_WIDTH,
                                                 .height = TILE_HEIGHT - 10});
      if (index < tiles - 1) {
        FillHeroTile(*tile, heroes->at(index), arrived);
      } else {
        FillLastTile(*tile, params);
      }
    }
    // Gives back the hold taken before the loop. With three figures that load at once the count
    // runs 1, 2, 1, 2, 1, 2, 1 and reaches 0 only here; without the hold the show would start anew
    // after each of them. A row holding just the last tile of an account without heroes starts
    // nothing.
    if (--awaitedFigures_ == 0 && !figures_.empty()) StartIdleShow();
  };
  // Rounds up: 7 heroes make 8 tiles and (8 + 2) / 3 = 3 rows. With no heroes there is still one
  // row, for the last tile.
  const int rows = (tiles + HERO_IN_ROW - 1) / HERO_IN_ROW;
  rows_ = LazyList::Make(
      *grid,
      {.count = rows, .makeRow = grid->Weak(makeRow), .top = 10, .pitch = TILE_HEIGHT, .gap = 10, .holdsLength = true});
  ui::Scroll(*view, grid, TILE_HEIGHT * VISIBLE_ROWS);
}

void cHeroChoice::TearDown() {
  // The queue is cleared while the figures still exist. figures_ is emptied before the first
  // Remove, so code that runs during the loop cannot find a figure already removed there.
  cModel::ClearAnimationQueue();
  for (const auto& figure : std::exchange(figures_, {})) figure->Remove(true);
  cControlBase::TearDown();
}

void cHeroChoice::FillHeroTile(cControlBase& tile, const Value& hero, std::int64_t arrived) {
  AddFigure(tile, hero);

  const auto name = ui::Title(tile, markup::Plain(hero["hname"]), {0, 10});
  // The width has to be settled before the name is centred, and the cross is then placed by the
  // name's final position.
  if (name->Width() > MAX_NAME_WIDTH) {
    name->SetAutoSize(AutoSize::None);
    name->SetFieldWidth(MAX_NAME_WIDTH);
  }
  ui::CenterX(*name, TILE_WIDTH);

  // 0 means the hero can be marked for deletion, and a positive number is the seconds left until
  // it goes, with a button to cancel. Without the field the default of -1 shows neither.
  const double secondsLeft = hero["dd"].Number(-1);
  if (secondsLeft == 0) {
    const auto remove =
        ui::CloseCross(tile, Weak([this, hero] { ShowDeletionDialog(hero["hid"]); }), {}, _(this, "Удалить героя"));
    ui::PlaceRightOf(*remove, *name, 5);
  } else if (secondsLeft > 0) {
    AddCountdown(tile, hero, name->Bottom() + 3, arrived);
  }

  const bool isBlocked = hero["s"] == cHero::HERO_STATUS_BLOCKED;
  const auto icon = ui::Image(tile, isBlocked ? "gui/hero/status/16/block.png" : account::StatusIcon(hero["s"]));
  // Measured from the icon's own size: one of 16 by 16 would go to 176, 188.
  icon->MoveTo(TILE_WIDTH - 4 * icon->Width(), TILE_HEIGHT - 2 * icon->Height());
}

void cHeroChoice::AddFigure(cControlBase& tile, const Value& hero) {
  const auto figure = tile.AddChild(New<cModel>(main_, {.noShadow = true}));
  // The figure must be listed and counted before SetImage, whose callback may run at once and
  // lower the count again.
  figures_.push_back(figure);
  ++awaitedFigures_;
  figure->SetMouseEnabled(true);
  figure->SetName("hero" + hero["hid"].Text());
  for (const EventType click : {Event::RELEASE, Event::RIGHT_CLICK}) {
    figure->On(click, Weak([this, id = hero["hid"]](Event& event) { OnHeroClick(id, event); }));
  }
  // The callback holds the figure weakly, because the figure may own it. With a base point of 50,
  // 100 the figure moves to 120 - 50 = 70 and (220 - 100) / 2 = 60, which puts its base on the
  // tile's middle line.
  figure->SetImage(ServerFile("pics/units/heroes/", hero["thpic"].Text(), "_b.xml"),
                   Weak([this, figure = WeakRef(figure)] {
                     const Point base = figure->GetBasePoint();
                     figure->MoveTo(TILE_WIDTH / 2 - base.x, (TILE_HEIGHT - base.y) / 2);
                     // The figures of tiles made later join the show once they too are loaded.
                     if (--awaitedFigures_ == 0) StartIdleShow();
                   }));
}

void cHeroChoice::AddCountdown(cControlBase& tile, const Value& hero, double y, std::int64_t arrived) {
  const auto format = [](double seconds) -> Markup {
    return _<cHeroChoice>("До удаления") + ": " + Markup::Escaped(cTimer::GetTime(seconds));
  };
  const auto label = ui::Mini(tile, format(hero["dd"].Number()), {20, y});
  ui::Countdown(*label, hero["dd"].Number(), arrived, format);

  const auto askToRestore = [this, hero] {
    ui::Confirm(main_, _(this, "Отменить удаление героя") + "\n" + markup::Plain(hero["hname"]), Keep([this, hero] {
                  main_.Module<cUser>().CommandRestoreHero({{"id", hero["hid"]}});
                }),
                130);
  };
  ui::PlaceRightOf(*ui::TextButton(tile, _(this, "Отмена"), 54, Weak(askToRestore)), *label, 5);
}

void cHeroChoice::FillLastTile(cControlBase& tile, const Value& params) {
  const Value limits = params["u"];
  const int places = limits["max_heroes"].Int();
  // A max_heroes of 0 falls back to 9: eight heroes leave room for another, while at nine the tile
  // sells a place instead.
  const bool hasRoom = params["h"].Size() < (places != 0 ? places : DEFAULT_MAX_HEROES);
  const Markup text = _(this, hasRoom ? "Создать\nнового героя" : "Купить за монеты<br>место для героя");
  const auto title = ui::Centered(tile, cTextF::TEXT_TYPE_TITLE, text, 0, TILE_WIDTH);
  // The title ends at half the tile's height, whatever its number of lines, so the button below it
  // stays at the same spot for both texts.
  title->SetY(TILE_HEIGHT / 2 - title->Height());

  const auto ok = ui::OkButton(tile, Weak([this, hasRoom, limits] {
                                 if (hasRoom) {
                                   main_.Module<cUser>().CommandNewHero();
                                 } else {
                                   OfferPlace(limits["price_for_heroplace"]);
                                 }
                               }));
  ui::CenterX(*ok, TILE_WIDTH);
  ui::PlaceBelow(*ok, *title, 5);
}

void cHeroChoice::StartIdleShow() {
  if (cGameOptions::GetOption("settings", "onlyfirstframe").Truthy()) return;
  // Ten of the fifteen entries are the standing animation, so an even draw would leave a figure
  // standing two times in three.
  QStringList names(10, cModel::ANIM_TYPE_STAY);
  names << cModel::ANIM_TYPE_IDLE << cModel::ANIM_TYPE_IDLE << cModel::ANIM_TYPE_CAST << cModel::ANIM_TYPE_VICTORY
        << cModel::ANIM_TYPE_FAILURE;
  cModel::PlayRandomAnimation(figures_, names);
}

void cHeroChoice::OnHeroClick(const Value& id, const Event& event) {
  auto& user = main_.Module<cUser>();
  // A right click or Ctrl asks for the hero's data and can be repeated. A plain click chooses the
  // hero, and the flag lets only the first one through, so a double click does not send the
  // command twice.
  if (event.type == Event::RIGHT_CLICK || main_.GetKeys(event).ctrl) {
    user.CommandGetHero({{"id", id}});
  } else if (!std::exchange(isSetedHero_, true)) {
    user.CommandSetHero(id);
  }
}

void cHeroChoice::OfferPlace(const Value& price) {
  // %1 and %2 carry the link's tags, which keeps them out of the text to be translated.
  const Markup text = _(this, "Купить место для героя<br>за %0 монет?%1Подробнее о монетах%2",
                        {price, "<br><br><FONT COLOR='#FFE794'><a href='event:a'><u>", " </u></a></FONT>"});
  const auto dialog = ui::Confirm(main_, text, Keep([this] { main_.Module<cUser>().CommandAddHeroPlace(); }));
  // There may be no dialog to attach the link to, so this is checked before GetText is used.
  if (!dialog) return;
  dialog->GetText()->On(Event::LINK, Weak([this] { main_.Module<cUser>().ShowCashWindow(); }));
}

void cHeroChoice::ShowDeletionDialog(const Value& id) {
  constexpr double WIDTH = 250;
  const auto panel = account::Panel(main_, WIDTH, 120);
  const auto window = ui::Framed(panel, {30, 30}, {.border = 3, .shadow = true, .isModal = true});
  ui::Centered(*panel, cTextF::TEXT_TYPE_TITLE, _(this, "Отметить героя для удаления"), 0, WIDTH);
  ui::Label(*panel, _(this, "Пароль"), {15, 55});
  const auto password = ui::Input(*panel, {85, 55, 150, 20}, {}, true);

  const Callback<> close = window->Weak([window = window.Get()] { window->Destroy(); });
  const auto confirm = [this, id, password, close] {
    // The password is copied out before close destroys the window that holds the input. An empty
    // one only brings a message and leaves the dialog open.
    const QString typed = password->Text();
    if (typed.isEmpty()) {
      ui::Message(main_, _(this, "Введите пароль"));
      return;
    }
    close();
    main_.Module<cUser>().CommandDeleteHero({{"id", id}, {"p", typed}});
  };
  account::ButtonRow(*panel, {{_(this, "Да"), Weak(confirm)}, {_(this, "Нет"), close}}, 92, WIDTH);
  ui::ShowCentered(main_, window);
  account::FocusWhenShown(*password);
}
