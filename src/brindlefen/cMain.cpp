#include "brindlefen/cMain.h"

#include <QDateTime>

#include "brindlefen/HotKeys.h"
#include "brindlefen/Settings.h"
#include "brindlefen/cStartUp.h"
#include "brindlefen/pControls/StartUpViews.h"
#include "brindlefen/pGame/hero/cHero.h"
#include "brindlefen/pGame/menu/cMenu.h"
#include "brindlefen/pGame/menu/cTutorial.h"
#include "brindlefen/pSocial/cSocial.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cHorse.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/RequestStats.h"
#include "brindlefen/pWire/cLogWindow.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/storage/Files.h"
#include "platform/system/FrameMeter.h"
#include "platform/system/HostPage.h"
#include "platform/system/HostSystem.h"
#include "platform/system/PageViewTracker.h"
#include "platform/system/Services.h"
#include "platform/text/TextField.h"

namespace {

constexpr int CURRENT_CLIENT_VERSION = 5;
constexpr Point DESIGN_SIZE{1000, 780};
constexpr int MOBILE_FRAME_RATE = 16;

const SystemInfo& System() { return Services::System().Info(); }

QString WithScheme(const QString& address, const QString& scheme) {
  return scheme + address.mid(address.indexOf("://"));
}

}  // namespace

cMain::cMain(const Options& options)
    : systemType_(System().runtimeVersion.left(3)),
      instanceName_(QDateTime::fromMSecsSinceEpoch(Clock::UnixMs()).toString("HH:mm:ss t")),
      stats_(std::make_unique<RequestStats>()),
      log_(New<cLogWindow>(*this)),
      horse_(New<cHorse>()) {
  for (Ref<Container>* layer :
       {&mapLayer_, &mainLayer_, &infoLayer_, &chatLayer_, &dialogLayer_, &appLayer_, &statusLayer_}) {
    *layer = New<Container>();
  }
  if (!options.language.isEmpty()) language = options.language == "en" ? "en" : "ru";
  SetErrorHandler(Weak([this](const QString& error) { LogError(error); }));
  On(Event::ADDED_TO_STAGE, Weak([this] {
       Off(Event::ADDED_TO_STAGE);
       MeasureScreen();
       AddChild(horse_, (SCREEN_WIDTH / SCALE_FACTOR - horse_->Width()) / 2, 650);
       Start();
     }));
}

cMain::~cMain() = default;

void cMain::TearDown() {
  for (const Ref<Container>& layer : {appLayer_, dialogLayer_, chatLayer_, infoLayer_, mainLayer_, mapLayer_}) {
    layer->Destroy();
  }
  Container::TearDown();
}

void cMain::MeasureScreen() {
  const Stage& stage = Stage::Get();
  Rect screen = System().screen;
  if (systemType_ == SYSTEM_ANDROID) screen = System().safeArea.value_or(screen);
  if (systemType_ == SYSTEM_WIN || systemType_ == SYSTEM_MAC) {
    screen = {0, 0, stage.ViewWidth(), stage.ViewHeight()};
  } else if (!IsOnMobile()) {
    return;
  }
  SCREEN_WIDTH = screen.width;
  SCREEN_HEIGHT = screen.height;
  if (!IsOnMobile()) return;

  MOBILE_MENU_WIDTH = 54;
  MOBILE_MENU_HEIGHT = WINDOW_HEIGHT;
  SCALE_FACTOR = SCREEN_HEIGHT / WINDOW_HEIGHT;
  CHAT_WIDTH = std::floor(SCREEN_WIDTH * WINDOW_HEIGHT / SCREEN_HEIGHT) - WINDOW_WIDTH - MOBILE_MENU_WIDTH;
}

void cMain::Start() {
  Services::System().LockLandscape();
  Stage::Get().SetDesignSize(WINDOW_WIDTH + CHAT_WIDTH + MOBILE_MENU_WIDTH, WINDOW_HEIGHT);
  Stage::Get().SetFrameRate(Settings::Get().frameRate);
  AttachGestures();
  AllowTextPictures();
  cUtils::Init(*this);
  cUtils::SetPreLoaderView(ShowStartUpLabel);
  cUtils::SetStoreRefusedView(ShowStoreRefused);
  cUtils::SetSocialNetworkType(System().pageParameters);
  cUtils::IsInPage() ? StartInPage() : StartAsApplication();
}

void cMain::StartInPage() {
  const Value page = System().pageParameters;
  if (Services::Page().IsAvailable()) Services::Page().Fit("main", DESIGN_SIZE, DESIGN_SIZE);
  if (cStartUp::IsPageSmall(page)) SetScaleMode(true);
  Configure(true);
  // Through the event loop, so that the adapter is known by the time the queue runs.
  social_ = MakeSocial(*this, Weak([this] { Clock::Post(Weak([this] { New<cStartUp>(*this)->Init(); })); }));
}

void cMain::StartAsApplication() {
  Stage& stage = Stage::Get();
  stage.SetScaleMode(Stage::ScaleMode::Fit);
  if (IsOnMobile()) {
    stage.SetAnchoredTopLeft(true);
    stage.SetLowQuality(true);
    stage.SetFrameRate(MOBILE_FRAME_RATE);
  }
  Services::System().KeepAwake();
  Configure(false);
  const QString folder = System().storageFolder;
  Debug("Storage Directory: " + folder + ". Space available: " + cUtils::GetSeparatedText(files::FreeSpace(folder)));
  New<cStartUp>(*this)->Init();
}

