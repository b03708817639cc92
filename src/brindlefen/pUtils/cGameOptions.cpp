/*
 * Keeps two trees of options for the run: a full one in memory, made from defaults with the stored
 * choices laid over them, and a sparse one that goes to the store. Reads of options come from the
 * first; writes of options go to both, and then the second is saved whole. The mini-games' data
 * sits beside the options in the stored tree and has no copy in memory's tree. Init fills both
 * trees, so it comes before any reading or writing.
 */
#include "brindlefen/pUtils/cGameOptions.h"

#include "brindlefen/cMain.h"
#include "brindlefen/pUtils/HotKeyActions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Clock.h"
#include "platform/base/PerRun.h"
#include "platform/storage/Digest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/HostSystem.h"

namespace {

// Init reads under this name and Flush writes under it; with another name the players' present
// choices would no longer be found.
constexpr auto STORE_NAME = "cacheData";

struct Options {
  // The defaults with the stored options over them. GetOption answers from here, and so does the
  // switch that permits saving.
  Value inMemory;
  Value stored;  // {options, apps}: only what was ever written
};

Options& State() { return PerRun<Options>(); }

Value DefaultSettingsBranch(bool isMobile) {
  // Sound and the memory check start switched off on mobile. A system language other than "ru"
  // gives "en".
  return {{"checkMemory", !isMobile},
          {"maxMemoryToCheck", 1000},
          {"systemMessages", true},
          {"battleResult", true},
          {"smartInfo", true},
          {"tipOnEnter", true},
          {"isSound", !isMobile},
          {"soundVolume", 0.25},
          {"language", Services::System().Info().language == "ru" ? "ru" : "en"},
          {"clientScale", false},
          {"mapReplica", true},
          {"optimization", 1},
          {"login", nullptr},
          {"password", nullptr},
          {"rememberLoginData", false},
          {"onlyfirstframe", false},
          {"wallPost", true},
          {"showTutorial", true},
          {"showBuildingsTooltip", true},
          {"showDailyQuests", true},
          {"view_battle", "inner"},
          {"need_client_reload", false},
          {"quick_main_menu", true},
          {"itemslist_default", 5}};
}

Value PointerHint(const char* name, int verticalIndent) {
  return {{name, {{"v", 1}, {"p", 1}, {"vi", verticalIndent}, {"hi", 0}}}};
}

Value GetDefaultSettings() {
  const cMain& main = cUtils::GetMain();
  const bool isMobile = main.IsOnMobile();
  // The const fixes which record this handle means, not what is in it: the loops below still fill
  // it.
  const Value defaults{
      {"settings", DefaultSettingsBranch(isMobile)},
      {"bf",
       {{"tactic", true},
        {"gridVisible", true},
        {"occupiedVisible", true},
        {"animationSpeed", 4},
        {"showRangeMovementUnit", true},
        {"showRangeMovementOtherUnit", true},
        {"showUnitDamage", true}}},
      {"chat",
       {{"fromTranslit", false},
        {"chanels", 479},
        {"chatVisible", true},
        {"battlelogVisible", true},
        {"notepadVisible", true},
        {"socialVisible", true},
        {"chatFontSize", isMobile ? 16 : 10},
        {"battlelogFontSize", isMobile ? 14 : 10},
        {"notepadFontSize", isMobile ? 14 : 10},
        {"systemlogFontSize", isMobile ? 12 : 10},
        {"blackList", Value::List()}}},
      {"mobile",
       {{"content_loaded", false},
        {"dont_question", false},
        {"last_check", 0},
        {"imagesroot", main.GetImagesRoot()},
        {"show_tips", isMobile}}},
      {"minimize", Value::Record()},
      {"spellbook", {{"x", 150}, {"y", 200}}},
      {"miniMap", {{"coordX", 50}, {"coordY", 50}, {"visible", true}, {"zoom", 3}}},
      {"partyWindow", {{"coordX", 50}, {"coordY", 50}, {"visible", true}, {"containerVisible", true}}},
      {"shortcuts", {{"coordX", 150}, {"coordY", 50}, {"visible", false}}},
      {"tutorial", {{"x", 30}, {"y", 50}, {"isOpen", true}}},
      {"save", {{"saveLSO", true}}},
      {"auto_account", {{"is_use", false}, {"id", 0}}},
      {"ss", {{"ss", nullptr}}},
      {"oauth2", {{"is_use", false}, {"provider", ""}, {"id", ""}, {"name", ""}, {"code", ""}, {"is_alert", true}}},
      {"ps_b_f1", PointerHint("tactic", -5)},
      {"ps_b_f2", PointerHint("tactic", -5)},
      {"ps_b_f3", PointerHint("tactic", -5)},
      {"ps_o_f1", PointerHint("t1304", -25)},
      {"ps_o_f2", PointerHint("t1306", -10)},
      {"ps_o_f3", PointerHint("t1305", -5)},
      {"userDescriptions",
       {{"inventoryBuilds", Value::Record()}, {"skillBuilds", Value::Record()}, {"spellBuilds", Value::Record()}}},
      {"hero", {{"compas_sort", 1}}},
      {"keyboardEvent", Value::Record()},
      {"keysMenu", Value::Record()},
      {"tooltips", {{"end_tactic", true}}},
      {"map", Value::Record()},
      {"ads", {{"globalshow", isMobile}}},
      {"dreamradio",
       {{"state", "pause"},
        {"sn", 0},
        {"volume", 0.5},
        {"channels", Value::List()},
        {"channel_name", ""},
        {"channel_ident", ""},
        {"listen_uri", ""}}},
  };
  // These windows have an entry from the start, with null coordinates until a position is set.
  for (const char* window :
       {"userPenaltyWindow", "auction", "market", "heroWindow", "statistic", "tournament", "clan", "help"}) {
    defaults["minimize"].Set(window, {{"x", nullptr}, {"y", nullptr}});
  }
  // Both branches follow the table of actions, so an action added there gets its default
  // combination and menu place without a change here.
  for (const HotKeyAction& action : GetHotKeyActions()) {
    defaults["keyboardEvent"].Set(action.name, action.combination);
    defaults["keysMenu"].Set(action.name, {{"visible", action.isInQuickList}, {"n", action.quickListPlace}});
  }
  return defaults;
}

// The record under that key, which is made when it is missing.
Value RecordAt(const Value& parent, const QString& key) {
  // A null or a number under the key counts as missing too and gives way to an empty record.
  if (!parent[key].IsContainer()) parent.Set(key, Value::Record());
  return parent[key];
}

// One level deep: a value replaces the one before it whole.
void Overlay(const Value& branches, const QString& branch, const Value& options) {
  const Value target = RecordAt(branches, branch);
  // Options that are not named keep their values: {"zoom": 5} laid over "miniMap" leaves coordX,
  // coordY and visible as they were.
  for (const auto& [name, value] : options.Entries()) target.Set(name, value);
}

Value Pick(const Value& branches, const QString& branch, const QString& option) {
  if (branch.isEmpty()) return branches;
  // An unknown branch ends here with null, before an option is looked up in it.
  if (!branches[branch].Exists()) return nullptr;
  return option.isEmpty() ? branches[branch] : branches[branch][option];
}

// The switch is read afresh at each call, so a change of it already counts for the Flush that ends
// the same SetOptions.
bool MayWrite() { return State().inMemory["save"]["saveLSO"].Truthy(); }

void Flush() {
  if (MayWrite()) cUtils::UpdateLSO(STORE_NAME, State().stored);
}

// The device's credential: the unix time in seconds without its first three digits, then three random digits.
double DrawAccountId() {
  const QString time = QString::number(Clock::UnixMs() / 1000).mid(3);
  // The sum lies between 100 and 999, which keeps the random part at three digits. At 1712345678
  // seconds with 457 drawn, the text is "2345678" + "457" and the id 2345678457, which a double
  // holds exactly.
  return (time + QString::number(100 + SecureRandomBelow(900))).toDouble();
}

}  // namespace

