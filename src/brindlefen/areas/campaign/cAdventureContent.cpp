/*
 * Builds the tavern's adventure content: inner tabs for the maps to choose from, the open
 * applications and the history. The maps come with the constructor's parameters; the other two
 * tabs start empty and send a command from their callbacks, and the replies come back through
 * UpdateAdventureTabs, which replaces a tab's whole content. Maps and applications are lists of
 * cards, made one by one from rows that the list's callback shares. A card's button changes
 * nothing itself: it asks for confirmation and then sends a command.
 */
#include "brindlefen/areas/campaign/cAdventureContent.h"

#include <algorithm>
#include <memory>

#include "brindlefen/areas/campaign/CampaignCommands.h"
#include "brindlefen/areas/campaign/cAdventureHistory.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/lobby/cLobby.h"
#include "brindlefen/areas/tavern/cTavern.h"
#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/display/Bitmap.h"

namespace {

constexpr double WIDTH = cTavern::TAVERN_TAB_WIDTH, HEIGHT = cTavern::TAVERN_TAB_HEIGHT;
constexpr double CARD = 100, CARD_GAP = 10, PREVIEW = 90, GAP = 5, BAR = 16, BODY_WIDTH = 680;
// Comes to 680 - 10 - 16 = 654, which leaves the bar its 16 beside the cards in an area 670 wide.
constexpr double CARD_WIDTH = BODY_WIDTH - 10 - BAR;
constexpr Point DESCRIPTION{300, 70}, ABOUT{330, 220}, ABOUT_TEXT{280, 100}, JOIN{48, 36};
// LaidOutPlayers uses these to turn down a side before making its lines. A value above the true
// height would refuse players who do fit.
constexpr double HERO_LINE = 16, CLAN_LINE = 20;  // the height of a hero's or a clan's line, or less
constexpr double CLAN_WIDTH = 240;                // a clan's line, over which "vs" stands centred
constexpr double PLAYERS_CARD = 2 * CARD;         // the height to which an application's card grows for its players
constexpr int DESCRIPTION_LINES = 5;

// Indexed by the adventure's type id, so the order has to follow the ADV_TYPE_ID values.
constexpr const char* TYPE_TEXTS[] = {"Тип: Партийное ПвЕ", "Тип: Клановое ПвЕ", "Тип: Партийное ПвП",
                                      "Тип: Клановое ПвП"};

bool IsClanType(const Value& type) {
  const int id = type.Int();
  return id == cTavern::ADV_TYPE_ID_CLAN_PVE || id == cTavern::ADV_TYPE_ID_CLAN_PVP;
}

Markup AdventureName(const Value& adventureId) { return __("adventure::name::" + adventureId.Text()); }

}  // namespace

cAdventureContent::cAdventureContent(cMain& main, const Value& params)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT}) {
  ClipTo(WIDTH, HEIGHT);
  const auto about = ui::Mini(
      *this,
      _(this,
        "В приключении участвуют одна или несколько групп героев (партия или клан), которые сражаются с монстрами или "
        "друг с другом. Для каждого приключения создаётся своя временная карта, на которую переносятся все его "
        "участники. Участники должны выполнять все условия приключения, быть в игре и находиться в столице. Группы, "
        "средние уровни которых отличаются больше чем на пять, не могут участвовать в одном приключении."),
      {0, 0}, WIDTH);
  // The panel takes the height that the text leaves, so the text has to be made and measured
  // first.
  adventureTabs_ = Add<cTabPanel>(
      {.box = {.y = about->Bottom() + GAP, .width = BODY_WIDTH, .height = HEIGHT - about->Bottom() - GAP - 40},
       .button_width = 110});
  ui::CenterX(*adventureTabs_, WIDTH);
  // The tabs have to be added in the order of the ADVENTURE_TAB_ID values, by which the calls
  // below fill and show them.
  adventureTabs_->AddTab({.name = _(this, "Карты")});
  adventureTabs_->AddTab({.name = _(this, "Заявки"), .callBack = Weak([this] { campaign::CommandAdvActive(main_); })});
  adventureTabs_->AddTab({.name = _(this, "История"), .callBack = Weak([this] {
                                                        campaign::CommandAdvHistory(main_, {{"p", 0}});
                                                      })});
  adventureTabs_->SetTabContent(cTavern::ADVENTURE_TAB_ID_MAPS,
                                MakeAdventureTab(cTavern::ADVENTURE_TAB_ID_MAPS, params));
  // Stands in until the server's reply brings the real content.
  adventureTabs_->SetTabContent(cTavern::ADVENTURE_TAB_ID_ACTIVE, New<cControlBase>(main));
  adventureTabs_->SetTabContent(cTavern::ADVENTURE_TAB_ID_HISTORY, New<cControlBase>(main));
  adventureTabs_->ShowTab(cTavern::ADVENTURE_TAB_ID_MAPS);
}

