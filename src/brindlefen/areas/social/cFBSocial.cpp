/*
 * Adapts the common social code to Facebook, where the login on the host page gives the identity,
 * and friends, payments, invitations and wall posts go through that page's requests and dialogs.
 * Construction only starts the login; TakeLogin fills userData_, looks up the referrer if the page
 * named any requests, and then runs OnInit. The list of friends who play is fetched over HTTP
 * instead, with the token from userData_, so it depends on a finished login.
 */
#include "brindlefen/areas/social/cFBSocial.h"

#include <QRegularExpression>

#include "brindlefen/Settings.h"
#include "brindlefen/areas/social/cSocialWindow.h"
#include "brindlefen/pControls/Ui.h"
#include "platform/net/Http.h"
#include "platform/system/HostPage.h"

namespace {

constexpr auto COMMAND_GET_FRIENDS = "/me/friends";
constexpr auto COMMAND_GET_APP_FRIENDS = "/method/friends.getAppUsers";
// Compared with QString::size, which counts UTF-16 units: 255 passes and 256 is refused. The
// message in SendInvitation repeats the number as text, so the two have to change together.
constexpr int MAX_INVITATION_LENGTH = 255;

constexpr cSocial::Wording WORDING{
    .friendsDescription =
        "Герои друзей, которых Вы приглашаете в Brindlefen, становятся Вашими рефералами.\n"
        "Вашему герою, от имени которого было выслано приглашение, будет\n"
        "начисляться <FONT COLOR='#FFE794'>10%</FONT> от практически любых поступлений игрового золота у рефералов.\n\n"
        "Прежде чем приглашать друзей, выберите или создайте героя,\n"
        "который будет получать все реферальные бонусы.",
    .purseDescription =
        "Вы можете отдать свои кредиты для того, чтобы помочь развитию проекта. В благодарность за это Вы получите "
        "особый ресурс - монеты, которые можете потратить на Ваше усмотрение.",
    .currencyTitle = "Отдать кредиты",
    .buyTooltip = "Обменять %0 кредитов на %1 монет",
    .name = "Facebook",
    .nameOf = "Facebook",
    .nameTo = "Facebook",
};

// The text becomes the path of a request made with the player's token, so it may name nothing but requests.
bool AreRequestIds(const QString& text) { return QRegularExpression(R"(\A[0-9_,]+\z)").match(text).hasMatch(); }

}  // namespace

// The callback takes copies of requestIds and OnInit, because the login may be answered after the
// constructor has returned.
cFBSocial::cFBSocial(cMain& main, const QString& requestIds, Callback<> OnInit) : cSocial(main, WORDING, false) {
  Services::Page().Connect({{"appId", Settings::Get().facebookAppId}, {"status", true}, {"cookie", true}},
                           Weak([=, this](const Value& login) { TakeLogin(login, requestIds, OnInit); }));
}

void cFBSocial::TakeLogin(const Value& login, const QString& requestIds, const Callback<>& OnInit) {
  if (!login.Exists()) return;
  userData_ = {{"uid", login["uid"]},
               {"aid", Settings::Get().facebookAppId},
               {"key", login["accessToken"]},
               {"signedRequest", login["signedRequest"]}};
  // A text such as "12_34,56" goes on to ask for the sender. An empty one, or "me/friends", does
  // not match, and the start goes ahead without a referrer.
  if (!AreRequestIds(requestIds)) return OnInit();
  const auto takeSender = [this, OnInit](const Value& request) {
    referrer_ = request["from"]["id"].Text();
    OnInit();
  };
  // A failed request runs OnInit as well, so a sender that cannot be read does not hold up the
  // start.
  Services::Page().Request(requestIds, {}, Weak(takeSender), OnInit);
}

void cFBSocial::ActionSNPayList(const Value& params) {
  if (window_) ui::ShowCentered(main_, window_.Lock());
  cSocial::ActionSNPayList(params);
}

