/*
 * Holds the base services of the main object: screen measures, configured addresses, module
 * lookup, layer order, gestures and logging. Configure fills `config_`, and the address getters
 * read from it, so it has to run before them. The measures taken by MeasureScreen feed the layout
 * and IsWideScreen, and log text passes through WriteLogLine to Debug, which makes the last
 * decision whether to write it.
 */
#include "brindlefen/cMain.h"

#include "brindlefen/Settings.h"
#include "platform/base/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/net/PageViewTracker.h"
#include "platform/system/FrameMeter.h"
#include "platform/system/HostPage.h"
#include "platform/system/HostSystem.h"

// The main object stands below the rest of the client: its parts that use the utilities, the translation and the log
// window are in pWire/MainParts.cpp, and its start, which knows the modules, in pClient/MainStart.cpp.

namespace {

constexpr int CURRENT_CLIENT_VERSION = 5;

const SystemInfo& System() { return Services::System().Info(); }

// Keeps everything from "://" on and puts the given scheme in front, so the address must contain
// that separator.
QString WithScheme(const QString& address, const QString& scheme) {
  return scheme + address.mid(address.indexOf("://"));
}

}  // namespace

void cMain::TearDown() {
  // Layers are destroyed by name because they need not be children: the dialog and app layers may
  // still be waiting for AttachOnTop to add them.
  for (const Ref<Container>& layer : {appLayer_, dialogLayer_, chatLayer_, infoLayer_, mainLayer_, mapLayer_}) {
    layer->Destroy();
  }
  Container::TearDown();
}

void cMain::MeasureScreen() {
  const Stage& stage = Stage::Get();
  Rect screen = System().screen;
  // On Android the safe area replaces the full screen where the system reports one.
  if (systemType_ == SYSTEM_ANDROID) screen = System().safeArea.value_or(screen);
  if (systemType_ == SYSTEM_WIN || systemType_ == SYSTEM_MAC) {
    screen = {0, 0, stage.ViewWidth(), stage.ViewHeight()};
  } else if (!IsOnMobile()) {
    // Other desktop systems keep the measures they already have.
    return;
  }
  SCREEN_WIDTH = screen.width;
  SCREEN_HEIGHT = screen.height;
  if (!IsOnMobile()) return;

  MOBILE_MENU_WIDTH = 54;
  MOBILE_MENU_HEIGHT = WINDOW_HEIGHT;
  SCALE_FACTOR = SCREEN_HEIGHT / WINDOW_HEIGHT;
  // The screen's width in design units, less the game and the menu, is left for the chat. A screen
  // of 2000 by 1000 is 2 * WINDOW_HEIGHT units wide, from which WINDOW_WIDTH and 54 are taken.
  CHAT_WIDTH = std::floor(SCREEN_WIDTH * WINDOW_HEIGHT / SCREEN_HEIGHT) - WINDOW_WIDTH - MOBILE_MENU_WIDTH;
}

void cMain::Configure(bool isPage) {
  const Settings& settings = Settings::Get();
  // In a page, the addresses follow the scheme the client itself was loaded with, since browsers
  // block plain http content in an https page.
  const QString scheme = System().ownAddress.startsWith("https:") ? "https" : "http";
  const QString site = isPage ? WithScheme(settings.pageSiteAddress, scheme) : settings.siteAddress;
  for (const char* key : {"serverroot", "imagesroot", "imagesroot_backup", "clansroot", "clanaddress", "avatarsroot"}) {
    config_.Set(key, site);
  }
  config_.Set("battleaddress", site + "battle.php");
  config_.Set("heroaddress", site + "hero.php");
  config_.Set("forumroot", isPage ? WithScheme(settings.pageForumAddress, scheme) : settings.forumAddress);
  config_.Set("screenroot", site + (isPage ? "screenroot/" : "media.php"));
  config_.Set("agreementroot", site + (isPage ? "agreementroot/" : "help.php?t=agreement"));
  config_.Set("LC", isPage);
}

void cMain::SetConfigData(const QString& name, const Value& value) {
  config_.Set(name, value);
  // Read again after each change, so that a new "debug" value acts on LogError at once.
  debugLevel_ = config_["debug"].Int();
}

QString cMain::GetServerRootShort() const {
  QString host = GetServerRoot();
  for (const QString prefix : {"//", "www."}) {
    if (host.contains(prefix)) host = host.section(prefix, 1);
  }
  if (host.endsWith(u'/')) host.chop(1);
  return host.contains(u':') ? host.section(u':', 0, -2) : host;
}

// Falls back to the main root when a backup is asked for but none is configured.
QString cMain::GetImagesRoot(bool isBackup) const {
  return Config(isBackup && config_["imagesroot_backup"].Truthy() ? "imagesroot_backup" : "imagesroot");
}

bool cMain::IsRemoteImagesRoot() const { return GetImagesRoot().startsWith("http", Qt::CaseInsensitive); }