Markup cAdventureContent::TypeText(const Value& type) {
  // The fallback of -1 keeps a missing type from being read as type 0. An id outside the table
  // gives an empty text.
  const int id = type.Int(-1);
  return id >= 0 && id < std::ssize(TYPE_TEXTS) ? _<cTavern>(TYPE_TEXTS[id]) : Markup();
}

void cAdventureContent::UpdateAdventureTabs(const Value& tabs, int active) {
  for (const Value& tab : tabs) {
    const int id = tab["t"].Int(-1);
    // An entry without an id falls back to -1 and is skipped, like an id of no tab here. The range
    // test relies on the three ids being consecutive.
    if (id >= cTavern::ADVENTURE_TAB_ID_MAPS && id <= cTavern::ADVENTURE_TAB_ID_HISTORY)
      adventureTabs_->SetTabContent(id, MakeAdventureTab(id, tab["p"]));
  }
  // Comes after the loop, so that the tab is shown with its new content.
  if (active != -1) adventureTabs_->ShowTab(active);
}

Ref<DisplayObject> cAdventureContent::MakeAdventureTab(int tabId, const Value& params) {
  // Without parameters there is nothing to list, but the tab still needs an object to hold.
  if (!params.Exists()) return New<cControlBase>(main_);
  switch (tabId) {
    case cTavern::ADVENTURE_TAB_ID_MAPS:
      return MakeAdventureMapList(params);
    case cTavern::ADVENTURE_TAB_ID_ACTIVE:
      return MakeAdventureActive(params);
    case cTavern::ADVENTURE_TAB_ID_HISTORY:
      return New<cAdventureHistory>(main_, params);
    default:
      return New<cControlBase>(main_);
  }
}

// The cards are made as they scroll into sight.
Ref<cControlBase> cAdventureContent::Stacked(int count, Function<Ref<DisplayObject>(int)> makeCard, double height) {
  const auto area = New<cControlBase>(main_, {.width = BODY_WIDTH - 10});
  // No card is made here. The view calls makeCard with an index later on, so makeCard must itself
  // keep alive whatever it reads.
  const auto list = New<cLazyView>(main_, {.box = {.width = CARD_WIDTH},
                                           .list = {.count = count, .gap = CARD_GAP, .measured = std::move(makeCard)}});
  // Clipped before it is added, so that the area stays as high as the view.
  ui::Scroll(*area, list, height);
  return area;
}

Ref<cControlBase> cAdventureContent::MakeAdventureMapList(const Value& params) {
  const Value ids = Value::List();
  for (const Value& map : params["l"]) ids.Push(map["id"]);
  // The tavern's adventure types are replaced whenever a map list is built, so they follow the
  // latest one.
  main_.Module<cTavern>().SetAdventureTypes(ids);
  // The cards are made after this method has returned, so the callback shares ownership of the
  // rows. Copying the callback then copies a pointer and not the rows.
  const auto maps = std::make_shared<const std::vector<Value>>(params["l"].Items());
  return Stacked(static_cast<int>(maps->size()),
                 Weak([this, maps](int index) -> Ref<DisplayObject> { return MakeAdventureMapInfo(maps->at(index)); }),
                 adventureTabs_->Height() - 50);
}

