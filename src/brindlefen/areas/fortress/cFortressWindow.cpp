/*
 * Builds the fortress window from a single payload: a fixed info panel on the left and the tabs on
 * the right. The constructor keeps the payload and its `f` record first, since both halves are
 * made from them. Later answers replace the contents of the siege or history tab and leave the
 * info panel as it was at opening. Button callbacks go through the modules, and cFortress hands
 * the answers back through the Update methods and ShowSiegeResults. For that last one, history_
 * has to follow the newest history tab.
 */
#include "brindlefen/areas/fortress/cFortressWindow.h"

#include "brindlefen/areas/fortress/FortressUi.h"
#include "brindlefen/areas/fortress/SiegeTab.h"
#include "brindlefen/areas/fortress/cFortress.h"
#include "brindlefen/areas/fortress/cHistoryTab.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Numbers.h"

namespace {

// The columns fill the content width exactly: 245 + 10 + 445 = 700.
constexpr double INFO_WIDTH = 245, INFO_HEIGHT = 600, PICTURE_WIDTH = 235, PICTURE_HEIGHT = 200, GAP = 10;
constexpr double TABS_WIDTH = 445, TABS_HEIGHT = 560;
// Two buttons of 120 with 10 between them take 250 of the 400, which leaves 75 on either side.
constexpr double COLUMN_WIDTH = 400, GROUP_TITLE_HEIGHT = 25, GROUP_ROW_HEIGHT = 30, GROUP_BUTTON_WIDTH = 120;

// A box of the clan tab: a title and its buttons, two to a row.
struct Group {
  Markup title;
  // The order here is the order on screen, left to right and then down.
  std::vector<std::pair<QString, Callback<>>> buttons;
};

}  // namespace

// The `f` record is taken from the parameter and not from data_, so the order in which the two
// members are declared does not matter.
cFortressWindow::cFortressWindow(cMain& main, const Value& fortressData)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = cFortress::FORTRESS_CONTENT_WIDTH + 30,
                             .height = cFortress::FORTRESS_CONTENT_HEIGHT + 30,
                             .shadow = true,
                             .isModal = true}}),
      data_(fortressData),
      fortress_(fortressData["f"]) {
  const auto contents = New<cControlBase>(
      main, {.width = cFortress::FORTRESS_CONTENT_WIDTH, .height = cFortress::FORTRESS_CONTENT_HEIGHT});
  contents->AddChild(MakeFortressInfo());
  MakeFortressTabs(*contents);
  // Cuts off whatever a long text or list would push past the contents.
  contents->ClipTo(cFortress::FORTRESS_CONTENT_WIDTH, cFortress::FORTRESS_CONTENT_HEIGHT);
  SetContents(contents);
  // The button belongs to the window and not to the clipped contents, so its place counts from the
  // outer width of 730 and its right edge lands at 722. Closing goes through the module, which
  // destroys the window it holds.
  ui::CancelButton(*this, Weak([this] { Module().Destroy(); }),
                   {cFortress::FORTRESS_CONTENT_WIDTH + 30 - fortress::CLOSE_WIDTH - 8, 8});
}

cFortressWindow::~cFortressWindow() = default;

cFortress& cFortressWindow::Module() const { return main_.Module<cFortress>(); }

// Builds the tab from the answer alone; data_ keeps the payload from opening.
void cFortressWindow::UpdateSiege(const Value& params) {
  tabPanel_->SetTabContent(cFortress::TAB_ID_SIEGE, MakeTab(cFortress::TAB_ID_SIEGE, params));
}

// MakeTab also points history_ at the new tab, so results that arrive later are shown there and
// not in the one replaced.
void cFortressWindow::UpdateHistory(const Value& sieges) {
  tabPanel_->SetTabContent(cFortress::TAB_ID_HISTORY, MakeTab(cFortress::TAB_ID_HISTORY, sieges));
}

// False means that nothing was shown. cFortress does not open a separate window in that case.
bool cFortressWindow::ShowSiegeResults(const Value& params) {
  // Results for a history tab that the player has left since are dropped, as for a closed one.
  if (!history_ || !history_->IsShown()) return false;
  history_->ShowResults(params);
  return true;
}

