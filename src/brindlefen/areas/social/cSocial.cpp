/*
 * Holds what the social networks have in common and leaves their own requests and dialogs to the
 * derived adapters. MakeSocial picks one adapter, and the actions added to the account look it up
 * through Current. Friends pass from GetAppFriends through GetFriends to ActionGetFriedns, which
 * marks, sorts and shows them in window_. The player can close that window between a request and
 * its answer, so it is tested before use.
 */
#include "brindlefen/areas/social/cSocial.h"

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/areas/social/cFBSocial.h"
#include "brindlefen/areas/social/cSocialAccountTab.h"
#include "brindlefen/areas/social/cSocialWindow.h"
#include "brindlefen/areas/social/cVKSocial.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"
#include "platform/base/PerRun.h"
#include "platform/base/Sort.h"
#include "platform/system/HostSystem.h"

namespace {

constexpr int STEP_FINISHED = 4;

// Players first, and in each group those who are online. Only the online players run from the alphabet's end.
bool ComesBefore(const cSocial::Friend& one, const cSocial::Friend& other) {
  if (one.isPlaying != other.isPlaying) return one.isPlaying;
  const bool isOnline = one.isOnline.value_or(false);
  if (one.isOnline != other.isOnline) return isOnline;
  // Ann and Bob come out as Bob, Ann if both are players online, and as Ann, Bob otherwise. Equal
  // names give false either way, which leaves their order to the stable sort.
  return one.isPlaying && isOnline ? one.firstName > other.firstName : one.firstName < other.firstName;
}

Ref<cSocial>& Adapter() { return PerRun<Ref<cSocial>>(); }

}  // namespace

// On Facebook onReady is passed on and waits for the login. The other adapter takes its identity
// from the page parameters, so onReady runs at once, but only after the assignment, so that
// Current already finds the adapter.
void MakeSocial(cMain& main, Callback<> onReady) {
  const Value page = Services::System().Info().pageParameters;
  if (cUtils::GetSocialNetworkType() == cUtils::SOCIAL_NETWORK_TYPE_FACEBOOK) {
    Adapter() = New<cFBSocial>(main, page["request_ids"].Text(), std::move(onReady));
    return;
  }
  Adapter() = New<cVKSocial>(main, page);
  onReady();
}

const Ref<cSocial>& cSocial::Current() { return Adapter(); }

cSocial::cSocial(cMain& main, const Wording& wording, bool isWindowModal)
    : main_(main), wording_(wording), isWindowModal_(isWindowModal) {}

cSocial::~cSocial() = default;

// Hands over userData_ and referrer_ as they are now, so it belongs after the adapter has its
// identity, not before.
void cSocial::Connect() {
  main_.Module<cMenu>().OnPress(cMenu::MENU_BUTTON_SOCIAL, Weak([this] { Show(); }));
  cUser& account = main_.Module<cUser>();
  account.SetSocialIdentity(userData_, referrer_);
  account.socialBalanceChanged.Listen(Weak([this] { RefreshUserBalance(); }));
}

void cSocial::AddActions(cMain& main) {
  constexpr std::pair<const char*, void (cSocial::*)(const Value&)> ACTIONS[] = {
      {"sn_account", &cSocial::ActionSNAccount},
      {"sn_paylist", &cSocial::ActionSNPayList},
      {"sn_change_account", &cSocial::ActionSNChangeAccount},
      {"sn_invite", &cSocial::ActionSNInvite},
  };
  for (const auto& [action, handler] : ACTIONS) {
    main.Module<cUser>().AddAction(action, main.Weak([handler](const Value& params) {
      // The adapter is looked up when the action arrives, so actions can be added before there is
      // one and are ignored until then. A call through a member pointer still reaches overrides,
      // such as the ActionSNPayList of cFBSocial.
      if (const Ref<cSocial>& adapter = Current()) ((*adapter).*handler)(params);
    }));
  }
}

void cSocial::ActionSNInvite(const Value&) { ShowInviteBox(); }

void cSocial::Show() {
  if (window_) window_->Destroy();
  const auto window = New<cSocialWindow>(main_, *this, isWindowModal_);
  window_ = window;
  ui::ShowCentered(main_, window);
  window->ShowLoading();
  // The ids of those who play must be there before the friends are asked for, because
  // ActionGetFriedns marks each friend by them. ShowFriends later reuses the ids kept here.
  GetAppFriends(Weak([this](const Value& ids) {
    appFriends_ = ids.IsList() ? ids : Value();
    GetFriends(Weak([this](const Value& rows) { ActionGetFriedns(rows); }));
  }));
}

void cSocial::ShowFriends() {
  if (window_) window_->ShowLoading();
  GetFriends(Weak([this](const Value& rows) { ActionGetFriedns(rows); }));
}

void cSocial::ActionGetFriedns(const Value& rows) {
  if (!window_) return;
  std::vector<Friend> friends;
  for (const Value& row : rows.IsList() ? rows : Value()) {
    Friend& added = friends.emplace_back(ReadFriend(row));
    added.isPlaying = appFriends_.Contains(added.id);
  }
  StableSort(friends, ComesBefore);
  window_->ShowFriends(friends);
}

void cSocial::ActionSNPayList(const Value& params) {
  if (!window_) Show();
  window_->ShowPurse(params["l"]);
}

void cSocial::Buy(const Value& row, int position) {
  rate_ = {{"id", position}, {"pay", row["pay"]}, {"c", row["c"]}};
  ShowPaymentBox();
}

void cSocial::ReportPurchase() {
  // Taking the rate out while reading it means that a second report of the same purchase shows no
  // message.
  const Value rate = std::exchange(rate_, {});
  if (rate.Exists()) ui::Message(main_, _(this, "Куплено %0 монет", {EscapeHtml(rate["c"].Text())}));
}

void cSocial::ActionSNAccount(const Value& params) {
  if (window_) window_->ShowAccount(params);
}

// Steps before the last go to the account tab and are dropped if it is not open. After the last
// one, dismissing the message calls this method again with the same params, and the tab is looked
// up anew, as the window may have been closed meanwhile.
void cSocial::ActionSNChangeAccount(const Value& params) {
  const Ref<cSocialAccountTab> tab = window_ ? window_->GetAccountTab() : nullptr;
  if (params["s"] != STEP_FINISHED) {
    if (tab) tab->ShowStep(params);
    return;
  }
  if (tab) tab->DisableStep();
  // The page has to be reloaded, so the message comes back.
  ui::Message(main_,
              _(this,
                "Теперь это приложение при запуске\nбудет использовать аккаунт с E-mail\n"
                "<FONT COLOR='#FFE794'>%0</FONT>\nОбновите страницу",
                {EscapeHtml(params["email"].Text())}),
              0, Weak([this, params] { ActionSNChangeAccount(params); }));
}

void cSocial::CommandWallPost(const Value& params) {
  if (cGameOptions::GetOption("settings", "wallPost").Truthy()) PostOnWall(params);
}
