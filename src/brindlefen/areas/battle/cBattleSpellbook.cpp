/*
 * Builds the hero's spellbook from loaded pictures and lays its spells out in pages. Init works
 * out each school's frame and loads the pictures, then Build makes the window, one cell per spell
 * and the school labels. The cells are made once and kept in a list; choosing a school or turning
 * a page only moves them onto a fresh page control. A click on a cell goes to the battle module,
 * or opens the spell's description when Ctrl is held.
 */
#include "brindlefen/areas/battle/cBattleSpellbook.h"

#include "brindlefen/areas/battle/cBattle.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cWindow.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/base/Numbers.h"
#include "platform/base/Sort.h"

namespace {

// The chosen label stands 14 to the left of the others.
constexpr double LABEL_DEACTIVE_X_COORD = 478, LABEL_ACTIVE_X_COORD = 464;
constexpr double ALL_LABEL_Y = 270;
// With the height of their labels.
constexpr std::pair<int, double> SCHOOLS[] = {{cHero::SCHOOL_ID_WATER, 210},
                                              {cHero::SCHOOL_ID_AIR, 30},
                                              {cHero::SCHOOL_ID_EARTH, 90},
                                              {cHero::SCHOOL_ID_FIRE, 150}};

// The first six places fill the left half row by row and the last six the right half, so a spell's
// place on the page is its index here.
constexpr Point PLACES[] = {{55, 20},  {150, 20}, {55, 122},  {150, 122}, {55, 223},  {150, 223},
                            {265, 20}, {360, 20}, {265, 122}, {360, 122}, {265, 223}, {360, 223}};
constexpr int PAGE_SIZE = std::size(PLACES);
// A school's picture takes the first places of its first page.
constexpr int PICTURE_PLACES = 2;
constexpr double NAME_WIDTH = 100;

// The same path serves as the load request and the cache key, so the book finds in the store just
// what Init asked for.
QString BookPicture(const QString& name) { return cMain::GetImage("spellbook/" + name + ".png"); }
QString IconPicture(const Value& spell) {
  return cMain::GetImage(ServerFile("spells/small/", spell["ico"].Text(), ".png"));
}
QString LabelOf(int school) { return "label_" + QString::number(school); }
QString PictureOf(int school) { return "spells_" + QString::number(school); }

}  // namespace

cBattleSpellbook::cBattleSpellbook(cMain& main, Value spells) : main_(main), heroSpells_(std::move(spells)) {}

cBattleSpellbook::~cBattleSpellbook() = default;

// May be called again: the old book is removed at once, and IsReady() can be true only after the
// new pictures have come and Build has run. onReady follows Build, so the callback may already
// show the book.
void cBattleSpellbook::Init(Callback<> onReady) {
  RemoveBook();
  const cBattle& battle = main_.Module<cBattle>();
  // Each skill of a school sets the hero's mastery of it, which picks the frame of the school's spells.
  std::map<int, int> mastery;
  for (const Value& skill : battle.GetHeroInfo(battle.GetMyHeroPlace())["skills"]) {
    for (const auto& [school, labelY] : SCHOOLS) {
      if (skill["sid"] == school) mastery[school] = skill["l"].Int();
    }
  }
  frames_.clear();
  // A school without a skill gets mastery 0 from the map, so its frame name ends in _0; a skill of
  // level 2 gives one ending in _2.
  for (const auto& [school, labelY] : SCHOOLS)
    frames_[school] = BookPicture(QString("spell_%1_%2").arg(school).arg(mastery[school]));

  QStringList pictures;
  for (const char* name : {"fone", "close", "left", "right", "label_all"}) pictures << BookPicture(name);
  for (const auto& [school, y] : SCHOOLS) pictures << BookPicture(LabelOf(school)) << BookPicture(PictureOf(school));
  for (const Value& spell : heroSpells_) {
    // A spell of a school outside SCHOOLS has no frame, and then its icon is not requested either.
    if (const QString frame = FramePicture(spell); !frame.isEmpty()) pictures << frame << IconPicture(spell);
  }
  main_.GetStore()->LoadImages(pictures, Weak([this, onReady] {
                                 Build();
                                 onReady();
                               }));
}

QString cBattleSpellbook::FramePicture(const Value& spell) const {
  const auto frame = frames_.find(main_.GetData()->Spell(spell["tid"])["@SCHOOL"].Int());
  return frame != frames_.end() ? frame->second : QString();
}