Ref<cControlBase> cAdventureContent::MakePreview(cMain& main, const Value& mapId, const Value& adventureId,
                                                 bool opens) {
  const auto box = New<cControlBase>(main, {.width = PREVIEW, .height = PREVIEW, .border = 1});
  // The picture may arrive after the card has gone, so the callback is bound to the box that it
  // fills.
  ui::LoadImage(*box, ServerFile("pics/map/previews/", mapId.Text(), ".png"), {}, box->Weak([](Bitmap& picture) {
    // The smaller ratio fits the whole picture in and keeps its shape: 180 by 120 gives min(0.5,
    // 0.75) = 0.5, so it is shown 90 by 60 with 30 of the height left over to be shared by
    // centring.
    const double scale = std::min(PREVIEW / picture.Width(), PREVIEW / picture.Height());
    picture.SetScale(scale);
    ui::Center(picture, {0, 0, PREVIEW, PREVIEW});
  }));
  // Without opens, the preview is a plain picture with no hand cursor and no click.
  if (!opens) return box;
  ui::HandCursor(main, *box);
  box->On(Event::CLICK, main.Weak([&main, adventureId] {
    const auto dialog = cDialog::ShowDialog(main, {.text = AdventureName(adventureId),
                                                   .width = ABOUT.x,
                                                   .height = ABOUT.y,
                                                   .buttons = cDialog::BUTTON_OK,
                                                   .isModal = true});
    // There may be no dialog to add the text to.
    if (!dialog) return;
    // The description is a field of its own so that it can scroll. It is 280 - 16 = 264 wide to
    // leave room for the bar, and x = (330 - 280) / 2 = 25 centres text and bar together.
    const auto text = dialog->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                           .text = __("adventure::text::" + adventureId.Text()),
                                           .x = (ABOUT.x - ABOUT_TEXT.x) / 2,
                                           .y = 50,
                                           .width = ABOUT_TEXT.x - BAR,
                                           .fixedSize = true});
    ui::Scroll(*dialog, text, ABOUT_TEXT.y);
  }));
  return box;
}

Ref<cControlBase> cAdventureContent::MakeAdventureMapInfo(const Value& map) {
  const auto card = New<cControlBase>(main_, {.width = CARD_WIDTH, .height = CARD});
  // The card shows the description itself, so this preview does not open it.
  card->AddChild(MakePreview(main_, map["mid"], map["id"], false), GAP, GAP);
  const double left = PREVIEW + 3 * GAP;
  const auto name =
      ui::Label(*card, markup::Colored(markup::GOLD, __("adventure::name::" + map["id"].Text())), {left, 0});
  const auto description = card->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                              .text = __("adventure::text::" + map["id"].Text()),
                                              .x = left,
                                              .y = name->Bottom(),
                                              .width = DESCRIPTION.x - BAR,
                                              .fixedSize = true});
  // The text is 300 - 16 = 284 wide in both cases, because its lines can be counted only once it
  // is laid out, and by then the bar's room must be set aside. Up to five lines are merely
  // clipped; six or more scroll.
  if (description->LineCount() > DESCRIPTION_LINES) {
    ui::Scroll(*card, description, DESCRIPTION.y);
  } else {
    description->SetClip(Rect(0, 0, DESCRIPTION.x, DESCRIPTION.y));
  }

  // Used twice, on the card and in the question. With hmi 2, hma 5, mi 10 and ma 20, the last line
  // gives 2-5 heroes and levels 10-20.
  const MarkupList lines = {TypeText(map["type"]),
                            _(this, "Сторон: %0", {markup::Plain(map["sides"])}) + "; " +
                                _(this, "Время: %0", {Markup::Escaped(cTimer::GetTime(map["time"].Number()))}),
                            _(this, "Героев: %0. Уровни: %1",
                              {markup::Plain(map["hmi"]) + "-" + markup::Plain(map["hma"]),
                               markup::Plain(map["mi"]) + "-" + markup::Plain(map["ma"])})};
  const double right = left + DESCRIPTION.x + 2 * GAP;
  ui::Mini(*card, Joined(lines, "<br>"), {right, name->Bottom()});
  // An adventure of one side has no opponents to wait for, so it is started and not applied for.
  // Only the wording differs: both cases send the same command.
  const bool alone = map["sides"].Int() == 1;
  const Markup question = (alone ? _(this, "Начать приключение?") : _(this, "Подать заявку?")) + "<br><br>" +
                          AdventureName(map["id"]) + "<br><br>" + Joined(lines, "<br>");
  // The click comes long after this method has returned, so the question and the id are captured
  // by value and not through map.
  ui::TextButton(*card, alone ? _(this, "Начать") : _(this, "Подать заявку"), 120,
                 Weak([this, question, id = map["id"]] {
                   ui::Confirm(main_, question, Weak([this, id] { campaign::CommandAdvAdd(main_, {{"id", id}}); }));
                 }),
                 {card->Width() - 120 - GAP, CARD - 24 - GAP});
  return card;
}

Ref<cControlBase> cAdventureContent::MakeAdventureActive(const Value& params) {
  const auto applications = std::make_shared<const std::vector<Value>>(params["l"].Items());
  return Stacked(static_cast<int>(applications->size()), Weak([this, applications](int index) -> Ref<DisplayObject> {
                   return MakeAdventureActiveMapInfo(applications->at(index));
                 }),
                 adventureTabs_->Height() - 50);
}

