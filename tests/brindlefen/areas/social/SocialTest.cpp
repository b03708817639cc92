/*
 * Runs the client as a page inside a social network, and as one signed in through an outside
 * provider, and checks what reaches the player, the game server and the network. Page starts it
 * with the network's page parameters, and its subclasses choose the network, the language and the
 * prepared answers. Those answers have to be in the fake host page before the client asks for
 * them. Action then plays a server reply, Called looks up what the page was asked to do, and
 * client.Sent what went to the server.
 */
#include "brindlefen/areas/account/cOAuth2.h"
#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/menu/cMenu.h"
#include "brindlefen/areas/social/cSocial.h"
#include "brindlefen/pLocalization/cLocalizer.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cURL.h"
#include "tests/support/ClientTest.h"
#include "tools/fakes/Fakes.h"
#include "tools/scenario/Json.h"
#include "tools/scenario/Step.h"

using scenario::Json;

namespace {

const Target OK = Target::Picture("buttons/ok/"), BUY = Target::Picture("buttons/buy/");
constexpr auto PRICES = "{'l':[{'pay':1,'c':5},{'pay':10,'c':55,'pct':10}]}";

class Page : public ClientTest {
 protected:
  explicit Page(const QString& parameters, const QString& language = {})
      : ClientTest({.start = "boot", .language = language, .page = Json(parameters)}) {}

  void Action(const char* name, const QString& params) {
    client.Reply(Value::List({{{"m", "user"}, {"a", name}, {"p", Json(params)}}}));
  }
  // The parameters of the last such call, as a list of one; an empty list when there was none.
  Value Called(const QString& name) {
    Value found = Value::List();
    // There is no break, so a later call replaces an earlier one. An old call is still found when
    // a new one fails to come, which makes the order of checks in a test matter.
    for (const FakeHostPage::Call& call : page.calls) {
      if (call.name == name) found = Value::List({call.parameters});
    }
    return found;
  }

  // The page's adapter, once the client has started.
  cSocial& Social() {
    Main();
    return *cSocial::Current();
  }