void cFBSocial::GetAppFriends(Answer onIds) {
  const QString query = EncodeForm({{"access_token", userData_["key"].Text()}, {"format", "json"}});
  // A body that is not JSON becomes an empty value, which Show takes to mean that no friend plays,
  // and the friends themselves are still asked for.
  const auto read = [onIds](const QByteArray& body) { onIds(Value::FromUtf8Json(body).value_or(Value())); };
  Services::Http().Send({.url = "https://" + Settings::Get().facebookRestHost + COMMAND_GET_APP_FRIENDS + "?" + query},
                        {.onSuccess = Unowned(read)});
}

void cFBSocial::GetFriends(Answer onRows) {
  // Success and failure share one callback, and ActionGetFriedns turns an answer that is no list
  // into an empty list of friends.
  Services::Page().Request(COMMAND_GET_FRIENDS, {{"fields", "id,name,picture"}}, onRows, onRows);
}

// Sets neither isOnline nor firstName, so the rows show no status, and sorting only puts the
// players ahead of the rest, with the network's order kept within both groups.
cSocial::Friend cFBSocial::ReadFriend(const Value& row) const {
  return {.id = row["id"].Number(), .name = row["name"].Text(), .picture = row["picture"].Text()};
}

void cFBSocial::ShowPaymentBox() {
  const Value order = {
      {"order_info", rate_["id"]}, {"purchase_type", "item"}, {"dev_purchase_params", {{"oscif", true}}}};
  Services::Page().ShowDialog("pay", order, Weak([this](const Value& result) {
                                // The purchase has to be reported before rate_ is emptied, since
                                // ReportPurchase reads the number of coins from it. Any other
                                // result just forgets the rate, without a message.
                                if (result["status"] == "settled") ReportPurchase();
                                rate_ = {};
                              }));
}

void cFBSocial::ShowInviteBox() {
  constexpr double WIDTH = 350, HEIGHT = 150;
  const auto panel = New<cControlBase>(main_, {.width = WIDTH, .height = HEIGHT});
  const auto title = ui::Label(*panel, _(this, "Введите текст приглашения"));
  ui::CenterX(*title, WIDTH);
  const auto input = panel->Add<cTextF>({.type = cTextF::TEXT_TYPE_INPUT,
                                         .text = _(this, "Давай играть в героев"),
                                         .y = title->Bottom() + 10,
                                         .width = WIDTH - 2,
                                         .height = 80,
                                         .fixedSize = true});
  const auto box =
      New<cWindow>(main_, {.contents = panel,
                           .flags = cWindow::FLAG_NEED_CENTER,
                           .box = {.width = WIDTH + 30, .height = HEIGHT + 30, .border = 3, .shadow = true}});
  ui::OkCancelRow(*panel, {WIDTH / 2, input->Bottom() + 15},
                  box->Weak([this, box = box.Get(), input] { SendInvitation(*box, input->Text()); }),
                  box->Weak([box = box.Get()] { box->Destroy(); }));
  ui::ShowCentered(main_, box);
}

// A refused text leaves the box open, so the player can correct what he wrote. Only a text of 1 to
// 255 units closes it and opens the network's own dialog.
void cFBSocial::SendInvitation(cControlBase& box, const QString& text) {
  if (text.size() > MAX_INVITATION_LENGTH) {
    ui::Message(main_, _(this, "Длина текста приглашения не должна превышать 255 символов"));
  } else if (text.isEmpty()) {
    ui::Message(main_, _(this, "Введите текст приглашения"));
  } else {
    box.Destroy();
    Services::Page().ShowDialog("apprequests", {{"message", text}}, {});
  }
}

void cFBSocial::PostOnWall(const Value& params) {
  Services::Page().ShowDialog("feed",
                              {{"link", Settings::Get().facebookPageAddress},
                               {"picture", params["picture"]},
                               {"name", "Brindlefen"},
                               {"caption", _(this, "Мои достижения")},
                               {"description", params["message"]}},
                              {});
}