Ref<cControlBase> cAdventureContent::MakeAdventureActiveMapInfo(const Value& application) {
  const auto card = New<cControlBase>(main_, {.width = CARD_WIDTH, .height = CARD});
  // An application has two ids: "tid" names the adventure and picks its texts, while "id" is the
  // application's own and is what the join command sends.
  card->AddChild(MakePreview(main_, application["mid"], application["tid"], true), GAP, GAP);
  const double left = PREVIEW + 3 * GAP;
  const auto name =
      ui::Label(*card, markup::Colored(markup::GOLD, __("adventure::name::" + application["tid"].Text())), {left, 0});
  // The end is in the server's time, so the client's clock is corrected by the difference: an end
  // of 1000, a clock of 940 and a difference of 10 leave 50. It is worked out once, when the card
  // is made, and a time already past is shown as 0.
  const double left_seconds = application["t"].Number() - cUtils::GetClientTime() - cUtils::GetDifferenceServerTime();
  const MarkupList lines = {
      TypeText(application["type"]) + "; " + _(this, "Сторон: %0", {markup::Plain(application["s"])}),
      _(this, "Истекает через: %0", {Markup::Escaped(cTimer::GetTime(std::max(left_seconds, 0.0)))})};
  const auto about = ui::Mini(*card, Joined(lines, "<br>"), {left, name->Bottom()});

  // The players stand as laid out below while they fit the room that the card may grow to, twice its height; more stand
  // one under another in a column that scrolls beside a bar, each line made as it comes into sight.
  const double top = about->Bottom() + GAP;
  // Keeps the join button's column free: 654 - 48 - 10 - 105 = 491.
  const double across = CARD_WIDTH - JOIN.x - 2 * GAP - left;
  // What the players may take once the lines above them and a gap are counted: with top at 60 and
  // a tab high enough, 200 - 60 - 5 = 135.
  const double room = std::min(PLAYERS_CARD, adventureTabs_->Height() - 50) - top - GAP;
  const Ref<cControlBase> laidOut = LaidOutPlayers(application, across, room);
  // A null from LaidOutPlayers means that the players do not fit. The column is made narrower by
  // the thumb, so that it and its bar together keep within across.
  const Ref<cControlBase> players = laidOut ? laidOut : PlayersColumn(application, across - Thumb::SIZE, room);
  card->AddChild(players, left, top);
  if (!laidOut) ui::Scroll(*card, players, room);
  const Value sides = application["sides"];

  // Once as many sides have applied as the adventure takes, there is no place left and no button.
  if (application["s"].Int() != sides.Size()) {
    const Markup question = _(this, "Присоединиться?") + "<br><br>" + AdventureName(application["tid"]) + "<br><br>" +
                            Joined(lines, "<br>");
    // The button stands at the foot of the card, however far the players have made it grow.
    // Players ending at 150 put it at 155 - 36 - 5 = 114; players ending at 80 leave it at 100 -
    // 36 - 5 = 59.
    card->AddChild(CreateJoinButton(application, question), CARD_WIDTH - JOIN.x - GAP,
                   std::max(CARD, players->Bottom() + GAP) - JOIN.y - GAP);
  }
  return card;
}

// Gives null as soon as the players are known not to fit. The tests inside work from the least
// line heights and so avoid making many lines in vain; the last test measures what was really
// made.
Ref<cControlBase> cAdventureContent::LaidOutPlayers(const Value& application, double across, double room) {
  const auto players = New<cControlBase>(main_);
  const Value sides = application["sides"];
  if (IsClanType(application["type"])) {
    // The clans stand one under another, and the card grows to hold them.
    if (sides.Size() * CLAN_LINE > room) return nullptr;
    double y = 0;
    for (const Value& clan : sides) {
      if (y > 0) {
        const auto versus = ui::Mini(*players, "vs", {0, y});
        ui::CenterX(*versus, CLAN_WIDTH);
        y = versus->Bottom();
      }
      y = players->AddChild(ClanLine(clan), 0, y)->Bottom();
    }
  } else {
    // The sides stand in one row, left of the join button, each side's heroes in a column.
    double x = 0;
    for (const Value& heroes : sides) {
      // With a room of 135, nine heroes need at least 144 and are turned down at once, while eight
      // need 128 and are tried. A side that would begin at or beyond across cannot fit either.
      if (heroes.Size() * HERO_LINE > room || x >= across) return nullptr;
      if (x > 0) {
        const auto versus = ui::Mini(*players, "vs", {x, 0});
        x = versus->Right() + GAP;
      }
      // Each side has a control of its own, so its right edge is that of its widest hero and the
      // next side starts clear of it.
      const auto side = players->Add<cControlBase>({.x = x});
      double y = 0;
      for (const Value& hero : heroes) y = side->AddChild(HeroLine(hero), 0, y)->Bottom();
      x = side->Right() + GAP;
    }
  }
  // The real lines may be higher than the constants, and the last side may reach past across, so
  // the finished layout decides.
  if (players->Height() > room || players->Width() > across) return nullptr;
  return players;
}