  FakeHostPage& page = Fakes::Get().page;
};

class VkPage : public Page {
 protected:
  VkPage() : Page("{'vk':'true','viewer_id':'7','user_id':'9','api_id':'3','auth_key':'k'}") {}
};

TEST_F(VkPage, FriendsAreSortedAndPaged) {
  page.answers = Json(
      "{'friends.getAppUsers':[1,'2',3,4],'friends.get':["
      "{'uid':5,'first_name':'Ann','last_name':'<b>'},{'uid':3,'first_name':'Cy'},{'uid':1,'first_name':'Al','online':"
      "1},"
      "{'uid':4,'first_name':'Bo'},{'uid':2,'first_name':'Zed','online':1},{'uid':6,'first_name':'Yan','online':true},"
      "{'uid':7,'first_name':'Ula'}]}");
  // viewer_id 7 is sent as the uid and user_id 9 as the rid.
  client.Sent("user", "Check", Json("{'rid':9,'social':{'uid':7,'aid':3,'key':'k','type':1}}"));
  Social().Show();
  double above = 0;
  // Friends who play, ids 1 to 4, come first, and within each group those online lead: Zed and Al
  // before Bo and Cy, then Yan before Ann. Ula is the seventh and falls to the second page. The id
  // 2 counts although it came as text, and a surname that looks like markup shows as it is.
  for (const char* name : {"Zed", "Al", "Bo", "Cy", "Yan", "Ann <b>"}) {
    EXPECT_GT(client.Locate(name).y, above) << name;
    above = client.Locate(name).y;
  }
  client.See("Уже играет", 4);
  client.Click("2");
  client.Click("Пригласить");
  client.NotSent("user", "SNInvite");
  client.See("Ula");
  client.NotSee("Zed");
}

// The toolbar stands below the network's area, and reaches its window through the press that the adapter registers.
TEST_F(VkPage, TheToolbarsButtonOpensTheNetworksWindow) {
  Main().Module<cMenu>().ButtonPressed(cMenu::MENU_BUTTON_SOCIAL);
  client.See("Аккаунт");
}

TEST_F(VkPage, ANewBuildingIsPostedOnTheWall) {
  client.Reply(Json("[{'m':'city','a':'build','p':{'id':9,'tid':4}}]"));
  EXPECT_TRUE(Called("wall.post")[0]["message"].Text().endsWith("построил Кузница. https://vk.example/brindlefen"));
}

TEST_F(VkPage, ABalanceThatCoversTheChosenRowIsExchanged) {
  Action("sn_paylist", PRICES);
  // Row 1 has a pay of 10 and needs a balance of 1000, so 999 falls one short. The check at the
  // top of the second pass proves that the first sent nothing.
  for (const int balance : {999, 1000}) {
    client.NotSent("user", "SNCurrencyToMoney");
    client.Click(BUY.Nth(1));
    page.Raise("onBalanceChanged", {{"params", balance}});
    page.Raise("onOrderSuccess", 1);
  }
  EXPECT_EQ(Called("showOrderBox")[0]["item"], 1);
  client.Sent("user", "SNCurrencyToMoney", Json("{'id':1,'social':{'uid':7}}"));
  // An exchange from the balance announces no purchase, although onOrderSuccess was raised in both
  // passes.
  client.NotSee("Куплено");
  client.Click(BUY.Nth(0));
  page.Raise("onOrderSuccess", 2);
  client.See("Куплено 5 монет");
}

TEST_F(VkPage, CredentialsAreCheckedAndAnotherAccountIsLinked) {
  Social().Show();
  client.Click("Аккаунт");
  client.Sent("user", "GetSNAccount");
  Action("sn_account", "{'s':0}");
  // Field 3, the repeated password, stays empty: the first pass below is refused for the gap, the
  // second because y differs from x, and the backspace and x after the loop make the two agree.
  for (int index = 0; index < 6; ++index) {
    client.Click(Target::Input(index));
    client.Type(index == 3 ? "" : "x");
  }
  // The refusals are filed under the page's adapter, as the tab's other texts are.
  ASSERT_TRUE(cLocalizer::ReadStrings(R"(<r><file name="pSocial/cVKSocial.any"><str id="Заполните все поля формы">)"
                                      R"(Fill in the whole form</str><str id="Пароли не совпадают">No match</str>)"
                                      R"(</file></r>)"));
  for (const auto& [message, typed] : {std::pair{"Fill in the whole form", "y"}, {"No match", ""}}) {
    client.Click(OK);
    client.See(message);
    client.Key("enter");
    client.Click(Target::Input(3));
    client.Type(typed);
  }
  client.Key("backspace");
  client.Type("x");
  client.Click(OK);
  EXPECT_FALSE(client.Sent("user", "SetSNAccount", Json("{'password':'x','answer':'x'}")).params.Has("password2"));

  Action("sn_account", "{'s':1,'email':'old@example.org','q':'Who?'}");
  client.Type("me");
  client.Click(OK);
  client.Sent("user", "SNChangeAccount1", Json("{'a':'me','question':null}"));
  Action("sn_change_account", "{'s':2}");
  Action("sn_change_account", "{'s':3,'email':'new@example.org','q':'Why?'}");
  client.Type("so");
  client.Click(Target::Name("p"));
  client.Type("secret");
  // The buttons of earlier steps stay on the tab: the first must not send its step again, while
  // the third sends the new credentials.
  client.Click(OK.Nth(0));
  client.NotSent("user", "SNChangeAccount1");
  client.Click(OK.Nth(2));
  client.Sent("user", "SNChangeAccount3", Json("{'email':'new@example.org','q':'Why?','a':'so','p':'secret'}"));
  Action("sn_change_account", "{'s':4,'email':'new@example.org'}");
  client.Key("enter");
  client.See("Обновите страницу");
}

class FacebookPage : public Page {
 protected:
  explicit FacebookPage(const QString& requestIds = "12_34")
      : Page("{'fb':'true','request_ids':'" + requestIds + "'}") {
    // The fake answers by call name, and a request id is itself such a name; the one here leads to
    // the inviter 9, who is sent as the rid.
    page.answers = Json("{'connect':{'uid':7,'accessToken':'t'},'12_34':{'from':{'id':9}},'pay':{'status':'settled'}}");
  }
};

TEST_F(FacebookPage, InvitesBuysAndPosts) {
  client.Sent("user", "Check", Json("{'rid':9,'social':{'uid':7,'key':'t','type':2}}"));
  Action("sn_invite", "{}");
  client.Click(Target::Input(0));
  client.Key("end");
  // The ready text has 21 characters, so 235 more make 256, one above the limit; the backspace
  // brings it to 255.
  client.Type(QString(235, u'!'));
  client.Click(OK);
  client.See("255 символов");
  client.Key("enter");
  client.Click(Target::Input(0));
  client.Key("backspace");
  client.Click(OK);
  EXPECT_EQ(Called("apprequests")[0]["message"].Text().size(), 255);

  Action("sn_paylist", PRICES);
  client.Click(BUY.Nth(1));
  client.See("Куплено 55 монет");

  // The forbidden post is tried first: Called finds the last feed call, so after an allowed one
  // its absence could not be told.
  for (const bool isAllowed : {false, true}) {
    cGameOptions::SetOptions("settings", {{"wallPost", isAllowed}});
    Social().CommandWallPost({{"message", "won"}});
    EXPECT_EQ(Called("feed")[0]["description"] == "won", isAllowed);
  }
}

TEST_F(FacebookPage, AVictoryIsPostedWithTheBeatenButNotTheAllies) {
  const QString me = QString::number(Main().Module<cHero>().GetHeroId());
  cGameOptions::SetOptions("settings", {{"wallPost", true}});
  // The own hero and Ally share side 0 and its status, so the post has to pick the beaten by side.
  const auto postAfter = [&](int status, const QString& opponent) {
    const Value result = Json(QString("{'sides':[{'id':%1,'side':0,'status':%2},"
                                      "{'id':8,'side':0,'status':%2,'name':'Ally','level':2},{'side':1,'status':4,%3}],"
                                      "'kill':[[{'id':1,'c':7}],[],[]]}")
                                  .arg(me, QString::number(status), opponent));
    client.Reply(Value::List({{{"m", "b"}, {"a", "a8"}, {"p", result}}}));
    return Called("feed")[0];
  };
  const QString hero = "'id':9,'name':'Foe','level':3,'pic':'6'";
  // Status 3 goes before status 5, whose post would otherwise still be found here.
  EXPECT_FALSE(postAfter(3, hero).Exists());

  const Value post = postAfter(5, hero);
  EXPECT_TRUE(post["description"].Text().endsWith("Победил героя: Foe [3]."));
  EXPECT_TRUE(post["picture"].Text().endsWith("/pics/units/heroes/p/6_b.png"));
  // For a hero the bracket holds his level, 3; for monsters, which come with id 0, it holds the 7
  // from the kill list.
  EXPECT_TRUE(postAfter(5, "'id':0,'thid':1")["description"].Text().endsWith("Победил монстров: Копейщик [7]."));
}

// Request ids are used as call names, so one that is really a path with a method in it would act
// on the player's permissions. It has to stay uncalled, and then no inviter is reported.
class ForgedFacebookPage : public FacebookPage {
 protected:
  ForgedFacebookPage() : FacebookPage("me/permissions?method=delete") {}
};

TEST_F(ForgedFacebookPage, AsksNothingWithThePlayersToken) {
  client.Sent("user", "Check", Json("{'rid':null}"));
  EXPECT_TRUE(Called("me/permissions?method=delete").IsEmpty());
}

class EnglishVkPage : public Page {
 protected:
  EnglishVkPage() : Page("{'vk':'true','viewer_id':'7','api_id':'3','auth_key':'k'}", "en") {
    page.answers =
        Json("{'friends.getAppUsers':[1],'friends.get':[{'uid':1,'first_name':'Ann'},{'uid':2,'first_name':'Bo'}]}");
  }
};

// The purse and the account in English are played through in the scenarios.
TEST_F(EnglishVkPage, TheFriendsSpeakEnglish) {
  Social().Show();
  client.See("Already plays");
  client.See("Invite");
  scenario::Step::Run(client, Json("{'no_russian':true}"));
}

class EnglishFacebookPage : public Page {
 protected:
  EnglishFacebookPage() : Page("{'fb':'true'}", "en") {
    page.answers = Json("{'connect':{'uid':7,'accessToken':'t'}}");
  }
};

TEST_F(EnglishFacebookPage, TheNetworksWindowSpeaksEnglish) {
  Social().Show();
  Action("sn_paylist", PRICES);
  client.See("Give credits");
  client.Hover(BUY);
  scenario::Step::Run(client, Json("{'no_russian':true}"));
  Action("sn_account", "{'s':1,'email':'a@example.org','q':'Pet?'}");
  client.Click("Account");
  client.See("Step 1.");
  scenario::Step::Run(client, Json("{'no_russian':true}"));
}

TEST_F(ClientTest, AProviderAccountIsRememberedOutsideTheOptionsAndForgotten) {
  FakeWebView& view = Fakes::Get().webView;
  const auto drawForm = [&] {
    Main().SetConfigData("oauth2", true);
    Main().Module<cUser>().DrawLoginForm();
  };
  drawForm();
  client.See(Target::Picture("oauth2/"), 2);
  client.Click(Target::Picture("oauth2/vk"));
  client.Key("enter");
  EXPECT_TRUE(view.Address().contains(
      "sa.php%3Fprovider%3Dvk&response_type=code&scope=email&display=mobile&v=5.52&state=login_ru_"));

  const QString result = "/sa_result.html?mode=login_success&provider=vk&id=5&name=Ann%20Lee&code=c0de";
  // The window may close for the game's own host alone. In the second address that host is just
  // the user part before the @, and in the third it stands in the fragment, so a search for the
  // name within the text would accept both.
  for (const char* host : {"http://evil.example", "http://www.brindlefen.example:80@evil.example",
                           "about:blank#http://www.brindlefen.example"})
    view.Arrive(host + result);
  EXPECT_TRUE(view.IsOpen());
  view.Arrive("http://www.brindlefen.example" + result);
  EXPECT_FALSE(view.IsOpen());
  client.Sent("user", "LoginOAuth2", Json("{'provider':'vk','id':5,'code':'c0de'}"));
  // The options get an empty code; the real one is kept in the credentials, from where it is sent
  // again after the restart.
  client.ExpectOption("oauth2", "code", "");

  client.Restart();
  drawForm();
  client.Click("Ann Lee");
  client.Sent("user", "LoginOAuth2", Json("{'code':'c0de'}"));
  client.Click("Забыть");
  client.Key("enter");
  EXPECT_FALSE(Fakes::Get().credentials.secrets.contains(cOAuth2::CODE_KEY));
  client.Click(Target::Picture("oauth2/ok"));
  Fakes::Get().webView.Arrive("http://www.brindlefen.example/sa_result.html?mode=error&error=4");
  client.See("#4 Пользователь не предоставил");
}

// The button names the remembered account as it came, whatever it holds.
TEST(OAuth2, ARememberedAccountsNameShowsAsItCame) {
  TestClient client({.options = Json("{'oauth2':{'is_use':true,'provider':'vk','id':'5','name':'<b>A</b>&amp;'}}")});
  Fakes::Get().credentials.secrets[cOAuth2::CODE_KEY] = "c0de";
  cMain& main = client.Main();
  main.SetConfigData("oauth2", true);
  main.Module<cUser>().DrawLoginForm();
  client.Settle();
  client.Click("<b>A</b>&amp;");
  client.Sent("user", "LoginOAuth2", Json("{'code':'c0de'}"));
}

TEST(Url, IsCutAtTheFirstOfEachSeparator) {
  // The text before the scheme is skipped, the port ends at the first character that is no digit,
  // the colon in the path opens no port, the empty pair between the ampersands is dropped, and the
  // question mark after the # belongs to the bookmark.
  const cURL full("see http://a.example:8x/p:q?k=v/w%20x&&#b?c");
  EXPECT_EQ(full.getDomain(), "a.example");
  EXPECT_EQ(full.getPort(), 8);
  EXPECT_EQ(full.getPath(), "/p:q");
  EXPECT_EQ(full.getParameters().ToJson(), R"({"k":"v/w x"})");
  EXPECT_EQ(full.getBookmark(), "b?c");
  EXPECT_EQ(cURL("https://a.example/").getPort(), 443);
  // A path of a single slash counts as empty.
  EXPECT_EQ(cURL("https://a.example/").getPath(), "");
  EXPECT_THROW(cURL("HTTP://a.example"), std::invalid_argument);
}

}  // namespace
