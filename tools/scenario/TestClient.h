#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "platform/display/Stage.h"
#include "tools/scenario/ScriptedServer.h"
#include "tools/scenario/StepFailure.h"
#include "tools/scenario/Target.h"

class cMain;
class QTemporaryDir;

// The whole client on the fake services and the virtual clock, driven from outside as a player and a server would.
// The methods are the steps of docs/testing.md. Each starts the client if need be, lets it run until nothing is due
// and paints; each throws StepFailure when it fails, or when the client has caught an exception meanwhile.
class TestClient : public Object {
 public:
  struct Options {
    // "login", "city", "map", "demo", or "boot": nothing runs until it is needed, and start-up ends on a bare screen.
    QString start = "login";
    QString system = "WIN";
    Point screen = {1000, 780};
    QString language;  // the start parameter; without it the options store decides, and that starts with "ru"
    Value page;        // page parameters
    Value options;     // {branch: {name: value}}
    Value files;       // {path: content}
    Value state;       // {"dotted.path": value}, laid over the stand-in server's state
    std::int64_t clock = 1'700'000'000;
    bool allowErrors = false;
    bool emptyStore = false;  // as at the very first start: not even the content offer is declined
    bool mouse = false;       // on a mobile system too, the pointer is a computer's mouse, as the layout gets it there
  };

  TestClient();
  explicit TestClient(Options options);
  // Ends the run.
  ~TestClient() override;

  cMain& Main();
  // Answers, files and the record of commands. Does not start the client.
  ScriptedServer& Server() { return server_; }
  // A fresh client with the same options store, remembered password and local files, as in the "boot" state.
  void Restart();
  // For a forked process: local files go into a new, empty folder from now on.
  void UseNewFolder();

  // Hands the list of items, or a raw text, to the gate as the push channel does.
  void Reply(const Value& items);
  void Wait(std::int64_t ms);
  // What every step ends with; for tests that have called the client's code themselves.
  void Settle();

  void Hover(const Target& target, Modifiers keys = {});
  void Click(const Target& target, Modifiers keys = {});
  void RightClick(const Target& target, Modifiers keys = {});
  void DoubleClick(const Target& target, Modifiers keys = {});
  void Press(const Target& target, Modifiers keys = {});
  void Release(const Target& target, Modifiers keys = {});
  void Drag(const Target& from, const Target& to, Modifiers keys = {});
  // Upward notches are positive.
  void Wheel(const Target& target, int notches, Modifiers keys = {});

  void Type(const QString& text);
  // "enter", "ctrl+alt+w".
  void Key(const QString& combination);
  // A key that is down already repeats, as one held does.
  void KeyDown(const QString& combination);
  void KeyUp(const QString& combination);

  // How many visible things match; for a text, how many fields contain it.
  int Count(const Target& target);
  bool Sees(const Target& target) { return Count(target) > 0; }
  void See(const Target& target, std::optional<int> count = {});
  void NotSee(const Target& target) { See(target, 0); }
  // Where the pointer would go, in stage coordinates.
  Point Locate(const Target& target);

  // Takes the earliest such command off the record. The params are matched as a subset.
  SentCommand Sent(const QString& module, const QString& name, const Value& params = {});
  void NotSent(const QString& module, const QString& name, const Value& params = {});
  void ExpectOption(const QString& branch, const QString& name, const Value& expected);
  void ExpectCursor(const QString& family, int type);
  // Each takes the earliest address that contains the text off its record; with `expected` false there must be none.
  void ExpectSound(const QString& part, bool expected = true);
  void ExpectOpened(const QString& part, bool expected = true);
  void ExpectRequested(const QString& part, bool expected = true);
  void ExpectClipboard(const QString& text);
  void ExpectNoMissingFiles();

  const Picture& Screen();
  void Shot(const QString& path);
  // One line for each object: class, name, bounds and text.
  QString Tree();
  // The exceptions that the client has caught.
  const QStringList& Errors() const { return errors_; }
  // Empties the records of commands, fetched addresses and sounds.
  void ForgetRecords();

 private:
  using Phase = Stage::TouchPhase;

  void InstallServices();
  void PlaceLocalFiles();
  void StoreOptions();
  void ReachStart();
  void BeginDemo();
  void AnswerCheckWithHero(int status);
  void Boot();
  void RunAndPaint();
  void End();

  bool UsesTouch() const;
  void WhileHolding(Modifiers keys, const std::function<void()>& work);
  void ActWithPointer(Phase phase, Point at);
  void Tap(const Target& target, Modifiers keys, int times);

  const Options options_;
  ScriptedServer server_;
  std::unique_ptr<QTemporaryDir> folder_;
  Ref<cMain> main_;
  QStringList errors_;
  Modifiers heldKeys_;
  std::set<int> keysDown_;  // by key_down
  bool isTouching_ = false;
};