// Numbers all the players' lines in one run, so that the lazy view can ask for any of them by
// index without the others having been made.
Ref<cControlBase> cAdventureContent::PlayersColumn(const Value& application, double width, double room) {
  const auto sides = std::make_shared<const std::vector<Value>>(application["sides"].Items());
  const bool clans = IsClanType(application["type"]);
  // Each side's first line, "vs" before every side but the first: a clan is one line, a party a line for each hero.
  const auto firsts = std::make_shared<std::vector<int>>();
  int count = 0;
  for (const Value& side : *sides) {
    if (!firsts->empty()) ++count;
    firsts->push_back(count);
    count += clans ? 1 : side.Size();
  }
  const auto makeLine = Weak([this, sides, firsts, clans](int line) -> Ref<DisplayObject> {
    // The side whose lines begin last at or before this one; past them stands the "vs" before the next.
    const auto side =
        static_cast<std::size_t>(std::upper_bound(firsts->begin(), firsts->end(), line) - firsts->begin()) - 1;
    const int within = line - (*firsts)[side];
    const Value& players = sides->at(side);
    if (within >= (clans ? 1 : players.Size())) {
      // As where the sides are laid out: over a clan's line, or under a side's heroes.
      const auto versus = New<cControlBase>(main_);
      const auto text = ui::Mini(*versus, "vs");
      if (clans) ui::CenterX(*text, CLAN_WIDTH);
      return versus;
    }
    return clans ? ClanLine(players) : HeroLine(players[within]);
  });
  const auto column = New<cLazyView>(main_, {.box = {.width = width}, .list = {.count = count, .measured = makeLine}});
  // Clipped before the card takes it, so that the card grows by room and not by the whole list.
  column->SetClip(Rect(0, 0, width, room));
  return column;
}

Ref<DisplayObject> cAdventureContent::ClanLine(const Value& clan) {
  return main_.GetData()->MakeClanSprite({{"clan_id", clan["cid"]},
                                          {"width", CLAN_WIDTH},
                                          {"clan_name", clan["cname"]},
                                          {"crest", clan["crest"]},
                                          {"clan_level", clan["clevel"]}});
}

Ref<DisplayObject> cAdventureContent::HeroLine(const Value& hero) {
  return main_.GetData()->CreateHeroInfoSprite(
      {{"id", hero["hid"]}, {"name", hero["hname"]}, {"level", hero["hlevel"]}, {"needCtrlKey", false}});
}

// The button is made even for a hero who may not join, but then disabled. A clan adventure needs a
// hero with a clan, a party adventure one with a party.
Ref<DisplayObject> cAdventureContent::CreateJoinButton(const Value& application, const Markup& question) {
  cHero& hero = main_.Module<cHero>();
  bool enabled = false;
  if (IsClanType(application["type"])) {
    const int clan = hero.GetHeroClanId();
    enabled = clan > 0;
    // A clan that already stands among the sides cannot join again.
    for (const Value& side : application["sides"]) enabled = enabled && !(side["cid"] == clan);
  } else {
    enabled = hero.GetHeroPartyId() > 0;
    for (const Value& side : application["sides"]) {
      // A party side is a list of heroes, so the hero looks for their own id in each.
      for (const Value& member : side) enabled = enabled && !(member["hid"] == hero.GetHeroId());
    }
  }
  const auto button = New<cButton>(
      main_, {.box = {.width = JOIN.x, .height = JOIN.y},
              .skin = "gui/buttons/battle/auto/",
              .tooltip = _(this, "Присоединиться"),
              .OnClick = Weak([this, question, id = application["id"]] {
                ui::Confirm(main_, question, Weak([this, id] { campaign::CommandAdvJoin(main_, {{"id", id}}); }));
              })});
  // Settled when the card is made: a hero who joins a clan or party later sees the change only on
  // a card made anew.
  if (!enabled) button->SetButtonDisabled("gui/buttons/battle/auto/disabled.png");
  return button;
}