void cMain::Configure(bool isPage) {
  const Settings& settings = Settings::Get();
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

QString cMain::GetImagesRoot(bool isBackup) const {
  return Config(isBackup && config_["imagesroot_backup"].Truthy() ? "imagesroot_backup" : "imagesroot");
}

bool cMain::IsRemoteImagesRoot() const { return GetImagesRoot().startsWith("http", Qt::CaseInsensitive); }

bool cMain::IsWideScreen() const { return IsOnMobile() && SCREEN_WIDTH / SCREEN_HEIGHT > 1.4; }

int cMain::GetClientVersion() const { return CURRENT_CLIENT_VERSION; }

QString cMain::GetProtocolType() {
  const QString scheme = System().ownAddress.section(u':', 0, 0);
  Log("PROTOCOL TYPE -> " + scheme);
  return scheme;
}

cModuleBase* cMain::GetModuleById(const QString& id) const {
  const auto found = modules_.find(id);
  return found == modules_.end() ? nullptr : found->second.Get();
}

cMenu* cMain::GetMenu() const { return FindModule<cMenu>(); }

const Ref<cTutorial>& cMain::GetTutorial() {
  if (!tutorial_) tutorial_ = New<cTutorial>(*this);
  return tutorial_;
}

void cMain::ClearTarget(const Ref<Container>& container) {
  if (container) container->DiscardChildren();
}

void cMain::AttachOnTop(const Ref<DisplayObject>& child) {
  for (const Ref<Container>& layer : {dialogLayer_, appLayer_}) {
    if (!layer->Parent()) AddChildAt(layer, layer == dialogLayer_ ? ChildCount() : IndexOf(dialogLayer_) + 1);
  }
  if (child == dialogLayer_ || child == appLayer_) return;
  AddChildAt(child,
             IndexOf(dialogLayer_) - (child->Parent() == this && IndexOf(child) < IndexOf(dialogLayer_) ? 1 : 0));
}

void cMain::AttachGestures() {
  On(Event::PAN, Weak([this](Event& event) {
       if (ScaleX() != 1) MoveTo(Position() + event.offset);
     }));
  On(Event::PINCH, Weak([this](Event& event) {
       SetScale(ScaleX() * event.scale);
       MoveTo(event.stage + (Position() - event.stage) * event.scale);
     }));
  On(Event::DOUBLE_TAP, Weak([this] { SetTransform({}); }));
}

// Texts come from the server and from players, so their pictures may come only from the game's own places.
void cMain::AllowTextPictures() {
  TextField::SetPictureLoader(Weak([this](const QString& address, Callback<const Picture&> onLoaded) {
    const bool isRelative = !address.contains(u':') && !address.startsWith("//");
    const QString url = isRelative ? GetImagesRoot() + address : address;
    QStringList roots{GetServerRoot(), GetImagesRoot()};
    for (const QString& host : Settings::Get().siteHosts)
      roots << "http://" + host + "/"
            << "https://" + host + "/";
    if (std::ranges::none_of(roots, [&url](const QString& root) { return url.startsWith(root); })) return;
    cFileLoader::Load(url, {.onSuccess = Unowned([onLoaded](const LoadedFile& file) { onLoaded(file.picture); }),
                            .dataFormat = cFileLoader::DataFormat::Binary});
  }));
}

bool cMain::mobileCtrlKey() const { return cUtils::ctrlKey(); }

bool cMain::mobileAltKey() const { return cUtils::altKey(); }

bool cMain::mobileShiftKey() const { return cUtils::shiftKey(); }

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

void cMain::WriteLogLine(const QString& text) {
  const cHero* hero = FindModule<cHero>();
  const QString name = hero ? hero->GetHeroName() : QString();
  Debug(instanceName_ + ": " + (name.isEmpty() ? "<no hero>" : name) + ": " + text);
}

void cMain::Debug(const QString& text, bool onlyWithFullDebug) {
  if (FullDebug || !onlyWithFullDebug) AppendLogText(text + u'\n');
}

void cMain::AppendLogText(const QString& text) { log_->Append(text); }

void cMain::ShowLogText() { log_->Toggle(); }

void cMain::ClearLogText() { log_->Clear(); }

void cMain::ChangeScreen() {
  const bool toFullScreen = !Services::System().IsFullScreen();
  Stage::Get().SetScaleMode(toFullScreen ? Stage::ScaleMode::Fit : Stage::ScaleMode::None);
  Services::System().SetFullScreen(toFullScreen);
}

void cMain::SetScaleMode(bool scale) {
  if (IsOnMobile() || !Services::Page().IsAvailable()) return;
  Services::Page().Fit("main", scale ? Point(200, 200) : DESIGN_SIZE, scale ? Point(2000, 2000) : DESIGN_SIZE);
  Stage::Get().SetScaleMode(scale ? Stage::ScaleMode::Fit : Stage::ScaleMode::None);
}

void cMain::RemoveMonitor() {
  if (monitor_) monitor_->RemoveFromParent();
}

int cMain::GetFps() const { return RoundToInt(monitor_ ? monitor_->AverageFrameRate() : Stage::Get().FrameRate()); }

void cMain::TrackPageGoogle(const QString& page, const QString& type) {
  const Settings& settings = Settings::Get();
  PageViewTracker(settings.analyticsService, settings.analyticsPropertyId)
      .Report(type + u'/' + page + (IsOnMobile() ? "/mobile" : ""));
}
