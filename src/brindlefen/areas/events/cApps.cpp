/*
 * Runs signed mini-games inside the client and shows their list, records and winners. A play goes
 * through ActionPlay, which creates the container and the entry in apps_, then Download, then
 * Start, which verifies, loads, creates and initialises the game before its surface is placed. The
 * game calls back through CallHost, and a start that cannot go on ends in FailStart. apps_ holds
 * the games by id, and each entry's start number tells answers for this play from those for an
 * earlier one. closedSessions_ remembers which sessions were reported, until the game is played
 * again. Close and RemoveAllApps both end in Remove.
 */
#include "brindlefen/areas/events/cApps.h"

#include <cmath>

#include "brindlefen/Settings.h"
#include "brindlefen/areas/events/AppRules.h"
#include "brindlefen/areas/events/cAppTop.h"
#include "brindlefen/areas/events/cAppsWindow.h"
#include "brindlefen/areas/events/cTote.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cWindow.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cHorse.h"
#include "platform/base/Random.h"
#include "platform/base/Url.h"
#include "platform/net/Fetch.h"
#include "platform/script/ScriptGame.h"

namespace {

constexpr double MINIMIZED_X = 100, MINIMIZED_Y = 100;
// A reasonable game fits the screen; a larger size from the server is cut down to it.
constexpr double MAX_WIDTH = cMain::WINDOW_WIDTH + 200, MAX_HEIGHT = cMain::WINDOW_HEIGHT;

// The operations of the host interface, in the order a mini-game sees them.
constexpr const char* HOST_OPERATIONS[] = {"Translate",     "Log",           "GetAppContainer",
                                           "GetAppOptions", "SetAppOptions", "IsNeedSave",
                                           "Minimize",      "Close",         "CloseSession"};

// From one pixel up to the most that the screen holds.
double Size(const Value& value, double most) {
  const double size = value.Number();
  // NaN and infinity give 1, because clamp has no meaningful answer for NaN; 0.4 rounds to 0 and
  // is raised to 1, and a size above `most` becomes `most`.
  return std::isfinite(size) ? std::clamp(std::round(size), 1.0, most) : 1;
}

QString FailureLine(const QString& prefix, const ScriptFailure& failure) {
  return prefix + QString::number(failure.number) + ", name: " + failure.name + ", message: " + failure.message +
         ", Stackrrcce:\n" + failure.stack + "\n\n";
}

// Fills name and message for three kinds of failure and returns the rest unchanged. The old text
// goes into the message before it is overwritten: a NoMethod with the text "Init" ends as
// "TypeError: Init is not a function".
ScriptFailure Described(ScriptFailure failure) {
  if (failure.kind == ScriptFailure::Kind::Interrupted) {
    // Which entry into the game's code it was, and what it spent.
    failure.name = "Interrupted";
    failure.message = "the mini-game was stopped: " + failure.entry + " " + failure.text;
  } else if (failure.kind == ScriptFailure::Kind::NoClass) {
    failure.name = "ReferenceError";
    failure.message = "no class " + failure.text;
  } else if (failure.kind == ScriptFailure::Kind::NoMethod) {
    failure.name = "TypeError";
    failure.message = failure.text + " is not a function";
  } else {
    return failure;
  }
  // Told as an Error of that name would be.
  failure.text = failure.name + ": " + failure.message;
  return failure;
}

}  // namespace

cApps::cApps(cMain& main, QString moduleId) : cModuleBase(main, std::move(moduleId)) {
  OnLeave(LeavePhase::Screens, {Leaving::GameScreens}, Weak([this] { RemoveAllApps(); }));
}

cApps::~cApps() = default;

void cApps::EnumerateActions() {
  AddAction("list", &cApps::ActionList);
  AddAction("play", &cApps::ActionPlay);
  AddAction("close", &cApps::ActionClose);
  AddAction("top", &cApps::ActionTop);
  AddAction("winners", &cApps::ActionWinners);
}

