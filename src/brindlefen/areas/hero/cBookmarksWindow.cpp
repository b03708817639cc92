/*
 * Lists the compass's records and lets the player travel to one, annotate it or reorder the list.
 * SaveTeleports turns the server's records into entries, which teleports_ holds; SortTeleports
 * orders them in place and MakeTelepotsList rebuilds the visible list from them, so sorting must
 * come before rebuilding. Travel and the note button both work on the entry selected in the list.
 * The chosen order is kept in the game options and read again when the next window is built.
 */
#include "brindlefen/areas/hero/cBookmarksWindow.h"

#include "brindlefen/areas/hero/ServiceRules.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cScrollArea.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 600, HEIGHT = 660, LIST_WIDTH = 550, LINES = 35, BUTTON = 120, GAP = 10;

// The name comes from the fortress, else the region, else the map id; with none of these the text
// is empty and the coordinates and count are left out too. A region counts as soon as "rid"
// exists, whatever its value, while the other two must be above 0. With fid 0, an existing rid, x
// 12, y 7 and c 3 the result is the region's name followed by "[ 12 , 7 ]. 3 шт."
Markup PlaceText(const Value& record) {
  Markup place;
  if (record["fid"].Number() > 0) {
    place = NameOf("fortress", record["fid"]);
  } else if (record["rid"].Exists()) {
    place = NameOf("region", record["rid"]);
  } else if (record["mid"].Number() > 0) {
    place = _<cHero>("Карта") + " id: " + markup::Plain(record["mid"]);
  }
  if (place.isEmpty()) return place;
  return place + " [ " + markup::Plain(record["x"]) + " , " + markup::Plain(record["y"]) + " ]. " +
         markup::Plain(record["c"]) + " " + _<cHero>("шт.");
}

}  // namespace

// A record's row: the question mark that shows its place on the minimap, the place and the note.
Markup cBookmarksWindow::TeleportLine(const Value& record) {
  Markup line;
  // A record without a map id gets no question mark, since the minimap link needs one.
  if (record["mid"].Number() > 0) {
    const Markup target = EventLink::Target("minimap", {{"m", record["mid"]}, {"x", record["x"]}, {"y", record["y"]}});
    line = markup::Link(target, markup::Colored(markup::GOLDENROD, "?")) + "&nbsp;&nbsp;";
  }
  line += PlaceText(record);
  // The note is the player's text, so it goes through markup::Plain, while the place is already
  // markup.
  if (const QString note = record["note"].Text(); !note.isEmpty()) line += " | " + markup::Plain(note);
  return line;
}

std::vector<Value> cBookmarksWindow::SaveTeleports(const Value& records) {
  std::vector<Value> entries;
  for (const Value& record : records) {
    const Markup place = PlaceText(record);
    const QString note = record["note"].Text();
    // The server's "bid" becomes "id", the key that Travel and ShowNoteWindow send back. The other
    // keys keep their names because TeleportLine runs PlaceText again on these entries and needs
    // fid, rid, mid, x, y and c.
    entries.push_back({{"id", record["bid"]},
                       {"c", record["c"]},
                       {"text", place},
                       {"note", note},
                       {"rid", record["rid"]},
                       {"nrid", record["rid"].Exists() ? NameOf("region", record["rid"]) : Markup()},
                       {"mid", record["mid"]},
                       {"fid", record["fid"]},
                       {"nfid", NameOf("fortress", record["fid"])},
                       {"x", record["x"]},
                       {"y", record["y"]}});
  }
  return entries;
}

cBookmarksWindow::cBookmarksWindow(cMain& main, const Value& params)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT, .border = 3, .shadow = true, .isModal = true}) {
  SetStoneBackground();
  ClipTo(WIDTH, HEIGHT);
  ui::Title(*this, _(this, "Выберите запись для перемещения"), {GAP, GAP});
  teleports_ = SaveTeleports(params["p"]);

  const ListItems orders = {{_(this, "По примечанию"), {{"id", 1}}},
                            {_(this, "По координатам"), {{"id", 2}}},
                            {_(this, "По региону"), {{"id", 3}}}};
  // Orders run from 1 to 3, and a stored value outside that is pulled to the nearest end: 7
  // becomes 3 and 0 becomes 1. The list is given the position counted from 0, so order 2 selects
  // position 1.
  const int stored = std::clamp(cGameOptions::GetOption("hero", "compas_sort").Int(1), 1, 3);
  const auto sortList = Add<cList>({.box = {.width = 160}, .items = orders, .numItems = 3, .id = stored - 1});
  sortList->MoveTo(WIDTH - 3 * GAP - 160, GAP);
  const auto label = ui::Label(*this, _(this, "Сортировать") + ":");
  label->MoveTo(sortList->X() - label->Width() - 5, GAP);
  sortList->On(cList::CHANGE_VALUE, Weak([this, list = sortList.Get()] {
                 const int order = list->GetId().toInt();
                 // The order is stored at once, so it holds even if the window is then cancelled.
                 cGameOptions::SetOptions("hero", {{"compas_sort", order}});
                 SortTeleports(order);
                 MakeTelepotsList();
               }));
  SortTeleports(stored);
  // This first call runs before noteButton_ exists, which is why MakeTelepotsList tests the button
  // before disabling it.
  MakeTelepotsList();

  const double y = HEIGHT - GAP - ui::BUTTON_HEIGHT;
  // The row of three is centred: (600 - 360 - 20) / 2 = 110, which puts the buttons at x 110, 240
  // and 370.
  double x = Round((WIDTH - 3 * BUTTON - 2 * GAP) / 2);
  ui::TextButton(*this, _(this, "Переместиться"), BUTTON, Weak([this] { Travel(); }), {x, y});
  noteButton_ = ui::TextButton(*this, _(this, "Примечание"), BUTTON, Weak([this] {
    const Value entry = list_ ? list_->GetParams() : Value();
    // The selection is looked up at the click, and an entry without a positive id opens nothing.
    if (entry.Exists() && entry["id"].Number() > 0) ShowNoteWindow(entry);
  }),
                               {x + BUTTON + GAP, y});
  noteButton_->SetButtonDisabled();
  ui::TextButton(*this, _(this, "Отмена"), BUTTON, Weak([this] { Destroy(); }), {x + 2 * (BUTTON + GAP), y});
}

