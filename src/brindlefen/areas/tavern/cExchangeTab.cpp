/*
 * Builds a clipped tab around one stone-backed list and hands the making of its buttons to a lazy
 * view. The constructor calls MakeDialogList once, and the lazy view's callback later calls
 * MakeDialogButton for one index at a time, reading from a shared copy of the dialogs that
 * outlives the constructor's parameter. Releasing a button passes that dialog's eid and did to
 * cHero, which asks for the offers.
 */
#include "brindlefen/areas/tavern/cExchangeTab.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/tavern/cTavern.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"

namespace {

constexpr Point BUTTON{400, 55}, ITEM{44, 44};
constexpr double PITCH = 65, LIST_TOP = 5, LIST_ROOM = 30, VIEW_HEIGHT = 470, ITEM_LEFT = 15, BAR_WIDTH = 16;

}  // namespace

cExchangeTab::cExchangeTab(cMain& main, const Value& dialogs)
    : cControlBase(main, {.width = cTavern::TAVERN_TAB_WIDTH, .height = cTavern::TAVERN_TAB_HEIGHT}) {
  ClipTo(cTavern::TAVERN_TAB_WIDTH, cTavern::TAVERN_TAB_HEIGHT);
  const auto list = AddChild(MakeDialogList(dialogs, cTavern::TAVERN_TAB_WIDTH - 20));
  ui::CenterX(*list, cTavern::TAVERN_TAB_WIDTH);
  list->SetY(LIST_TOP);
  // A list that fits the tab gets no scrolling.
  if (list->Height() > cTavern::TAVERN_TAB_HEIGHT) ui::Scroll(*this, list, VIEW_HEIGHT)->SetX(Width() - BAR_WIDTH);
}

Ref<cControlBase> cExchangeTab::MakeDialogList(const Value& dialogs, double width) {
  // The height is fixed from the count, before any button exists: 4 dialogs give 4 * 65 + 30 =
  // 290.
  const auto list = New<cControlBase>(main_, {.width = width, .height = dialogs.Size() * PITCH + LIST_ROOM});
  list->SetStoneBackground();
  // The buttons are made as they scroll into sight; the list scrolls as a whole, its stone with it.
  const auto shown = std::make_shared<const std::vector<Value>>(dialogs.Items());
  list->AddChild(
      New<cLazyView>(main_, {.box = {.width = width},
                             .list = {.count = static_cast<int>(shown->size()),
                                      .gap = PITCH - BUTTON.y,
                                      .measured = Weak([this, shown, width](int index) -> Ref<DisplayObject> {
                                        const auto holder = New<cControlBase>(main_, {.width = width});
                                        ui::CenterX(*holder->AddChild(MakeDialogButton(shown->at(index))), width);
                                        return holder;
                                      }),
                                      .view = list}}));
  return list;
}

Ref<cControlBase> cExchangeTab::MakeDialogButton(const Value& dialog) {
  const auto button = New<cControlBase>(main_, {.width = BUTTON.x, .height = BUTTON.y, .border = 14, .shadow = true});
  button->SetStoneBackground();
  // The label is centred in what the picture leaves free: with a tid the text area starts at 15 +
  // 44 = 59 and is 341 wide, without one it is the whole 400.
  double textLeft = 0;
  if (dialog["tid"].Exists()) {
    const auto item = button->Add<cCommonItem>({.box = {.x = ITEM_LEFT, .width = ITEM.x, .height = ITEM.y},
                                                .image = ServerFile("pics/items/", dialog["tid"].Text(), ".png")});
    ui::CenterY(*item, BUTTON.y);
    textLeft = item->Right();
  }
  const auto text = ui::Label(*button, __("dialog::name::" + dialog["did"].Text()));
  text->SetMouseEnabled(false);
  ui::Center(*text, {textLeft, 0, BUTTON.x - textLeft, BUTTON.y});
  ui::HandCursor(main_, *button);
  // The ids are captured by value, so the handler does not depend on the dialog reference.
  button->On(Event::RELEASE, Weak([this, id = dialog["eid"], did = dialog["did"]] {
               main_.Module<cHero>().CommandExchangeList(id, did);
             }));
  return button;
}