bool cApps::HandleError(int code, const Value& details) { return cModuleBase::HandleError(code, details); }

// The list has two homes: a tab of the tote window when that is open, otherwise a window of its
// own. If that window is already on the stage it stays as it is, and the new params are not used.
void cApps::ActionList(const Value& params) {
  cTote& tote = main_.Module<cTote>();
  if (tote.IsTote()) return tote.UpdateTabs(Value::List({{{"t", cTote::TOTE_TAB_ID_APPS}, {"p", params}}}));
  if (appsContainer_ && appsContainer_->IsOnStage()) return;
  appsContainer_ = cAppsWindow::Show(main_, tote.MakeTab(cTote::TOTE_TAB_ID_APPS, params));
}

void cApps::ActionTop(const Value& params) { ShowTable("top_" + params["id"].Text(), params, true); }

void cApps::ActionWinners(const Value& params) { ShowTable("winners_" + params["id"].Text(), params, false); }

void cApps::ShowTable(const QString& key, const Value& params, bool isTop) {
  auto& windows = isTop ? topContainers_ : winnersContainers_;
  const auto body = MakeTop(key, params, isTop);
  // An entry can outlast its window, so being in the map is not enough: only a window on the stage
  // gets new contents. Otherwise a new window is made and takes over the key.
  if (const auto found = windows.find(key); found != windows.end() && found->second && found->second->IsOnStage()) {
    return found->second->SetContents(body);
  }
  const auto window = New<cWindow>(main_, {.contents = body,
                                           .flags = cWindow::FLAG_NEED_CENTER,
                                           .box = {.width = body->Width() + 30,
                                                   .height = body->Height() + 30,
                                                   .shadow = true,
                                                   .isModal = true,
                                                   .isDraggable = true,
                                                   .OnEscClose = [] {}}});
  ui::ShowCentered(main_, window);
  windows[key] = window;
}

Ref<cControlBase> cApps::MakeTop(const QString& key, const Value& params, bool isTop) {
  // The body is made before its window exists, so the close handler looks the window up by key
  // when it is called instead of capturing it.
  return New<cAppTop>(main_, *this, params, isTop, Weak([this, key, isTop] {
                        auto& shown = isTop ? topContainers_ : winnersContainers_;
                        if (const auto window = shown.find(key); window != shown.end() && window->second)
                          window->second->Destroy();
                      }));
}

// Starting a mini-game.

void cApps::ActionPlay(const Value& params) {
  const Value app = params["app"];
  const QString id = apps::FullId(app["id"]);
  // A game that is already running is left alone; going on would overwrite its entry and lose its
  // container.
  if (IsAppExecute(id)) return;
  // A new play is a new session.
  closedSessions_.erase(id);

  const double width = Size(app["w"], MAX_WIDTH), height = Size(app["h"], MAX_HEIGHT);
  const auto container = New<cControlBase>(main_, {.x = std::round((cMain::WINDOW_WIDTH - width) / 2),
                                                   .y = std::round((cMain::WINDOW_HEIGHT - height) / 2),
                                                   .width = width,
                                                   .height = height,
                                                   .border = 1,
                                                   .shadow = true});
  container->SetStoneBackground();
  container->SetName(id);
  main_.GetAppSprite()->AddChild(container);
  const auto preloader = container->AddChild(New<cHorse>());
  preloader->MoveTo(std::round((width - preloader->Width()) / 2), std::round((height - preloader->Height()) / 2));
  // The entry must exist before Download, which reads it with at(). The preloader is held weakly
  // because it may be destroyed before the entry goes.
  apps_[id] = {.appContainer = container, .preloader = WeakRef<Container>(preloader), .start = ++starts_};
  Download(id, params);
}

