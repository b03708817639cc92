/*
 * Stacks four lists from top to bottom: friends, foes, the black list and moderators. Three are
 * picked by kind from the contacts passed in; the black list is read from cChat and can be rebuilt
 * alone in its place. AddBox sorts a list and hands it to a lazy view, which calls FillRow for a
 * row when it is needed. Removing a friend or foe goes out as a command through cUser, while the
 * black list is changed in cChat first and then refreshed.
 */
#include "brindlefen/areas/account/cContactsTab.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cAnimation.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Sort.h"

namespace {

// By kind.
constexpr const char* TITLES[] = {"Друзья", "Недруги", "Модераторы", "Чёрный список"};

constexpr double SHORT_BOX_HEIGHT = 100, ROW_HEIGHT = 16, GAP = 5, SCROLL_BAR_WIDTH = 16, NAME_WIDTH = 120, ROW_X = 5;
constexpr double NAME_GAP = 2;

bool IsOnline(const Value& contact) { return contact["online"].Int() > 0; }

// Those online first, then by name.
struct Listing {
  bool isOnline;
  QString name;
};

Listing ListingOf(const Value& contact) { return {IsOnline(contact), contact["hname"].Text()}; }

bool IsListedBefore(const Listing& a, const Listing& b) {
  if (a.isOnline != b.isOnline) return a.isOnline;
  return a.name < b.name;
}

}  // namespace

cContactsTab::cContactsTab(cMain& main, const Value& contacts, Point room)
    : cControlBase(main), boxWidth_(room.x - 10), tallBoxHeight_(std::floor((room.y - 250) / 2 - 10)) {
  const auto ofKind = [&](int kind) {
    std::vector<Value> list;
    for (const Value& contact : contacts) {
      if (contact["t"] == kind) list.push_back(contact);
    }
    return list;
  };
  const auto friends = AddBox(cUser::SOCIAL_TYPE_WHITE, ofKind(cUser::SOCIAL_TYPE_WHITE), 0);
  const auto foes = AddBox(cUser::SOCIAL_TYPE_BLACK, ofKind(cUser::SOCIAL_TYPE_BLACK), friends->Bottom() + GAP);
  mutedBox_ = AddBox(cUser::SOCIAL_TYPE_MUTED, BlackList(), foes->Bottom() + GAP);
  AddBox(cUser::SOCIAL_TYPE_MODERATOR, ofKind(cUser::SOCIAL_TYPE_MODERATOR), mutedBox_->Bottom() + GAP);
  ClipTo(boxWidth_, room.y - 50);
}

std::vector<Value> cContactsTab::BlackList() const { return main_.Module<cChat>().GetBlackList().Items(); }

void cContactsTab::UpdateMutedList() {
  // The position must be read before the box is destroyed. The black list's box has a fixed
  // height, so the moderators below it need not move however many entries come or go.
  const double y = mutedBox_->Y();
  mutedBox_->Destroy();
  mutedBox_ = AddBox(cUser::SOCIAL_TYPE_MUTED, BlackList(), y);
}

Ref<cControlBase> cContactsTab::AddBox(int kind, std::vector<Value> contacts, double y) {
  const bool takesNames = kind == cUser::SOCIAL_TYPE_WHITE || kind == cUser::SOCIAL_TYPE_BLACK;
  const double height = takesNames ? tallBoxHeight_ : SHORT_BOX_HEIGHT;
  const auto box = Add<cControlBase>({.y = y, .width = boxWidth_, .height = height, .border = 11});
  box->SetStoneBackground();
  // The kind is used directly as an index, so the SOCIAL_TYPE constants have to stay within 0 to 3
  // and in the order of TITLES.
  double top = ui::Centered(*box, cTextF::TEXT_TYPE_TITLE, _(this, TITLES[kind]), 0, boxWidth_)->Bottom();
  if (takesNames) top = AddInputRow(*box, kind, top);

  // Being stable, the sort leaves contacts with equal state and name in the order they came.
  StableSortByKey(contacts, ListingOf, IsListedBefore);
  // The rows are made as they scroll into sight.
  const auto shown = std::make_shared<const std::vector<Value>>(std::move(contacts));
  // The row maker shares ownership of the sorted contacts, because it is called long after AddBox
  // has returned.
  const auto list =
      New<cLazyView>(main_, {.box = {.y = top + GAP, .width = boxWidth_ - SCROLL_BAR_WIDTH, .height = 1},
                             .list = {.count = static_cast<int>(shown->size()),
                                      .gap = GAP,
                                      .measured = Weak([this, shown, kind](int index) -> Ref<DisplayObject> {
                                        const auto holder = New<cControlBase>(main_, {.height = ROW_HEIGHT});
                                        // The inner control insets the row by 5, so the x
                                        // positions in FillRow count from there and not from the
                                        // list's edge.
                                        FillRow(*holder->Add<cControlBase>({.x = ROW_X}), kind, shown->at(index));
                                        return holder;
                                      })}});
  // A box with an input row gives up 20 more to it: a tall box of 215 leaves 155 for the list, a
  // short one of 100 leaves 60.
  ui::Scroll(*box, list, height - (takesNames ? 60 : 40));
  return box;
}