void cBattleSpellbook::Build() {
  const Value position = cGameOptions::GetOption("spellbook");
  // The place is saved at the end of each drag and read back by the next Build.
  const Callback<> storePosition = Weak([this] {
    if (book_) cGameOptions::SetOptions("spellbook", {{"x", book_->X()}, {"y", book_->Y()}});
  });
  const auto book = New<cControlBase>(main_, {.x = position["x"].Number(),
                                              .y = position["y"].Number(),
                                              .shadow = true,
                                              .isDraggable = true,
                                              .OnStopDrag = storePosition});
  book->SetVisible(false);
  // book_ is a weak reference: the dialog layer keeps the book alive, and the local one holds it
  // until it is added there.
  book_ = main_.GetDialogSprite()->AddChild(book);

  // The entries come before SetSchool below, which lays out the first page from them.
  for (const Value& spell : heroSpells_) AddEntry(spell);
  // The background goes in first so that the rest lies above it, and it gives the book the size by
  // which the close button is placed.
  AddPicture(*book, "fone", {});
  AddPicture(*book, "close", {book->Width() - 170, book->Height() - 7}, Weak([this] { SwitchVisible(); }));
  const auto addLabel = [&](int school, const QString& name, double y) {
    const auto label =
        AddPicture(*book, name, {LABEL_DEACTIVE_X_COORD, y}, Weak([this, school] { SetSchool(school); }));
    if (label) labels_[school] = label;
  };
  for (const auto& [school, y] : SCHOOLS) addLabel(school, LabelOf(school), y);
  addLabel(SCHOOL_ID_ALL, "label_all", ALL_LABEL_Y);
  if (labels_.contains(SCHOOL_ID_ALL)) SetSchool(SCHOOL_ID_ALL);
}

Ref<cControlBase> cBattleSpellbook::AddPicture(cControlBase& parent, const QString& name, Point at,
                                               Callback<> onRelease) {
  const cFileStore& store = *main_.GetStore();
  // A picture that failed to load yields an empty reference, and the caller goes on without that
  // control.
  if (!store.isBitmapCached(BookPicture(name))) return {};
  const auto control = parent.Add<cControlBase>({.x = at.x, .y = at.y});
  control->AddChild(New<Bitmap>(store.GetFromCache(BookPicture(name)), true));
  if (onRelease) {
    ui::StopPresses(*control);
    control->On(Event::RELEASE, onRelease);
  }
  return control;
}

// Only the first record of each spell type gets a cell, and only if both its frame and its icon
// were loaded. The cell has no parent yet; SetBookPage puts it on a page.
void cBattleSpellbook::AddEntry(const Value& spell) {
  const cFileStore& store = *main_.GetStore();
  const bool isRepeated = std::any_of(entries_.begin(), entries_.end(),
                                      [&](const Entry& entry) { return entry.data["tid"] == spell["tid"]; });
  if (isRepeated || !store.isBitmapCached(FramePicture(spell)) || !store.isBitmapCached(IconPicture(spell))) return;

  const auto cell = New<cControlBase>(main_);
  // The frame's bounds set the layout of the cell: the icon is centred in it, the count sits near
  // its bottom right corner and the name goes below it.
  const Rect frame = cell->AddChild(New<Bitmap>(store.GetFromCache(FramePicture(spell)), true))->LocalBounds();
  ui::Center(*cell->AddChild(New<Bitmap>(store.GetFromCache(IconPicture(spell)), true)), frame);
  const auto count = cell->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                        .y = frame.height - 25,
                                        .width = frame.width - 3,
                                        .color = cTextF::GOLD,
                                        .align = Align::Right,
                                        .mouseEnabled = false});
  count->AddFilter(GlowFilter{.color = 0x000000, .blurX = 4, .blurY = 4, .strength = 4});
  const Markup name = "<FONT COLOR='#FFE794'>" + NameOf("spell", spell["tid"].Int()) + "</FONT>";
  cell->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                     .text = name + "<br>" + _(this, "Мана") + ": " + Markup::Escaped(NumberText(spell["mp"].Number())),
                     .x = Round((frame.width - NAME_WIDTH) / 2),
                     .y = frame.height,
                     .width = NAME_WIDTH,
                     .align = Align::Center,
                     .fixedSize = true,
                     .mouseEnabled = false});

  const double effect = spell["effect"].Number();
  if (effect > 0)
    ui::Tooltip(main_, *cell, {.text = _(this, "Базовый эффект") + ": " + Markup::Escaped(NumberText(effect))});
  ui::HandCursor(main_, *cell);
  ui::StopPresses(*cell);
  cell->On(Event::RELEASE, Weak([this, spell](Event& event) {
             if (main_.GetKeys(event).ctrl) return ShowSpellInfo(spell);
             main_.Module<cBattle>().SpellListClick(spell["id"].Int());
           }));

  // School and level come from the catalogue entry of the spell's type, not from the hero's
  // record.
  const XmlNode type = main_.GetData()->Spell(spell["tid"]);
  entries_.push_back({spell, type["@SCHOOL"].Int(), type["@LEVEL"].Int(), cell, count});
  // The entry has to be in the list already, because UpdateSpellCount finds the label by searching
  // there.
  UpdateSpellCount(spell["id"].Int(), spell["c"]);
}