QString cGameOptions::Init() {
  Options& state = State();
  // Both trees are replaced together, so nothing of an earlier state is mixed into the new one.
  state = {GetDefaultSettings(), Services::Store().Read(STORE_NAME)};
  // Stays true while no stored branch has an option in it. Data of the mini-games alone still
  // counts as empty, since "apps" is not looked at.
  bool isEmpty = true;
  for (const auto& [branch, options] : state.stored["options"].Entries()) {
    // A stored branch that has no defaults is taken over as well, because Overlay makes the
    // missing record.
    Overlay(state.inMemory, branch, options);
    isEmpty = isEmpty && options.IsEmpty();
  }
  // The id is drawn after the loop, when it is known that nothing was stored. SetOptions saves it,
  // so the next start finds a filled branch and keeps the same id.
  if (isEmpty && cUtils::GetMain().IsOnMobile())
    SetOptions("auto_account", {{"is_use", true}, {"id", DrawAccountId()}});
  return QString("Init: Локальное хранилище не передано. Используем внутреннее.\n") +
         (isEmpty ? "Init: Локальное хранилище было пусто...\n" : "");
}

Value cGameOptions::GetOption(const QString& branch, const QString& option) {
  return Pick(State().inMemory, branch, option);
}

Value cGameOptions::GetDefaultOption(const QString& branch, const QString& option) {
  // The whole default tree is built anew for each call, so changing the result leaves the player's
  // options alone.
  return Pick(GetDefaultSettings(), branch, option);
}

