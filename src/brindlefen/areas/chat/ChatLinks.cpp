// What the links of chat lines open.

#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/cURL.h"
#include "platform/system/Browser.h"

namespace {

// False for a target of no known kind. Values stay text, but for the clan's id.
bool OpenByKind(const LinkRouter& links, const chat_link::Target& target) {
  // The kinds tested here are the chat's own. A kind that matches none of them goes on to
  // OpenShared, whose answer tells LinkHandler whether to fall back to a hero's menu.
  const QString& kind = target.kind;
  if (kind == "game") {
    links.Open(link_kind::TOTE);
  } else if (kind == "hong") {
    links.Open(link_kind::GONG, {{"t", target.Value(0)}});
  } else if (kind == "events") {
    links.Open(link_kind::OPEN_EVENTS, {{"t", target.Value(0)}});
  } else if (kind == "gamejoin") {
    links.Open(link_kind::BET_GAME, {{"id", target.Value(0)}});
  } else {
    return chat_link::OpenShared(links, target);
  }
  return true;
}

Ref<cControlBase> OpenHeroMenu(cMain& main, const QString& name) {
  const Ref<cControlBase> menu = main.GetData()->MakeHeroInteractionMenu(name);
  ui::ShowMenu(main, menu);
  return menu;
}

}  // namespace

// Destroys the menu of the previous click first, whatever the new target is, so hero menus opened
// here do not pile up.
void cChat::LinkHandler(const QString& target) {
  if (heroMenu_) heroMenu_->Destroy();
  const chat_link::Target link = chat_link::Read(target);
  if (link.kind == "link") {
    // An address outside the game's own site is dropped silently. It does not reach the hero menu
    // below either, since its kind has already matched.
    if (IsOwnSiteAddress(link.Value(0))) Browser::Open(link.Value(0));
  } else if (link.kind == "hero") {
    heroMenu_ = OpenHeroMenu(main_, link.Value(0));
  } else if (!OpenByKind(main_.Links(), link)) {
    // Takes the whole target, not its first value, as a hero's name.
    heroMenu_ = OpenHeroMenu(main_, target);
  }
}