// The id here is the record's own, not the spell type by which repeats are left out. An id without
// an entry changes nothing.
void cBattleSpellbook::UpdateSpellCount(int id, const Value& count) {
  for (const Entry& entry : entries_) {
    if (entry.data["id"] != id) continue;
    entry.countField->SetHtml("<b><FONT COLOR='#FFE794'>" + Markup::Escaped(NumberText(count.Number())) + "</b>");
    // A spell that has run out stays out for the rest of the battle; a later count only changes the label.
    if (count.Number() != 0) continue;
    entry.cell->SetEnabled(false);
  }
}

void cBattleSpellbook::SetSchool(int school) {
  currentSchool_ = school;
  for (const auto& [id, label] : labels_) label->SetX(id == school ? LABEL_ACTIVE_X_COORD : LABEL_DEACTIVE_X_COORD);
  SetBookPage(0);
}

void cBattleSpellbook::SetBookPage(int number) {
  const bool isAll = currentSchool_ == SCHOOL_ID_ALL;
  // A copy is sorted or filtered, so the entries keep the hero's order for the next page or
  // school.
  std::vector<Entry> listed = entries_;
  if (isAll) {
    // Lower levels come first, and within a level the spells are grouped by school. The stable
    // sort keeps the hero's order among equals.
    StableSort(listed, [](const Entry& a, const Entry& b) {
      return std::pair(a.level, a.school) < std::pair(b.level, b.school);
    });
  } else {
    std::erase_if(listed, [this](const Entry& entry) { return entry.school != currentSchool_; });
  }

  // The cells outlive the pages.
  for (const Entry& entry : entries_) entry.cell->RemoveFromParent();
  if (page_) page_->Destroy();
  page_ = book_->Add<cControlBase>({});
  if (!isAll && number == 0) AddPicture(*page_, PictureOf(currentSchool_), {60, 30});

  // A school's first page starts at -2, so places 0 and 1 stay free for the picture and spells 0
  // to 9 fill the other ten. Its second page starts at 1 * 12 - 2 = 10. With all schools the pages
  // start at 0, 12 and so on.
  const int first = number * PAGE_SIZE - (isAll ? 0 : PICTURE_PLACES);
  for (int place = 0; place < PAGE_SIZE; ++place) {
    const int index = first + place;
    if (index >= 0 && index < std::ssize(listed)) page_->AddChild(listed[index].cell, PLACES[place].x, PLACES[place].y);
  }
  if (number > 0) AddPicture(*page_, "left", {38, 9}, Weak([this, number] { SetBookPage(number - 1); }));
  // For 14 spells of one school, the first page ends before index -2 + 12 = 10, so the arrow is
  // shown; the second ends before 22 and has none.
  if (first + PAGE_SIZE < std::ssize(listed)) {
    AddPicture(*page_, "right", {427, 7}, Weak([this, number] { SetBookPage(number + 1); }));
  }
}

void cBattleSpellbook::ShowSpellInfo(const Value& spell) {
  // At most one description is open at a time.
  if (itemInfoWindow_) itemInfoWindow_->Destroy();
  const auto panel = main_.GetData()->SpellInfoSprite({{"tid", spell["tid"]},
                                                       {"image", IconPicture(spell)},
                                                       {"effect", spell["effect"]},
                                                       {"closeButton", true},
                                                       {"level", spell["level"]},
                                                       {"mp", spell["mp"]}});
  const double width = panel->Width() + 30;
  const double height = panel->Height() + 40;
  const auto window =
      New<cWindow>(main_, {.contents = panel,
                           .flags = cWindow::FLAG_NEED_CENTER,
                           .box = {.width = width, .height = height, .shadow = true, .isDraggable = true}});
  // The window opens 15 below the pointer and flips to the left if it would cross the right edge.
  // Flipping up takes off the 15 as well: with the pointer at 500 and a height of 200, 515 becomes
  // 300 and the window ends at the pointer.
  Point at = main_.LocalPointer() + Point(0, 15);
  if (at.x + width > cMain::WINDOW_WIDTH) at.x -= width;
  if (at.y + height > cMain::WINDOW_HEIGHT) at.y -= height + 15;
  itemInfoWindow_ = main_.GetDialogSprite()->AddChild(window, Round(at.x), Round(at.y));
}

// Call only while IsReady() holds, as the book is used without a check.
bool cBattleSpellbook::SwitchVisible() {
  book_->SetVisible(!book_->IsVisible());
  return book_->IsVisible();
}

void cBattleSpellbook::RemoveBook() {
  // Cells that are not on the open page have no parent, so destroying the book would not reach
  // them; each is destroyed by itself.
  for (const Entry& entry : std::exchange(entries_, {})) entry.cell->Destroy();
  labels_.clear();
  page_ = nullptr;
  if (book_) book_->Destroy();
}

void cBattleSpellbook::Destroy() {
  // Ended first, so that a picture load still under way cannot build a new book after this one is
  // gone.
  EndLifetime();
  RemoveBook();
}