void cBookmarksWindow::SortTeleports(int order) { hero::SortBookmarks(teleports_, order); }

void cBookmarksWindow::MakeTelepotsList() {
  // The old list goes before the new one takes its place, and its selection goes with it, so the
  // note button is disabled again at the end.
  if (list_) list_->Destroy();
  // The list gets its own items built from teleports_, so a new order shows only after this method
  // has run again.
  list_ = Add<cScrollArea>({.box = {.x = Round((WIDTH - LIST_WIDTH) / 2), .y = 45, .width = LIST_WIDTH},
                            .items = ItemsOf(Value::ListOf(teleports_)),
                            .TextOf = TeleportLine,
                            .textSize = 12,
                            .lines = LINES,
                            .OnClick = Weak([this](Event& event) { main_.Module<cHero>().LinkHandler(event.text); })});
  list_->On(cScrollArea::CHOICE_VALUE, Weak([this] { noteButton_->SetButtonEnabled(); }));
  list_->On(cScrollArea::REMOVE_VALUE, Weak([this] { noteButton_->SetButtonDisabled(); }));
  if (noteButton_) noteButton_->SetButtonDisabled();
}

void cBookmarksWindow::Travel() {
  cHero& hero = main_.Module<cHero>();
  // While the hero walks the click does nothing and the window stays open.
  if (hero.IsWalking()) return;
  const Value entry = list_ ? list_->GetParams() : Value();
  if (!entry.Exists()) {
    ui::Notice(main_, _(this, "Выберите запись для перемещения"));
    return;
  }
  // Any walk on the map is called off and the map is covered before the command goes out. Destroy
  // comes last, after the entry's id has been used.
  hero.GetParts().map.CallOffWalk();
  hero.GetParts().map.Cover(true);
  hero.CommandUsePoint(entry["id"]);
  Destroy();
}

void cBookmarksWindow::ShowNoteWindow(const Value& entry) {
  constexpr double NOTE_WIDTH = 400, NOTE_HEIGHT = 150;
  const auto window = New<cControlBase>(
      main_, {.width = NOTE_WIDTH, .height = NOTE_HEIGHT, .border = 3, .shadow = true, .isModal = true});
  window->SetStoneBackground();
  window->ClipTo(NOTE_WIDTH, NOTE_HEIGHT);
  const auto title =
      ui::CenteredInert(*window, cTextF::TEXT_TYPE_TITLE, _(this, "Введите примечание для записи:"), GAP, NOTE_WIDTH);
  // The entry's place, as this window wrote it into the list's record.
  const auto place = ui::CenteredInert(*window, cTextF::TEXT_TYPE_SIMPLE, Markup::Own(entry["text"].Text()),
                                       title->Bottom() + 5, NOTE_WIDTH);
  const auto field = ui::Input(*window, {(NOTE_WIDTH - 300) / 2, place->Bottom() + 8, 300, 18});
  field->SetText(entry["note"].Text());
  const double y = NOTE_HEIGHT - GAP - ui::BUTTON_HEIGHT;
  ui::TextButton(*window, _(this, "Сохранить"), 80,
                 window->Weak([&main = main_, &window = *window, field, id = entry["id"]] {
                   main.Module<cHero>().CommandPointNote(id, field->Text());
                   window.Destroy();
                 }),
                 {NOTE_WIDTH / 2 - 85, y});
  ui::TextButton(*window, _(this, "Отмена"), 80, window->Weak([&window = *window] { window.Destroy(); }),
                 {NOTE_WIDTH / 2 + 5, y});
  ui::ShowCentered(main_, window);
}