Ref<cControlBase> cFortressWindow::MakeFortressInfo() {
  const auto panel = New<cControlBase>(main_, {.width = INFO_WIDTH, .height = INFO_HEIGHT});
  AddPicture(*panel);
  const Value fid = fortress_["fid"];
  const double width = INFO_WIDTH - 10;
  double y = PICTURE_HEIGHT + GAP;
  // Puts a field at y and moves y below it. The bottom is rounded up so that the next field starts
  // on a whole pixel: a bottom of 231.4 with a gap of 4 gives 236. The width of 235, shifted by 5,
  // stays centred in the panel's 245.
  const auto text = [&](cTextF::Type type, const Markup& html, double gap = 4) {
    const auto field = ui::Centered(*panel, type, html, y, width);
    field->SetX(5);
    y = std::ceil(field->Bottom()) + gap;
    return field;
  };
  text(cTextF::TEXT_TYPE_TITLE, markup::Colored(markup::GOLD, NameOf("fortress", fid)), GAP);
  text(cTextF::TEXT_TYPE_SIMPLE, _(this, "Контролируется") + ":");
  const auto badge = panel->AddChild(fortress::ClanBadge(main_, fortress_), 0, y);
  ui::CenterX(*badge, INFO_WIDTH);
  // The badge is no text field, so y is moved on by hand in the same way.
  y = std::ceil(badge->Bottom()) + GAP;

  // Read from the module and not from the payload, which may lack a tribute; before the first one
  // this shows zeros.
  const Value tax = Module().GetBanderlogsTax();
  text(cTextF::TEXT_TYPE_SIMPLE, _(this, "Дань Бандерлогам") + ":");
  text(cTextF::TEXT_TYPE_SIMPLE,
       _(this, "≈%0% ( %1 / %2 )",
         {markup::Plain(tax["tax"].Number()), markup::Plain(tax["info"]["free"].Number()),
          markup::Plain(tax["info"]["total"].Number())}),
       GAP);
  text(cTextF::TEXT_TYPE_MINI, TextOf("fortress", fid), GAP);

  MarkupList regions;
  for (const Value& region : data_["r"]) regions << NameOf("region", region["id"]);
  text(cTextF::TEXT_TYPE_SIMPLE, _(this, "Контролирует регионы") + ": ");
  text(cTextF::TEXT_TYPE_MINI, Joined(regions, ",<br>"));
  // The buttons are placed from the panel's bottom edge, so the y reached by the texts does not
  // affect them.
  AddInfoButtons(*panel);
  panel->ClipTo(INFO_WIDTH, INFO_HEIGHT);
  return panel;
}

void cFortressWindow::AddPicture(cControlBase& panel) {
  // The area is made before the lookup, so a fortress without object data leaves an empty frame
  // and the texts below keep their places.
  const auto area = panel.Add<cControlBase>({.x = 5, .width = PICTURE_WIDTH, .height = PICTURE_HEIGHT});
  area->ClipTo(PICTURE_WIDTH, PICTURE_HEIGHT);
  const auto descriptors = main_.GetData()->GetObjectData({{"ID", fortress_["tid"]}});
  if (descriptors.empty()) return;
  const auto model = area->AddChild(New<cModel>(main_, cModel::Options{.noShadow = true}));
  // The size is asked for in the callback and not right after this call, as the picture comes from
  // a server file. The callback is tied to the model and holds a bare pointer to it; a Ref there
  // could make the model keep itself alive.
  model->SetImage(ServerFile("pics/objects/", descriptors.front()["@NAME"].Text(), ".xml"),
                  model->Weak([model = model.Get()] {
                    const ModelSize size = model->GetDimensions();
                    // A model of 175 by 150 goes to (30, 25).
                    model->MoveTo(Round((PICTURE_WIDTH - size.width) / 2), Round((PICTURE_HEIGHT - size.height) / 2));
                  }));
}