void cApps::Download(const QString& id, const Value& params) {
  const Value app = params["app"];
  // The number of this play travels with the request. If the game is closed during play 7 and
  // opened again as play 8, the answer to 7 finds the entry of 8 and is dropped.
  const int start = apps_.at(id).start;
  // The path is a folder below the server root, and the file one name in it.
  const QString path = app["path"].Text(), query = "?" + QString::number(Random::Shared().Below(1'000'000'000));
  const auto address =
      StaysInFolder(path) ? InFolder(main_.GetServerRoot() + path, app["file"].Text(), query) : std::nullopt;
  if (!address) {
    main_.Debug(FailureLine("ОШИБКА URLLoader. ID:", {.name = "IOError", .message = "the path leaves its folder"}));
    return FailStart(id);
  }
  const auto onBytes = [this, id, params, start](const QByteArray& file) {
    const auto found = apps_.find(id);
    if (found != apps_.end() && found->second.start == start) Start(id, params, file);
  };
  const auto onError = [this, id, start](const LoadError& error) {
    const auto found = apps_.find(id);
    if (found == apps_.end() || found->second.start != start) return;
    main_.Debug(
        FailureLine("ОШИБКА URLLoader. ID:", {.name = "IOError", .message = error.Text(), .number = error.status}));
    FailStart(id);
  };
  Fetch(*address, {Keep(onBytes), Keep(onError)});
}

// The order matters: nothing of the file runs until its signature holds, the class can be created
// only from a loaded program, and the surface goes on screen only after Init. A failure to verify,
// load or create removes the game.
void cApps::Start(const QString& id, const Value& params, const QByteArray& file) {
  const auto program = apps::VerifiedProgram(file, Settings::Get().miniGameKey);
  if (!program) {
    main_.Debug(FailureLine("ОШИБКА Loader. ID:",
                            {.name = "VerifyError", .message = "the module is not signed by the publisher"}));
    return FailStart(id);
  }
  const Ref<ScriptGame> game = MakeGame(id, params);
  if (const auto failure = game->Load(*program)) {
    const ScriptFailure described = Described(*failure);
    main_.Debug(described.kind == ScriptFailure::Kind::Other ? QString("_____ non-Error, non-ErrorEvent!")
                                                             : "_____ Its Error: " + described.text + ". message: " +
                                                                   described.message + ", trace: " + described.stack);
    if (failure->kind == ScriptFailure::Kind::Interrupted) main_.Debug(FailureLine("ОШИБКА Loader. ID:", described));
    return FailStart(id);
  }
  const Value app = params["app"];
  if (const auto failure = game->Create(app["class"].Text())) {
    main_.Debug(FailureLine("ОШИБКА Loader. ID:", Described(*failure)));
    return FailStart(id);
  }

  // Good only until Init, which can close the game and erase the entry; after it the map is
  // searched again.
  App& entry = apps_.at(id);
  // appPath follows the same rule as in MakeGame; if the two differed, addresses that the game
  // builds from it could be refused by PictureAddress.
  const Value start = {
      {"imagesroot", main_.GetServerRoot()},
      {"appPath", params["appPath"].Exists() ? params["appPath"].Text() : main_.GetServerRoot() + app["path"].Text()},
      {"id", id},
      {"n", params["new"]},
      {"sid", params["sid"]}};
  // Set before Init, so that a Close from within Init finds the game and stops it.
  entry.app = game;
  // Init may return before the game is ready, so the loading animation goes only when the game
  // calls this. The start number keeps a late call from touching a later play.
  const auto onReady = Weak([this, id, start = entry.start] {
    const auto found = apps_.find(id);
    if (found == apps_.end() || found->second.start != start) return;
    if (found->second.preloader) found->second.preloader->Destroy();
  });
  if (const auto failure = game->Init(start, onReady)) {
    main_.Debug(FailureLine("ОШИБКА. ID:", Described(*failure)));
    // A game that throws from Init may still run; one that had to be stopped, or that has no Init to call and so
    // could never call onReady, cannot.
    if (failure->kind == ScriptFailure::Kind::Interrupted || failure->kind == ScriptFailure::Kind::NoMethod) {
      return FailStart(id);
    }
  }
  const auto found = apps_.find(id);
  if (found == apps_.end() || found->second.app != game) return;  // Init closed it
  found->second.appContainer->AddChild(game->Surface());
  // Remove shows the cursor again only when this is set, so it comes before the cursor is hidden.
  found->second.isPlaced = true;
  // The surface was just added to the container; the animation is raised above it until the game
  // reports that it is ready.
  if (found->second.preloader) found->second.preloader->Raise();
  game->Surface()->TakeFocus();
  const Ref<cControlBase>& container = found->second.appContainer;
  if (container->LocalBounds().Contains(container->LocalPointer())) main_.GetCursor()->Hide(true);
}

// Each callback carries the id given here, so a call is tied to the game it came from, whatever id
// the script passes as an argument.
Ref<ScriptGame> cApps::MakeGame(const QString& id, const Value& params) {
  const Value app = params["app"];
  // The size that the server gave, not that of the container, which the loading animation may still widen.
  ScriptGame::Options options{.width = Size(app["w"], MAX_WIDTH), .height = Size(app["h"], MAX_HEIGHT)};
  for (const char* name : HOST_OPERATIONS) {
    options.host.emplace_back(
        name, Weak([this, id, name = QString(name)](const Value& arguments) { return CallHost(id, name, arguments); }));
  }
  const QString appPath =
      params["appPath"].Exists() ? params["appPath"].Text() : main_.GetServerRoot() + app["path"].Text();
  // A refused or failed picture is still answered, with empty bytes and no address, so the game
  // does not wait for it without end.
  options.loadPicture = Weak([this, id, appPath](const QString& path, const ScriptGame::PictureBytes& deliver) {
    const auto address = apps::PictureAddress(path, main_.GetServerRoot(), appPath);
    if (!address) {
      main_.Debug("Message for app with ID=" + id + ": the picture " + path + " is refused");
      return deliver({}, {});
    }
    cFileLoader::Load(
        *address,
        {.onSuccess = Keep([deliver, address = *address](const LoadedFile& file) { deliver(file.bytes, address); }),
         .onError = Keep([deliver](const LoadError&) { deliver({}, {}); }),
         .dataFormat = cFileLoader::DataFormat::Bytes});
  });
  options.onRefusal =
      Weak([this, id](const QString& what) { main_.Debug("Message for app with ID=" + id + ": " + what); });
  // Failures reported here are logged and the game goes on, except that an interrupted one is
  // closed, with no session report.
  options.onFailure = Weak([this, id](const ScriptFailure& failure) {
    main_.Debug(FailureLine("ОШИБКА. ID:", Described(failure)));
    if (failure.kind == ScriptFailure::Kind::Interrupted) Close(id, false);
  });
  return New<ScriptGame>(std::move(options));
}

void cApps::FailStart(const QString& id) {
  Close(id, false);
  ui::Message(main_, _(this, "Не удалось загрузить приложение"));
}

// The host interface.

Value cApps::CallHost(const QString& caller, const QString& operation, const Value& arguments) {
  // The first argument is the id that the script claims; caller is the one that MakeGame bound.
  // Translate and IsNeedSave act on no particular game, so they are answered before the two are
  // compared.
  const QString id = arguments[0].Text();
  if (operation == "Translate") {
    // The signed game's own text and values, which it draws as text: what it does with them is its own affair.
    Vars vars;
    for (const Value& value : arguments[2]["vars"]) vars.push_back(Markup::Own(value.Text()));
    return _(this, Markup::Own(arguments[1].Text()), vars);
  }
  if (operation == "IsNeedSave") return IsNeedSave();
  // A game acts on itself alone: another game's window and data are not its to touch.
  if (id != caller) {
    main_.Debug("Message for app with ID=" + caller + ": " + operation + " for " + id + " is refused");
    return Value();
  }
  if (operation == "Log") {
    main_.Debug("Message for app with ID=" + id + ": " + arguments[1].Text());
  } else if (operation == "GetAppContainer") {
    return GetAppContainer(id);
  } else if (operation == "GetAppOptions") {
    return GetAppOptions(id);
  } else if (operation == "SetAppOptions") {
    // A missing or non-boolean argument counts as true, so only an explicit false turns Base64
    // storage off. Close reads its second argument the same way.
    SetAppOptions(id, arguments[1], !arguments[2].IsBool() || arguments[2].Truthy());
  } else if (operation == "Minimize") {
    Minimize(id);
  } else if (operation == "Close") {
    Close(id, !arguments[1].IsBool() || arguments[1].Truthy(), arguments[2]);
  } else if (operation == "CloseSession") {
    CloseSession(id, arguments[1]);
  }
  return Value();
}

Value cApps::GetAppContainer(const QString& id) const {
  const auto found = apps_.find(id);
  if (found == apps_.end()) return Value();
  const Ref<cControlBase>& container = found->second.appContainer;
  return {{"id", id},
          {"x", container->X()},
          {"y", container->Y()},
          {"w", container->Width()},
          {"h", container->Height()},
          {"visible", container->IsVisible()}};
}

Value cApps::GetAppOptions(const QString& id) const {
  // The hero's id is part of the key, so two heroes keep separate data for the same game: app_5_77
  // and app_5_78.
  return apps::ReadData(cGameOptions::GetAppOptions(apps::DataKey(id, main_.Module<cHero>().GetHeroId())));
}

void cApps::SetAppOptions(const QString& id, const Value& data, bool asString) {
  cGameOptions::SetAppOptions(apps::DataKey(id, main_.Module<cHero>().GetHeroId()), apps::StoredData(data, asString));
}

bool cApps::IsNeedSave() { return cGameOptions::GetOption("save", "saveLSO").Truthy(); }

void cApps::Minimize(const QString& id) {
  const auto found = apps_.find(id);
  if (found == apps_.end() || !found->second.appContainer->IsVisible()) return;
  const Value place = cGameOptions::GetOption("minimize", id);
  found->second.appContainer->Minimize(found->second.appContainer,
                                       {.text = __("app::name::" + apps::NumberOf(id)),
                                        .x = place["x"].Exists() ? place["x"].Number() : MINIMIZED_X,
                                        .y = place["y"].Exists() ? place["y"].Number() : MINIMIZED_Y,
                                        .parentName = id});
}

// The two steps are independent: a report can be sent for a game that is no longer running, and
// without a report nothing is sent even if closeSession is true.
void cApps::Close(const QString& id, bool closeSession, const Value& report) {
  if (IsAppExecute(id)) Remove(id);
  if (closeSession) CloseSession(id, report);
}

// The report is tested first, so a call without one does not mark the session as closed and a
// later real report still goes out. ActionPlay clears the mark.
void cApps::CloseSession(const QString& id, const Value& report) {
  // A session is closed once: later reports of the same play send nothing.
  if (!report.Exists() || !closedSessions_.insert(id).second) return;
  SendCommand("Close", {{"id", apps::NumberOf(id)}, {"s", report["s"]}, {"sid", report["sid"]}, {"l", report["l"]}});
}

void cApps::RemoveAllApps() {
  std::vector<QString> ids;
  // Remove erases from apps_, which would invalidate the iterator of a loop over it, so the ids
  // are copied first.
  for (const auto& [id, app] : apps_) ids.push_back(id);
  for (const QString& id : ids) Remove(id);
}

void cApps::Remove(const QString& id) {
  const auto found = apps_.find(id);
  if (found == apps_.end()) return;
  // The copy holds the game and its container while the entry is erased. That happens before Stop,
  // so that code called back from there no longer finds the game in the map.
  const App app = found->second;
  apps_.erase(found);
  if (app.app) {
    app.app->Stop();
    app.app->Surface()->RemoveFromParent();
  }
  if (app.isPlaced) main_.GetCursor()->Show();
  // The title bar of a minimised game goes with it.
  if (const auto bar = app.appContainer->MinimizedBar()) bar->Destroy();
  app.appContainer->Destroy();
}
