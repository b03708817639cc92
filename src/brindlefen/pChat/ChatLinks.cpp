// What the links of chat lines open.

#include "brindlefen/pChat/cChat.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGame/hero/cHero.h"
#include "brindlefen/pGame/menu/cMenu.h"
#include "brindlefen/pUtils/cURL.h"
#include "platform/system/Browser.h"

namespace {

// The pieces are the type, "item", the durability, the full durability and the instance.
void OpenItem(cMain& main, const QStringList& pieces) {
  // A fifth piece means one particular item: "7_item_3_10_99" passes instance 99 and type 7, and
  // the durabilities are not used.
  if (pieces.size() > 4) return main.Module<cChat>().GetHooks().showItemInstance(pieces[4], pieces[0]);
  Value item = {{"tid", pieces[0]}};
  // Durability needs both of its pieces; "7_item" asks for the type alone.
  if (pieces.size() > 3) item.Set("art", {{"d", pieces[2]}, {"dmax", pieces[3]}});
  main.GetData()->ShowItemInfo(item);
}

// False for a target of no known kind.
bool OpenByKind(cMain& main, const QStringList& pieces) {
  // A target without an underscore has an empty kind, so it matches no branch and the result is
  // false.
  const QString key = pieces.first(), kind = pieces.value(1);
  const cChat::Hooks& open = main.Module<cChat>().GetHooks();
  if (kind == "item") {
    OpenItem(main, pieces);
  } else if (kind == "object") {
    main.GetData()->MakeObjectInfoWindow({{"tid", key}});
  } else if (kind == "game") {
    main.Module<cMenu>().GetHooks().openTote(Value::Record());
  } else if (kind == "hong") {
    main.Module<cHero>().CommandGetHongTab(key, {{"a", false}, {"o", true}});
  } else if (kind == "events") {
    main.Module<cHero>().CommandGetOpenEventsList(key);
  } else if (kind == "gamejoin") {
    open.joinBetGame(key);
  } else if (kind == "clan") {
    open.showClanInfo(Value(key).Int());
  } else if (kind == "medal" || kind == "achievement") {
    main.Module<cHero>().CommandMakeHeroWindow({{"c", cHero::CONTAINER_ID_ACHIEVEMENT}});
  } else {
    return false;
  }
  return true;
}

// Returns the menu so that LinkHandler can close it when the next link is followed.
Ref<cControlBase> OpenHeroMenu(cMain& main, const QString& name) {
  const Ref<cControlBase> menu = main.GetData()->MakeHeroInteractionMenu(name);
  ui::ShowMenu(main, menu);
  return menu;
}

}  // namespace

void cChat::LinkHandler(const QString& target) {
  if (heroMenu_) heroMenu_->Destroy();
  const QStringList pieces = target.split(u'_');
  // Drops only the last piece, so underscores within a name or an address survive:
  // "dark_knight_hero" gives "dark_knight".
  const QString withoutEnding = target.section(u'_', 0, -2);
  if (pieces.last() == "link") {
    // An address outside the own site is ignored without a message.
    if (IsOwnSiteAddress(withoutEnding)) Browser::Open(withoutEnding);
  } else if (target.endsWith("_hero")) {
    // Tested before OpenByKind, because a hero named "x_item" has the target "x_item_hero", whose
    // second piece would read as an item.
    heroMenu_ = OpenHeroMenu(main_, withoutEnding);
  } else if (!OpenByKind(main_, pieces)) {
    // A target of no known kind is taken whole as a hero's name.
    heroMenu_ = OpenHeroMenu(main_, target);
  }
}