void cFortressWindow::AddInfoButtons(cControlBase& panel) {
  const Value fid = fortress_["fid"];
  // Both rows are measured upwards from the bottom: 4 free below the lower row and 6 between the
  // rows.
  const double lower = INFO_HEIGHT - fortress::BUTTON_HEIGHT - 4, upper = lower - fortress::BUTTON_HEIGHT - 6;
  const std::pair<QString, Callback<Event&>> upperRow[] = {
      {_(this, "В Компас"), Weak([this] { Module().MakeBuyTeleportDialog(fortress_); })},
      {_(this, "Магазин"), Weak([this] { OpenShop(); })},
      {_(this, "Арена"), Weak([this, fid] {
         Module().CommandFortressArenaInfo({{"fid", fid}});
       })}};
  // Three buttons leave 245 - 240 = 5, shared by four gaps of 1.25. x itself stays unrounded, at
  // 1.25, 82.5 and 163.75, so that rounding errors do not add up along the row.
  const double upperPitch = (INFO_WIDTH - 3 * 80) / 4;
  double x = upperPitch;
  for (const auto& [caption, onClick] : upperRow) {
    ui::TextButton(panel, caption, 80, onClick, {Round(x), upper});
    x += 80 + upperPitch;
  }
  // The same with two buttons: three gaps of about 1.67 put them at 2 and 123.
  const double lowerPitch = (INFO_WIDTH - 2 * GROUP_BUTTON_WIDTH) / 3;
  ui::TextButton(panel, _(this, "Купить Клеймо"), GROUP_BUTTON_WIDTH, Weak([this] { BuyStamp(); }),
                 {Round(lowerPitch), lower});
  ui::TextButton(panel, _(this, "Обменять Ихор"), GROUP_BUTTON_WIDTH, Weak([this, fid] {
                   Module().CommandFeodIchorList({{"fid", fid}});
                 }),
                 {Round(2 * lowerPitch + GROUP_BUTTON_WIDTH), lower});
}

void cFortressWindow::OpenShop() {
  // A fortress without a positive shop id has no shop to open, and the click does nothing. Written
  // as a negation, the test also stops NaN, which `<= 0` would let through.
  if (!(fortress_["sid"].Number() > 0)) return;
  // A payload without a clan opens the shop as no clan's, not as the last one's.
  main_.Module<cHero>().OpenShop(fortress_["sid"], fortress_["clan_id"].Number());
}

// Asks before it buys: the command is sent from the confirmation's callback. The name, price and
// stock in the question come from the payload the window was opened with.
void cFortressWindow::BuyStamp() {
  // The flag is the text "t"; any other value, or none, counts as not working.
  if (fortress_["fwork"] != "t") {
    ui::Notice(main_, _(this, "Феод сейчас не работает"));
    return;
  }
  const Markup text = _(this, "Купить") + "<br><FONT COLOR='#FFE794'>" + NameOf("item", fortress_["fstamp_tid"]) +
                      "</FONT><br>" +
                      _(this, "за %0", {NameOf("item", 31) + " x" + markup::Plain(Grouped(fortress_["fstamp_p"]))}) +
                      "<br><br>" + _(this, "Всего доступно: %0 шт.", {markup::Plain(fortress_["fstamp_c"])});
  // Taken into a local so that the callback carries its own value and does not need fortress_
  // later.
  const Value fid = fortress_["fid"];
  ui::Confirm(main_, text, Weak([this, fid] { Module().CommandFeodBuyStamp({{"fid", fid}}); }), 180);
}

void cFortressWindow::MakeFortressTabs(cControlBase& contents) {
  tabPanel_ = contents.Add<cTabPanel>({.box = {.x = INFO_WIDTH + GAP, .width = TABS_WIDTH, .height = TABS_HEIGHT},
                                       .button_width = 100,
                                       .button_border = 6,
                                       .body_border = 5});
  const Value fid = fortress_["fid"];
  // The tab starts with what the payload holds, and its callback asks the server for a fresh
  // state, which comes in through UpdateSiege.
  tabPanel_->AddTab({.name = _(this, "Осада"),
                     .content = MakeTab(cFortress::TAB_ID_SIEGE, data_),
                     .callBack = Weak([this, fid] { Module().CommandGetInfo(fid); })});
  tabPanel_->AddTab({.name = _(this, "История"),
                     .content = MakeTab(cFortress::TAB_ID_HISTORY, data_),
                     .callBack = Weak([this, fid] { Module().CommandFortressHistory(fid); })});
  // Only a standing of 0 hides the clan's tab; a payload without one shows it.
  if (data_["hfstatus"] != cFortress::FORTRESS_HERO_STATUS_COMMON) {
    // Added last, so leaving it out does not shift the positions of the other two. It has no
    // callback because it holds only buttons and nothing to refresh.
    tabPanel_->AddTab({.name = _(this, "Клан"), .content = MakeTab(cFortress::TAB_ID_OPTIONS, data_)});
  }
  // Comes after the AddTab calls, since the tab has to exist before it can be shown.
  tabPanel_->ShowTab(cFortress::TAB_ID_SIEGE);
}

// The one place where a tab id becomes contents, used both at opening and for updates. The default
// case is the clan tab, which ignores params and works from fortress_.
Ref<DisplayObject> cFortressWindow::MakeTab(int id, const Value& params) {
  switch (id) {
    case cFortress::TAB_ID_SIEGE:
      return MakeSiegeInfo(main_, params);
    case cFortress::TAB_ID_HISTORY:
      return MakeHistory(params);
    default:
      return MakeClanOptions();
  }
}

