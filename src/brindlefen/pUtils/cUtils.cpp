/*
 * Keeps the client's run-wide settings in one Environment and answers questions from it: where the
 * client runs, what date the server has, and how pages, battles and start-up notices are shown.
 * Setters fill that shared state and the other methods read it. Init must come before
 * SetSocialNetworkType and before a failed write in UpdateLSO, since both reach for the main
 * object. Other parts hand in callbacks, through which ViewBattle, OpenInnerDemo, PreLoader and
 * UpdateLSO show things without knowing who draws them.
 */
#include "brindlefen/pUtils/cUtils.h"

#include <QDateTime>

#include "brindlefen/cMain.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"
#include "platform/base/Random.h"
#include "platform/base/Url.h"
#include "platform/display/Filter.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Browser.h"
#include "platform/system/HostSystem.h"

namespace {

struct Environment {
  WeakRef<cMain> main;
  int socialNetworkType = cUtils::SOCIAL_NETWORK_TYPE_UNDEFINED;
  double serverTime = 0;
  double serverTimeDifference = 0;
  Modifiers stickyKeys;
  Callback<const Value&, bool> battleViewer;
  Callback<const Value&> innerDemo;
  Callback<cMain&, const QString&> preLoaderView;
  Callback<cMain&> storeRefusedView;
};

Environment& State() { return PerRun<Environment>(); }

// The stored server time does not advance by itself, so the date is that of the last
// SetServerTime, in the machine's time zone. Before the first call it is 0, which falls around 1
// January 1970, and IsSnow then answers true.
QDate ServerDate() { return QDateTime::fromSecsSinceEpoch(ToInt(State().serverTime)).date(); }

QDateTime ClientDate() { return QDateTime::fromMSecsSinceEpoch(Clock::UnixMs()); }

Filters ItemGlow(Color color) { return {GlowFilter{.color = color, .alpha = 0.5, .blurX = 20, .blurY = 20}}; }

}  // namespace

void cUtils::Init(cMain& main) { State().main = &main; }

// The reference is weak and is not checked here: Init must have run and the main object must still
// be alive.
cMain& cUtils::GetMain() { return *State().main.Lock(); }

// The page's flags count only as the text "true". They are tried before the system, so an Android
// client with "vk" set is VKONTAKTE, and "vk" wins when both flags are set.
void cUtils::SetSocialNetworkType(const Value& page) {
  const bool isAndroid = GetMain().GetSystemType() == cMain::SYSTEM_ANDROID;
  State().socialNetworkType = page["vk"].Text() == "true"   ? SOCIAL_NETWORK_TYPE_VKONTAKTE
                              : page["fb"].Text() == "true" ? SOCIAL_NETWORK_TYPE_FACEBOOK
                              : isAndroid                   ? SOCIAL_NETWORK_TYPE_GOOGLE_PLAY
                                                            : SOCIAL_NETWORK_TYPE_UNDEFINED;
}

int cUtils::GetSocialNetworkType() { return State().socialNetworkType; }

bool cUtils::IsInPage() {
  return GetSocialNetworkType() == SOCIAL_NETWORK_TYPE_VKONTAKTE ||
         GetSocialNetworkType() == SOCIAL_NETWORK_TYPE_FACEBOOK;
}

bool cUtils::IsExecuteOnWindows() { return Services::System().Info().osName.contains("Windows"); }

Value cUtils::GetPlayerInfo() {
  const SystemInfo& system = Services::System().Info();
  return {{"os", system.osName},
          {"ver", system.runtimeVersion},
          {"debug", system.isDebugBuild},
          {"type", system.runtimeType},
          {"screen", NumberText(system.screen.width) + u'x' + NumberText(system.screen.height)}};
}

// These three return references into the shared state, so a caller sets a modifier through the
// same call that reads it.
bool& cUtils::ctrlKey() { return State().stickyKeys.ctrl; }

bool& cUtils::altKey() { return State().stickyKeys.alt; }

bool& cUtils::shiftKey() { return State().stickyKeys.shift; }

void cUtils::SetServerTime(double time) { State().serverTime = time; }

double cUtils::GetServerTime() { return State().serverTime; }

