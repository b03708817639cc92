// What the links of chat lines open.

#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/cURL.h"
#include "platform/system/Browser.h"

namespace {

// The pieces are the type, "item", the durability, the full durability and the instance.
void OpenItem(const LinkRouter& links, const QStringList& pieces) {
  if (pieces.size() > 4) return links.Open(link_kind::ITEM_INSTANCE, {{"id", pieces[4]}, {"tid", pieces[0]}});
  Value item = {{"id", pieces[0]}};
  if (pieces.size() > 3) {
    item.Set("d", pieces[2]);
    item.Set("dmax", pieces[3]);
  }
  links.Open(link_kind::ITEM, item);
}

// False for a target of no known kind. Values stay text, but for the clan's id.
bool OpenByKind(const LinkRouter& links, const QStringList& pieces) {
  const QString key = pieces.first(), kind = pieces.value(1);
  if (kind == "item") {
    OpenItem(links, pieces);
  } else if (kind == "object") {
    links.Open(link_kind::OBJECT, {{"id", key}});
  } else if (kind == "game") {
    links.Open(link_kind::TOTE);
  } else if (kind == "hong") {
    links.Open(link_kind::GONG, {{"t", key}});
  } else if (kind == "events") {
    links.Open(link_kind::OPEN_EVENTS, {{"t", key}});
  } else if (kind == "gamejoin") {
    links.Open(link_kind::BET_GAME, {{"id", key}});
  } else if (kind == "clan") {
    links.Open(link_kind::CLAN, {{"id", Value(key).Int()}});
  } else if (kind == "medal" || kind == "achievement") {
    links.Open(link_kind::ACHIEVEMENTS);
  } else {
    return false;
  }
  return true;
}

Ref<cControlBase> OpenHeroMenu(cMain& main, const QString& name) {
  const Ref<cControlBase> menu = main.GetData()->MakeHeroInteractionMenu(name);
  ui::ShowMenu(main, menu);
  return menu;
}

}  // namespace

void cChat::LinkHandler(const QString& target) {
  if (heroMenu_) heroMenu_->Destroy();
  const QStringList pieces = target.split(u'_');
  const QString withoutEnding = target.section(u'_', 0, -2);
  if (pieces.last() == "link") {
    if (IsOwnSiteAddress(withoutEnding)) Browser::Open(withoutEnding);
  } else if (target.endsWith("_hero")) {
    heroMenu_ = OpenHeroMenu(main_, withoutEnding);
  } else if (!OpenByKind(main_.Links(), pieces)) {
    heroMenu_ = OpenHeroMenu(main_, target);
  }
}
