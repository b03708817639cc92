/*
 * Carries out the social operations through VK's host page: friends, balance and wall posts are
 * requests, invitations and payments are dialogs. The constructor reads the player's identity from
 * the page's parameters, connects the page and then registers handlers for its events. A purchase
 * runs through the shared rate_: ShowPaymentBox tells the page which row was chosen, and the event
 * that follows uses that row up.
 */
#include "brindlefen/areas/social/cVKSocial.h"

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/social/SocialCommands.h"
#include "platform/system/HostPage.h"

namespace {

constexpr auto COMMAND_GET_FRIENDS = "friends.get";
constexpr auto COMMAND_GET_APP_FRIENDS = "friends.getAppUsers";
constexpr auto COMMAND_GET_USER_BALANCE = "getUserBalance";
constexpr auto COMMAND_WALL_POST = "wall.post";
// The page gives the balance in hundredths of a vote while prices are in whole votes: 700 is 7
// votes.
constexpr double BALANCE_PER_VOTE = 100;

// The base class keeps a reference to this, so it has to outlive the adapter, as a constant of the
// file does.
constexpr cSocial::Wording WORDING{
    .friendsDescription =
        "Герои друзей, которых Вы приглашаете в Brindlefen, становятся Вашими рефералами.\n"
        "Вашему герою, от имени которого было выслано приглашение, будет\n"
        "начисляться <FONT COLOR='#FFE794'>10%</FONT> от многих поступлений игрового золота у рефералов.\n\n"
        "Прежде чем приглашать друзей, выберите или создайте героя,\n"
        "который будет получать все реферальные бонусы.",
    .purseDescription =
        "Вы можете отдать свои голоса для того, чтобы помочь развитию проекта. В благодарность за это Вы получите "
        "особый ресурс - монеты, которые можете потратить на Ваше усмотрение.",
    .currencyTitle = "Отдать голоса",
    .buyTooltip = "Обменять %0 голосов на %1 монет",
    .name = "ВКонтакт",
    .nameOf = "ВКонтакта",
    .nameTo = "ВКонтакту",
};

}  // namespace

cVKSocial::cVKSocial(cMain& main, const Value& pageParameters) : cSocial(main, WORDING, true) {
  const Value viewer = pageParameters["viewer_id"];
  // An id equal to the viewer's own means that nobody invited them. With viewer 5 and user 9 the
  // referrer becomes "9"; with 5 and 5 it stays empty.
  if (pageParameters["user_id"].Text() != viewer.Text()) referrer_ = pageParameters["user_id"].Text();
  userData_ = {{"uid", viewer}, {"aid", pageParameters["api_id"]}, {"key", pageParameters["auth_key"]}};

  HostPage& page = Services::Page();
  page.Connect(pageParameters, {});
  const std::pair<const char*, Answer> events[] = {
      {"onBalanceChanged", Weak([this](const Value& event) { OnBalanceChanged(event); })},
      {"onOrderSuccess", Weak([this] { ReportPurchase(); })}};
  // Each handler is registered under one name in both ways; exposing it is left out when the page
  // is not available.
  for (const auto& [name, handler] : events) {
    if (page.IsAvailable()) page.Expose(name, handler);
    page.Listen(name, handler);
  }
}

void cVKSocial::OnBalanceChanged(const Value& event) {
  // Taking the row out first lets one balance change use it up, so a second event cannot send the
  // same purchase again. For a price of 5 votes, 700 passes the test below and 400 does not.
  const Value rate = std::exchange(rate_, {});
  if (rate.Exists() && event["params"].Number() / BALANCE_PER_VOTE >= rate["pay"].Number()) {
    social::CommandCurrencyToMoney(main_, {{"id", rate["id"]}});
  }
}

void cVKSocial::GetAppFriends(Answer onIds) { Services::Page().Request(COMMAND_GET_APP_FRIENDS, {}, onIds, {}); }

void cVKSocial::GetFriends(Answer onRows) {
  Services::Page().Request(COMMAND_GET_FRIENDS, {{"fields", "first_name,last_name,photo"}}, onRows, {});
}

// The row says nothing about playing, so isPlaying keeps its default of false.
cSocial::Friend cVKSocial::ReadFriend(const Value& row) const {
  return {.id = row["uid"].Number(),
          .name = row["first_name"].Text() + " " + row["last_name"].Text(),
          .firstName = row["first_name"].Text(),
          .picture = row["photo"].Text(),
          .isOnline = row["online"].Number() != 0};
}

void cVKSocial::ShowInviteBox() { Services::Page().ShowDialog("showInviteBox", {}, {}); }

// Needs rate_ to be set already, since the item is the chosen row's position in the price list.
// The row is left in place for the events that follow.
void cVKSocial::ShowPaymentBox() {
  Services::Page().ShowDialog("showOrderBox", {{"item", rate_["id"]}, {"type", "item"}}, {});
}

void cVKSocial::RefreshUserBalance() { Services::Page().Request(COMMAND_GET_USER_BALANCE, {}, {}, {}); }

// Only the message is passed on, and no answer is waited for.
void cVKSocial::PostOnWall(const Value& params) {
  Services::Page().Request(COMMAND_WALL_POST, {{"message", params["message"]}}, {}, {});
}
