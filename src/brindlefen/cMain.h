#pragma once

#include <QString>
#include <map>
#include <memory>

#include "platform/base/Value.h"
#include "platform/display/Container.h"

class cControlBase;
class cCursor;
class cError;
class cFileStore;
class cGameData;
class cGate;
class cHorse;
class cLogWindow;
class LinkRouter;
class cMobileMenu;
class cModel;
class cModuleBase;
class FrameMeter;
struct RequestStats;

// The modules that AddModules makes, as one type.
template <class... Modules>
struct ModuleList {};

// The client's main object: the root of its display tree, through which everything reaches the configuration, the
// screen metrics, the layers, the modules and the shared services.
class cMain : public Container {
 public:
  static constexpr auto SYSTEM_ANDROID = "AND", SYSTEM_IOS = "IOS", SYSTEM_WIN = "WIN", SYSTEM_MAC = "MAC";
  static constexpr EventType FINISH{"finish"};

  static constexpr auto MODULE_ID_USER = "user", MODULE_ID_CITY = "city", MODULE_ID_HERO = "hero";
  static constexpr auto MODULE_ID_STATUS = "status", MODULE_ID_INFO = "info", MODULE_ID_MENU = "menu";
  static constexpr auto MODULE_ID_MAP = "m", MODULE_ID_BATTLE = "b", MODULE_ID_STAT = "stat";
  static constexpr auto MODULE_ID_LOBBY = "lobby", MODULE_ID_CACHE = "cache", MODULE_ID_SHOP = "shop";
  static constexpr auto MODULE_ID_MESSAGE_BAR = "messageBar", MODULE_ID_CHAT = "c", MODULE_ID_STATISTIC = "rating";
  static constexpr auto MODULE_ID_PARTY = "party", MODULE_ID_FORTRESS = "f", MODULE_ID_CLAN = "clan";
  static constexpr auto MODULE_ID_AUCTION = "a", MODULE_ID_TOURNAMENT = "t", MODULE_ID_QUEST = "q";
  static constexpr auto MODULE_ID_HELP = "help", MODULE_ID_BLACKSMITH = "bs", MODULE_ID_MINE = "mine";
  static constexpr auto MODULE_ID_APPS = "apps", MODULE_ID_TAVERN = "tavern", MODULE_HERO_DATA = "herodata";
  static constexpr auto MODULE_ID_TOTE = "tote", MODULE_ID_GRAIL = "grail", MODULE_ID_HONG = "hong";
  static constexpr auto MODULE_ID_GAMES_MANAGER = "gm", MODULE_ID_TACTICS = "tactics";

  // Screen metrics, in design pixels. The first five never change.
  static constexpr double WINDOW_WIDTH = 800, WINDOW_HEIGHT = 780, TOP_HEIGHT = 32;
  // The size that a page gives the game when it is not scaled.
  static constexpr Point DESIGN_SIZE{1000, 780};
  static constexpr double WINDOW_SPRITE_WIDTH = 800, WINDOW_SPRITE_HEIGHT = 500;
  double SCREEN_WIDTH = 1000;
  double SCREEN_HEIGHT = 780;
  double CHAT_WIDTH = 200;
  double MOBILE_MENU_WIDTH = 0;
  double MOBILE_MENU_HEIGHT = 0;
  double SCALE_FACTOR = 1;

  struct Options {
    QString language;  // empty: as the options store has it
  };

  // The client starts when it is added to the stage.
  explicit cMain(const Options& options);
  ~cMain() override;

  // Configuration.
  QString GetServerRoot() const { return Config("serverroot"); }
  QString GetServerRootShort() const;
  QString GetImagesRoot(bool isBackup = false) const;
  bool IsRemoteImagesRoot() const;
  QString GetBattleAddress() const { return Config("battleaddress"); }
  QString GetHeroAddress() const { return Config("heroaddress"); }
  QString GetForumRoot() const { return Config("forumroot"); }
  QString GetScreenRoot() const { return Config("screenroot"); }
  QString GetAgreementRoot() const { return Config("agreementroot"); }
  QString GetClansRoot() const { return Config("clansroot"); }
  QString GetClanAddress() const { return Config("clanaddress"); }
  QString GetAvatarsRoot() const { return Config("avatarsroot"); }
  int IsDebug() const { return debugLevel_; }
  bool IsCheckLC() const { return config_["LC"].Truthy(); }
  void SetConfigData(const QString& name, const Value& value);
  void SetADSInfo(const Value& info) { adsInfo_ = info; }
  // The path of a picture below the images root, which is also its key in the picture store.
  static QString GetImage(const QString& url) { return "pics/" + url; }

  // The system.
  bool IsAIR() const { return true; }
  bool IsOnMobile() const { return systemType_ == SYSTEM_ANDROID || systemType_ == SYSTEM_IOS; }
  bool IsWideScreen() const;
  // The sign-in through outside providers is not offered unless the configuration asks for it.
  bool IsOAuth2() const { return config_["oauth2"].Truthy(); }
  const QString& GetSystemType() const { return systemType_; }
  int GetClientVersion() const;
  QString GetProtocolType();
  QString GetLaguage() const { return language == "en" ? "en" : "ru"; }
  double GetMainScale() const { return ScaleX(); }
  double GetScale() const { return 1; }