double cContactsTab::AddInputRow(cControlBase& box, int kind, double y) {
  const auto input = account::HoldingInput(box, {5, y + 2}, boxWidth_ - 38);
  TextFormat format = input->DefaultFormat();
  format.size = 10;
  input->SetDefaultFormat(format);
  // Enter and the send button share this handler. The input is captured as a plain pointer, since
  // a Ref in a handler that the input itself holds would keep it alive.
  const Callback<> add = Weak([this, kind, input = input.Get()] {
    if (input->Text().isEmpty()) {
      ui::Notice(main_, _(this, "Введите имя героя"));
    } else {
      main_.Module<cUser>().CommandSetSocial({{"h", input->Text()}, {"t", kind}});
    }
  });
  account::OnEnter(*input, add);
  return ui::SkinButton(box, "gui/buttons/chat/send/", add, {boxWidth_ - 29, y})->Bottom();
}

void cContactsTab::FillRow(cControlBase& row, int kind, const Value& contact) {
  const bool isMuted = kind == cUser::SOCIAL_TYPE_MUTED, isRemovable = kind != cUser::SOCIAL_TYPE_MODERATOR;
  const Markup name = markup::Plain(contact["hname"]);
  // A muted row has no status icon, so its name starts at 0 instead of 20.
  const double nameX = isMuted ? 0 : 20, crossX = boxWidth_ - SCROLL_BAR_WIDTH - 10 - 16;
  const auto link = ui::Mini(row, markup::Link(name, name), {nameX, 0});
  link->SetTextColor(isMuted || IsOnline(contact) ? 0xFFFFFF : 0xAAAAAA);
  // A name ends before the remove cross, or within the list where there is none, as a narrow column leaves less room;
  // one that its larger text on a mobile device would take past that keeps the size it has elsewhere.
  const double room =
      std::min(NAME_WIDTH, (isRemovable ? crossX - NAME_GAP : boxWidth_ - SCROLL_BAR_WIDTH - ROW_X) - nameX);
  // In a box 170 wide the cross is at 128, so a friend's name gets min(120, 128 - 2 - 20) = 106.
  link->KeepGrowthWithin(room);
  ui::EndAtRoom(*link, room);
  link->On(Event::LINK, Weak([this, contact] { main_.GetData()->ShowHeroInteractionMenu(contact["hname"].Text()); }));

  if (!isMuted) {
    AddStatusIcon(row, contact);
    Markup tip = NameOf("hero", contact["thid"]) + " [ " + markup::Plain(contact["level"]) + " ]";
    if (contact["c"].Truthy()) tip += "\n" + markup::Plain(contact["c"]);
    ui::Tooltip(main_, *link, cTooltip::Options{.text = tip});
  }
  if (isRemovable) {
    ui::CloseCross(row, Weak([this, kind, contact] { AskToRemove(kind, contact); }), {crossX, 0},
                   _(this, "Удалить из списка"));
  }
}

void cContactsTab::AddStatusIcon(cControlBase& row, const Value& contact) {
  const auto icon = row.AddChild(New<cControlBase>(main_));
  ui::Image(*icon, account::StatusIcon(contact["status"]));
  if (!IsOnline(contact)) icon->AddFilter(cAnimation::GREY);
  // Only a contact with a battle id above 0 gets a click handler; for others the icon is just a
  // picture.
  if (contact["bid"].Int() <= 0) return;
  icon->On(Event::PRESS, Weak([this, contact](Event& event) {
             event.Stop();
             cUtils::ViewBattle(main_, contact["bid"], contact["fs"].Truthy());
           }));
}

void cContactsTab::AskToRemove(int kind, const Value& contact) {
  const Markup name = markup::Plain(contact["hname"]);
  if (kind == cUser::SOCIAL_TYPE_MUTED) {
    // The name leaves the black list before the update is asked for, so that a rebuilt box reads
    // the shortened list.
    const auto unmute = [this, contact] {
      main_.Module<cChat>().RemoveHeroFromBlackList(contact["hname"].Text());
      main_.Module<cUser>().UpdateMutedList();
    };
    cDialog::ShowDialog(main_, {.text = _(this, "Удалить\n%0\nиз чёрного списка?", {name}), .OnOk = Keep(unmute)});
    return;
  }
  const Markup list = _(this, kind == cUser::SOCIAL_TYPE_WHITE ? "Друзей" : "Недругов");
  const auto remove = [this, contact] { main_.Module<cUser>().CommandUnSocial({{"hid", contact["hid"]}}); };
  cDialog::ShowDialog(main_, {.text = _(this, "Удалить\n%0\nиз списка %1?", {name, list}), .OnOk = Keep(remove)});
}