void cUtils::SetDifferenceServerTime(double difference) { State().serverTimeDifference = difference; }

double cUtils::GetDifferenceServerTime() { return State().serverTimeDifference; }

double cUtils::GetClientTime() { return std::floor(static_cast<double>(Clock::UnixMs()) / 1000); }

bool cUtils::IsSnow() {
  const QDate date = ServerDate();
  // The season crosses the new year, so it is tested as two halves; 25 December and 14 January
  // both belong to it.
  return (date.month() == 12 && date.day() >= 25) || (date.month() == 1 && date.day() <= 14);
}

bool cUtils::IsFirstApril() { return ServerDate().month() == 4 && ServerDate().day() == 1; }

// The hour is raised by one so that 0 can mean "not that day": 00:30 gives 1 and 23:10 gives 24.
int cUtils::IsArmageddon_CLIENT() {
  const QDate day(2012, 12, 21);
  return IsClientDateBetween({day, QTime(0, 0)}, {day, QTime(23, 59)}) ? ClientDate().time().hour() + 1 : 0;
}

bool cUtils::IsClientDateBetween(const QDateTime& start, const QDateTime& finish) {
  return start <= ClientDate() && ClientDate() <= finish;
}

int cUtils::mt_rand(int min, int max) { return Random::Shared().Between(min, max); }

void cUtils::PreLoader(cMain& main, const QString& title, double total, double loaded) {
  // With the default UNKNOWN for both numbers this is infinity over infinity, which is NaN, and
  // the title stands alone. An infinite total with a known count would give a finite 0, hence the
  // separate test of the total. Rounding goes up: 1 of 3 shows 34%.
  const double percent = std::ceil(100 * loaded / total);
  State().preLoaderView(
      main, std::isfinite(total) && std::isfinite(percent) ? title + ": " + NumberText(percent) + u'%' : title);
}

Filters cUtils::GetNamedFilters() { return ItemGlow(0xFFFF00); }

Filters cUtils::GetAddParamsFilters() { return ItemGlow(0xFFFFFF); }

bool cUtils::UpdateLSO(const QString& name, const Value& store) {
  const auto result = Services::Store().Write(name, store, [](bool isAllowed) {
    cGameOptions::SetOptions("save", {{"saveLSO", isAllowed}});
  });
  // A result other than Done returns false, but only Failed brings up the notice.
  if (result == KeyValueStore::Result::Failed) State().storeRefusedView(GetMain());
  return result == KeyValueStore::Result::Done;
}

void cUtils::ViewHero(cMain& main, const QString& name) {
  Browser::Open(main.GetHeroAddress() + "?h=" + EncodeUrlValue(name.toLower()));
}

void cUtils::ViewClan(cMain& main, const Value& id) {
  Browser::Open(main.GetClanAddress() + u'?' + EncodeUrlValue(id.Text()));
}

void cUtils::ViewBattle(cMain& main, const Value& id, bool fs) {
  // Inside the client the handed-in viewer takes the id and the flag as they are. In the browser
  // the flag becomes part of the address: id 15 with fs false ends in "?15&fc".
  if (main.IsOnMobile() || cGameOptions::GetOption("settings", "view_battle") == "inner") {
    return State().battleViewer(id, fs);
  }
  OpenHTMLWindow(main, main.GetBattleAddress() + u'?' + EncodeUrlValue(id.Text()) + (fs ? "" : "&fc"),
                 "Brindlefen. Battle #" + id.Text(), {50, 50, 1020, 800});
}

void cUtils::OpenInnerDemo(cMain&, const Value& params) { State().innerDemo(params); }

void cUtils::SetBattleViewer(Callback<const Value&, bool> watch) { State().battleViewer = std::move(watch); }

void cUtils::SetInnerDemo(Callback<const Value&> open) { State().innerDemo = std::move(open); }

void cUtils::SetPreLoaderView(Callback<cMain&, const QString&> show) { State().preLoaderView = std::move(show); }

void cUtils::SetStoreRefusedView(Callback<cMain&> show) { State().storeRefusedView = std::move(show); }

void cUtils::OpenHTMLWindow(cMain&, const QString& url, const QString&, const Rect&) { Browser::Open(url); }