  // Modules. Module<cHero>() throws before the start has made it; FindModule gives null then.
  cModuleBase* GetModuleById(const QString& id) const;
  template <class M>
  M* FindModule() const {
    return static_cast<M*>(GetModuleById(M::ID));
  }
  template <class M>
  M& Module() const {
    M* module = FindModule<M>();
    if (!module) ThrowEmptyReference();
    return *module;
  }
  const std::map<QString, Ref<cModuleBase>>& GetModules() const { return modules_; }
  // Where the areas register the kinds of link that they open, and the texts hand their links.
  LinkRouter& Links() const { return *links_; }

  // Layers.
  const Ref<Container>& GetMapSprite() const { return mapLayer_; }
  const Ref<Container>& GetMainSprite() const { return mainLayer_; }
  const Ref<cControlBase>& GetMenuSprite() const { return menuLayer_; }
  const Ref<Container>& GetInfoSprite() const { return infoLayer_; }
  const Ref<Container>& GetChatSprite() const { return chatLayer_; }
  const Ref<Container>& GetDialogSprite() const { return dialogLayer_; }
  const Ref<Container>& GetAppSprite() const { return appLayer_; }
  const Ref<Container>& GetStatusSprite() const { return statusLayer_; }
  static void ClearTarget(const Ref<Container>& container);

  // Services; each is empty until the start has made it.
  const Ref<cGate>& GetGate() const { return gate_; }
  const Ref<cFileStore>& GetStore() const { return store_; }
  const Ref<cCursor>& GetCursor() const { return cursor_; }
  const Ref<cError>& GetError() const { return error_; }
  const Ref<cGameData>& GetData() const { return data_; }
  const Ref<cModel>& GetPointer() const { return pointer_; }
  const Ref<cMobileMenu>& GetMobileMenu() const { return mobileMenu_; }
  const Ref<cHorse>& GetHorse() const { return horse_; }
  RequestStats& GetStats() const { return *stats_; }

  // Hot keys.
  QString KeysToString(const Event& event, bool anyKeys = false) const;
  void MakeKeyboardEvent(const QString& action);
  bool mobileCtrlKey() const;
  bool mobileAltKey() const;
  bool mobileShiftKey() const;
  // The event's modifiers, with the side menu's sticky ones on a mobile system.
  Modifiers GetKeys(const Event& event) const;

  // The log; secrets are masked in all of it. Log writes at debug levels 2 and 3, LogError at any level above 0, the
  // others always. Building a long text for Log is worth it only when IsLogging.
  bool IsLogging() const { return debugLevel_ == 2 || debugLevel_ == 3; }
  void Log(const QString& text);
  void LogError(const QString& text);
  void Debug(const QString& text, bool onlyWithFullDebug = false);
  void AppendLogText(const QString& text);
  void ErrorMessage(const QString& text) { AppendLogText(text); }
  void ShowLogText();
  void ClearLogText();
  cLogWindow& GetLog() const { return *log_; }

  // Screen modes, the meter and page views.
  void ChangeScreen();
  void SetScaleMode(bool scale = false);
  const Ref<FrameMeter>& GetMonitor() const { return monitor_; }
  void RemoveMonitor();
  int GetFps() const;
  void TrackPageGoogle(const QString& page, const QString& type = "/GAME");

  QString language;
  QString module_type;
  bool FullDebug = false;

 protected:
  // Keeps the dialog and application layers above whatever is added.
  void AttachOnTop(const Ref<DisplayObject>& child) override;
  void TearDown() override;

 private:
  friend class cStartUp;

  QString Config(const char* key) const { return config_[key].Text(); }
  void MeasureScreen();
  void Start();
  void StartInPage();
  void StartAsApplication();
  void Configure(bool isPage);
  void AttachGestures();
  void AllowTextPictures();
  void WriteLogLine(const QString& text);

  // Creates and registers them, in that order.
  template <class... Modules>
  void AddModules();
  template <class... Modules>
  void AddModules(ModuleList<Modules...>) {
    AddModules<Modules...>();
  }
  void AddCacheModule();
  void OnFinishInit();
  void ApplyDebugOverride();
  void BuildLayersAndModules();
  void ConnectAreas();
  void CheckSingleInstance();

  QString systemType_;
  QString instanceName_;
  // The name that the log's lines begin with, the chosen hero's; the start hands it in.
  Function<QString()> logName_;
  Value config_ = Value::Record();
  Value adsInfo_;
  int debugLevel_ = 0;

  Ref<Container> mapLayer_, mainLayer_, infoLayer_, chatLayer_, dialogLayer_, appLayer_, statusLayer_;
  Ref<cControlBase> menuLayer_;
  std::map<QString, Ref<cModuleBase>> modules_;
  Ref<Object> campaignTabs_;  // what the tavern makes its campaign tabs with
  std::unique_ptr<LinkRouter> links_;

  std::unique_ptr<RequestStats> stats_;
  Ref<cLogWindow> log_;
  Ref<cGate> gate_;
  Ref<cFileStore> store_;
  Ref<cCursor> cursor_;
  Ref<cError> error_;
  Ref<cGameData> data_;
  Ref<cModel> pointer_;
  Ref<cMobileMenu> mobileMenu_;
  Ref<cHorse> horse_;
  Ref<FrameMeter> monitor_;
};