// A 4:3 screen, about 1.33, is not wide; a 16:10 one, 1.6, is.
bool cMain::IsWideScreen() const { return IsOnMobile() && SCREEN_WIDTH / SCREEN_HEIGHT > 1.4; }

int cMain::GetClientVersion() const { return CURRENT_CLIENT_VERSION; }

QString cMain::GetProtocolType() {
  const QString scheme = System().ownAddress.section(u':', 0, 0);
  Log("PROTOCOL TYPE -> " + scheme);
  return scheme;
}

// Returns null for an unknown id. The pointer doesn't own the module, which `modules_` keeps.
cModuleBase* cMain::GetModuleById(const QString& id) const {
  const auto found = modules_.find(id);
  return found == modules_.end() ? nullptr : found->second.Get();
}

void cMain::ClearTarget(const Ref<Container>& container) {
  if (container) container->DiscardChildren();
}

void cMain::AttachOnTop(const Ref<DisplayObject>& child) {
  // The dialog layer comes first, as the app layer's place, just above it, is found from its
  // index.
  for (const Ref<Container>& layer : {dialogLayer_, appLayer_}) {
    if (!layer->Parent()) AddChildAt(layer, layer == dialogLayer_ ? ChildCount() : IndexOf(dialogLayer_) + 1);
  }
  if (child == dialogLayer_ || child == appLayer_) return;
  // Puts the child directly below the dialog layer. A child already below it leaves a gap when it
  // moves, which shifts the dialog layer down by one: with the dialog at 5 and the child at 2, the
  // right index is 4. A child from elsewhere goes in at 5.
  AddChildAt(child,
             IndexOf(dialogLayer_) - (child->Parent() == this && IndexOf(child) < IndexOf(dialogLayer_) ? 1 : 0));
}

void cMain::AttachGestures() {
  On(Event::PAN, Weak([this](Event& event) {
       // Dragging works only while zoomed, so the unscaled view can't be pushed off its place.
       if (ScaleX() != 1) MoveTo(Position() + event.offset);
     }));
  On(Event::PINCH, Weak([this](Event& event) {
       SetScale(ScaleX() * event.scale);
       // Keeps the point between the fingers still: for a pinch at 100 with the view at 0 and a
       // scale of 2, the view moves to 100 + (0 - 100) * 2 = -100.
       MoveTo(event.stage + (Position() - event.stage) * event.scale);
     }));
  On(Event::DOUBLE_TAP, Weak([this] { SetTransform({}); }));
}

// On mobile the on-screen keys are added to the real ones, so either source is enough for a
// modifier to count as held.
Modifiers cMain::GetKeys(const Event& event) const {
  const Modifiers held = event.keys;
  if (!IsOnMobile()) return held;
  return {held.ctrl || mobileCtrlKey(), held.shift || mobileShiftKey(), held.alt || mobileAltKey()};
}

void cMain::Log(const QString& text) {
  if (IsLogging()) WriteLogLine(text);
}

void cMain::LogError(const QString& text) {
  if (debugLevel_ > 0) WriteLogLine(text);
}

// Text marked `onlyWithFullDebug` is dropped unless FullDebug is on; other text is always
// appended.
void cMain::Debug(const QString& text, bool onlyWithFullDebug) {
  if (FullDebug || !onlyWithFullDebug) AppendLogText(text + u'\n');
}

void cMain::ChangeScreen() {
  const bool toFullScreen = !Services::System().IsFullScreen();
  Stage::Get().SetScaleMode(toFullScreen ? Stage::ScaleMode::Fit : Stage::ScaleMode::None);
  Services::System().SetFullScreen(toFullScreen);
}

void cMain::RemoveMonitor() {
  if (monitor_) monitor_->RemoveFromParent();
}

// Without a monitor there is no measured average, and the stage's own frame rate is given instead.
int cMain::GetFps() const { return RoundToInt(monitor_ ? monitor_->AverageFrameRate() : Stage::Get().FrameRate()); }

void cMain::TrackPageGoogle(const QString& page, const QString& type) {
  const Settings& settings = Settings::Get();
  PageViewTracker(settings.analyticsService, settings.analyticsPropertyId)
      .Report(type + u'/' + page + (IsOnMobile() ? "/mobile" : ""));
}

void cMain::WriteLogLine(const QString& text) {
  const QString name = logName_();
  Debug(instanceName_ + ": " + (name.isEmpty() ? "<no hero>" : name) + ": " + text);
}

void cMain::SetScaleMode(bool scale) {
  if (IsOnMobile() || !Services::Page().IsAvailable()) return;
  // Without scaling both sizes passed are DESIGN_SIZE, which leaves no range between them; with it
  // they are 200 by 200 and 2000 by 2000.
  Services::Page().Fit("main", scale ? Point(200, 200) : DESIGN_SIZE, scale ? Point(2000, 2000) : DESIGN_SIZE);
  Stage::Get().SetScaleMode(scale ? Stage::ScaleMode::Fit : Stage::ScaleMode::None);
}