Ref<cControlBase> cFortressWindow::MakeHistory(const Value& sieges) {
  const auto history = New<cHistoryTab>(main_, sieges);
  history_ = history;
  return history;
}

Ref<cControlBase> cFortressWindow::MakeClanOptions() {
  const Value fid = fortress_["fid"];
  // Makes a button callback from a pointer to a command. `asId` must match what the command
  // expects: true passes the bare id to those that wrap it as `id`, false passes a {"fid": ...}
  // record to those that forward it. A wrong flag still compiles but sends the wrong keys.
  const auto send = [this, fid](void (cFortress::*command)(const Value&), bool asId) -> Callback<> {
    return Weak([this, fid, command, asId] { (Module().*command)(asId ? fid : Value{{"fid", fid}}); });
  };
  const Group groups[] = {
      {_(this, "Кланы, подавшие заявку на защиту Крепости"),
       {{_(this, "Список заявок"), send(&cFortress::CommandGetDefenders, true)}}},
      {_(this, "Феод Крепости"),
       {{_(this, "Продажа Клёйм"), send(&cFortress::CommandFeodSetStamp, false)},
        {_(this, "Настройки Феода"), send(&cFortress::CommandFeodSets, false)},
        {_(this, "Обменять Ихор"), send(&cFortress::CommandFeodIchorExchangeList, false)}}},
      {_(this, "Казна Крепости"),
       {{_(this, "Плата за объекты"), send(&cFortress::CommandGetObjectsTax, true)},
        {_(this, "Взять золото"), send(&cFortress::CommandGetTreasure, true)}}},
      {_(this, "Клановые Короны"), {{_(this, "Взять Короны"), send(&cFortress::CommandCrowns, true)}}}};

  const auto panel = New<cControlBase>(main_, {.width = cFortress::tabWidth, .height = cFortress::tabHeight});
  // Half of the 30 left over, less 5, puts the column at x 10. It is given no height, so its
  // height is asked for once the boxes are in.
  const auto column = panel->Add<cControlBase>({.x = (cFortress::tabWidth - COLUMN_WIDTH) / 2 - 5, .y = GAP});
  double y = 0;
  for (const Group& group : groups) {
    // Rounds up, so three buttons take two rows and one button takes one.
    const int rows = (std::ssize(group.buttons) + 1) / 2;
    // One row makes a box 55 high, two rows 85.
    const double height = GROUP_TITLE_HEIGHT + rows * GROUP_ROW_HEIGHT;
    const auto box = column->Add<cControlBase>({.y = y, .width = COLUMN_WIDTH, .height = height, .border = 11});
    box->SetStoneBackground();
    ui::CenterY(
        *ui::Centered(*box, cTextF::TEXT_TYPE_SIMPLE, markup::Colored(markup::GOLD, group.title), 0, COLUMN_WIDTH),
        GROUP_TITLE_HEIGHT);
    for (int index = 0; index < std::ssize(group.buttons); ++index) {
      // True for the last button of an odd number, which has its row to itself and is centred.
      const bool alone = index % 2 == 0 && index + 1 == std::ssize(group.buttons);
      const double middle = COLUMN_WIDTH / 2;
      // A lone button stands at 140, a pair at 75 and 205.
      const double x =
          alone ? middle - GROUP_BUTTON_WIDTH / 2 : (index % 2 == 0 ? middle - GROUP_BUTTON_WIDTH - 5 : middle + 5);
      // Centres a button of 24 in its row of 30 and lifts it by 2: the first row starts at 26, the
      // second at 56.
      const double top = GROUP_TITLE_HEIGHT + (index / 2) * GROUP_ROW_HEIGHT + (GROUP_ROW_HEIGHT - 24) / 2 - 2;
      ui::TextButton(*box, group.buttons[index].first, GROUP_BUTTON_WIDTH, group.buttons[index].second, {x, top});
    }
    y += height + GAP;
  }
  const double room = cFortress::tabHeight - 2 * GAP;
  // The present boxes end at 55 + 85 + 55 + 55 plus three gaps of 10, or 280, well within the room
  // of 520; scrolling starts only when more groups are added.
  if (column->Height() > room) ui::Scroll(*panel, column, room);
  panel->ClipTo(cFortress::tabWidth, cFortress::tabHeight);
  return panel;
}
