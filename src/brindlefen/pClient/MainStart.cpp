/*
 * Builds the main object and carries the start up to the point where cStartUp takes over. The
 * constructor makes the layers and helpers, then waits to be added to the stage, because Start
 * needs the stage. Start does the common setup and splits: in a page the social adapter is made
 * first, as an application the stage and device are set up. Both ways end in cStartUp::Init, which
 * later calls OnFinishInit.
 */
#include <QDateTime>

#include "brindlefen/Settings.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/social/cSocial.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pClient/cStartUp.h"
#include "brindlefen/pControls/StartUpViews.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cHorse.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/RequestStats.h"
#include "brindlefen/pWire/cLogWindow.h"
#include "platform/base/Guard.h"
#include "platform/display/Stage.h"
#include "platform/storage/Files.h"
#include "platform/system/HostPage.h"
#include "platform/system/HostSystem.h"
#include "platform/text/TextField.h"

// The main object's start, which knows the modules and the kit.

namespace {

// Replaces the frame rate from the settings, which Start has already set by then.
constexpr int MOBILE_FRAME_RATE = 16;

const SystemInfo& System() { return Services::System().Info(); }

}  // namespace

// The first three characters of the runtime version name the system: "WIN 10" gives "WIN". The
// instance name is the time of the start, which another running client writes to its log.
cMain::cMain(const Options& options)
    : systemType_(System().runtimeVersion.left(3)),
      instanceName_(QDateTime::fromMSecsSinceEpoch(Clock::UnixMs()).toString("HH:mm:ss t")),
      links_(std::make_unique<LinkRouter>([this](const QString& text) { Log(text); })),
      stats_(std::make_unique<RequestStats>()),
      log_(New<cLogWindow>(*this)),
      horse_(New<cHorse>()) {
  // The layers are only created here. BuildLayersAndModules places them later and makes the menu
  // layer itself, so that one is not in this list.
  for (Ref<Container>* layer :
       {&mapLayer_, &mainLayer_, &infoLayer_, &chatLayer_, &dialogLayer_, &appLayer_, &statusLayer_}) {
    *layer = New<Container>();
  }
  // An empty option leaves the language open for cStartUp to fill from the stored settings. A
  // given one other than "en" becomes "ru".
  if (!options.language.isEmpty()) language = options.language == "en" ? "en" : "ru";
  SetErrorHandler(Weak([this](const QString& error) { LogError(error); }));
  logName_ = Weak([this] {
    // Lines logged before cHero exists get an empty name.
    const cHero* hero = FindModule<cHero>();
    return hero ? hero->GetHeroName() : QString();
  });
  On(Event::ADDED_TO_STAGE, Weak([this] {
       // Removed first, so that being added to the stage again does not run the start twice.
       Off(Event::ADDED_TO_STAGE);
       MeasureScreen();
       // Dividing by the scale gives the width in unscaled units: 1200 / 1.5 = 800, and a horse
       // 100 wide stands at 350.
       AddChild(horse_, (SCREEN_WIDTH / SCALE_FACTOR - horse_->Width()) / 2, 650);
       Start();
     }));
}

cMain::~cMain() = default;

void cMain::Start() {
  Services::System().LockLandscape();
  Stage::Get().SetDesignSize(WINDOW_WIDTH + CHAT_WIDTH + MOBILE_MENU_WIDTH, WINDOW_HEIGHT);
  Stage::Get().SetFrameRate(Settings::Get().frameRate);
  // The mobile layout runs only on a computer, where the mouse is the finger.
  Stage::Get().SetMouseTouches(IsOnMobile());
  AttachGestures();
  AllowTextPictures();
  cUtils::Init(*this);
  // cStartUp shows its progress through cUtils::PreLoader, so the views must be set before the
  // split below.
  cUtils::SetPreLoaderView(ShowStartUpLabel);
  cUtils::SetStoreRefusedView(ShowStoreRefused);
  cUtils::SetSocialNetworkType(System().pageParameters);
  cUtils::IsInPage() ? StartInPage() : StartAsApplication();
}

void cMain::StartInPage() {
  const Value page = System().pageParameters;
  if (Services::Page().IsAvailable()) Services::Page().Fit("main", DESIGN_SIZE, DESIGN_SIZE);
  // This holds until OnFinishInit, which sets the mode again from the stored "clientScale".
  if (cStartUp::IsPageSmall(page)) SetScaleMode(true);
  Configure(true);
  // Through the event loop, so that the adapter is known by the time the queue runs.
  MakeSocial(*this, Weak([this] { Clock::Post(Weak([this] { New<cStartUp>(*this)->Init(); })); }));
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
  // There is no social adapter to wait for here, so the queue starts directly.
  New<cStartUp>(*this)->Init();
}

// Texts come from the server and from players, so their pictures may come only from the game's own places.
void cMain::AllowTextPictures() {
  TextField::SetPictureLoader(Weak([this](const QString& address, Callback<const Picture&> onLoaded) {
    // A colon marks an address with a scheme, and a leading "//" one with a host. Neither gets the
    // images root put in front, so both must match one of the roots as they stand.
    const bool isRelative = !address.contains(u':') && !address.startsWith("//");
    const QString url = isRelative ? GetImagesRoot() + address : address;
    QStringList roots{GetServerRoot(), GetImagesRoot()};
    // The slash after the host ends its name, so a longer host name that merely begins with a
    // listed one does not match.
    for (const QString& host : Settings::Get().siteHosts)
      roots << "http://" + host + "/"
            << "https://" + host + "/";
    // A refused address returns without calling onLoaded, so the text simply stays without that
    // picture.
    if (std::ranges::none_of(roots, [&url](const QString& root) { return url.startsWith(root); })) return;
    cFileLoader::Load(url, {.onSuccess = Unowned([onLoaded](const LoadedFile& file) { onLoaded(file.picture); }),
                            .dataFormat = cFileLoader::DataFormat::Binary});
  }));
}