void cGameOptions::SetOptions(const QString& branch, const Value& options) {
  // With saving switched off the change is dropped altogether: memory keeps its old values too.
  if (!MayWrite()) return;
  // The store never holds a password, whoever asks for that.
  const Value allowed = options.Copy();
  // It is taken from the copy, so the caller's record keeps it. Both overlays use the copy, so the
  // password does not reach memory this way either.
  if (branch == "settings") allowed.Remove("password");
  Overlay(State().inMemory, branch, allowed);
  Overlay(RecordAt(State().stored, "options"), branch, allowed);
  Flush();
}

void cGameOptions::SetOptions(const Value& params) {
  const Value options = Value::Record();
  // An option without a value is set to null: [{name: "chatFontSize", value: 12}, {name:
  // "fromTranslit"}] becomes {chatFontSize: 12, fromTranslit: null}. If a name comes twice, the
  // later one holds.
  for (const Value& option : params["options"])
    options.Set(option["name"], option.Has("value") ? option["value"] : nullptr);
  SetOptions(params["branch"].Text(), options);
}

void cGameOptions::SetDefaultOptions(const QStringList& prevents) {
  Options& state = State();
  // The old tree is held aside, since the branches to keep are copied back from it. The switch for
  // saving returns to its default of true here, unless "save" is among the kept branches.
  const Value before = std::exchange(state.inMemory, GetDefaultSettings());
  for (const QString& branch : prevents) {
    // A kept branch is laid over its defaults, so options that the old one lacked are still
    // present. Names that the old tree does not have are passed over.
    if (before.Has(branch)) Overlay(state.inMemory, branch, before[branch]);
  }
  // From here on the stored tree holds the defaults as well, and at later starts these go over the
  // built-in ones, even if those have changed by then.
  for (const auto& [branch, options] : state.inMemory.Entries())
    Overlay(RecordAt(state.stored, "options"), branch, options);
  // Without a default of its own, the old choice would come back at the next start.
  if (!prevents.contains("mobile")) state.stored["options"]["mobile"].Remove("save_content_to_local");
  Flush();
}

void cGameOptions::SetAppOptions(const QString& id, const Value& params) {
  if (!MayWrite()) return;
  // An app's data is replaced whole, not merged as options are. Missing data is stored as null.
  RecordAt(State().stored, "apps").Set(id, params.Or(nullptr));
  Flush();
}

Value cGameOptions::GetAppOptions(const QString& id) {
  const Value apps = State().stored["apps"];
  // When nothing is found under the full id, its first two parts are tried: "dice_7_extra" falls
  // back to "dice_7".
  return apps.Exists() ? apps[id].Or(apps[id.section(u'_', 0, 1)]) : nullptr;
}
