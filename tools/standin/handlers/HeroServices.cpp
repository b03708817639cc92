// The hero's services: the bag, the quick item panel, the compass's records and the record book, which the player
// changes for the rest of the run.

#include "tools/standin/Call.h"

namespace {

using standin::Call;
using standin::Handler;

// These handlers edit the lists of the state and answer with the whole list concerned, so the
// reply is right even when the command named nothing known. Move serves the four sack commands,
// SendShortcuts the quick panel, and SendVisits the record book without its hidden records.
// Handlers near the end leave the state alone and answer from sample files, some after putting the
// command's own values into the sample. Removal goes from the end of the list, so that the indexes
// still ahead stay valid.
void Remove(const Value& list, const Value& element) {
  for (int index = list.Size() - 1; index >= 0; --index) {
    if (list[index] == element) list.Remove(index);
  }
}

// Moves the item of the command's `id`, or every item, from one half of the sack to the other.
void Move(Call& call, const char* from, const char* to, bool all) {
  const Value sack = call.state["sack"];
  // The loop goes over Items() rather than the list itself, because its body takes items out of
  // that list.
  for (const Value& item : sack[from].Items()) {
    if (!all && item["id"] != call.command.params["id"]) continue;
    Remove(sack[from], item);
    sack[to].Push(item);
  }
  // The sack is sent after the loop, once for any number of moved items, with both halves in it.
  // The bag's id is only echoed from the command.
  call.Send(
      "hero", "update_bag_items",
      {{"id", call.command.params["bid"]}, {"max", sack["max"]}, {"s", sack["s"]}, {"b", sack["b"]}, {"h", sack["h"]}});
}

void SendShortcuts(Call& call) { call.Send("hero", "shortcuts", {{"s", call.state["shortcuts"]}}); }

void SendVisits(Call& call) {
  Value shown = Value::List();
  for (const Value& record : call.state["visits"]) {
    // A hidden record is left out of the message but stays in the state, which is what lets
    // RestoreBook bring it back.
    if (!record["hidden"].Truthy()) shown.Push(record);
  }
  call.Send("hero", "vizits", {{"l", shown}});
}

const Handler TO_BAG("hero", "ToBag", [](Call& call) { Move(call, "h", "b", false); });
const Handler TO_BAG_ALL("hero", "ToBagAll", [](Call& call) { Move(call, "h", "b", true); });
const Handler FROM_BAG("hero", "FromBag", [](Call& call) { Move(call, "b", "h", false); });
const Handler FROM_BAG_ALL("hero", "FromBagAll", [](Call& call) { Move(call, "b", "h", true); });

const Handler GET_SHORTCUTS("hero", "GetShortcuts", [](Call& call) { SendShortcuts(call); });
// Using a shortcut changes nothing here; the panel is just sent again as it stands.
const Handler USE_SHORTCUT("hero", "UseShortcut", [](Call& call) { SendShortcuts(call); });
const Handler ADD_SHORTCUT("hero", "AddShortcut", [](Call& call) {
  const Value item = call.state["bag"].Find("id", call.command.params["id"]);
  // The item must be in the bag and not yet on the panel, so adding it twice keeps one shortcut.
  // Either way the panel is sent.
  if (item.Exists() && !call.state["shortcuts"].Find("id", item["id"]).Exists()) call.state["shortcuts"].Push(item);
  SendShortcuts(call);
});
const Handler DEL_SHORTCUT("hero", "DelShortcut", [](Call& call) {
  Remove(call.state["shortcuts"], call.state["shortcuts"].Find("id", call.command.params["id"]));
  SendShortcuts(call);
});

const Handler POINT_NOTE("hero", "PointNote", [](Call& call) {
  const Value record = call.state["bookmarks"].Find("bid", call.command.params["id"]);
  // An unknown id changes no note, and the full list still goes back.
  if (record.Exists()) record.Set("note", call.command.params["note"]);
  call.Send("hero", "bookmarks", {{"p", call.state["bookmarks"]}});
});

const Handler HIDE_BOOK_RECORD("hero", "HideBookRecord", [](Call& call) {
  const Value record = call.state["visits"].Find("oid", call.command.params["oid"]);
  // The record is marked rather than removed, and SendVisits leaves it out from then on.
  if (record.Exists()) record.Set("hidden", true);
  SendVisits(call);
});
const Handler RESTORE_BOOK("hero", "RestoreBook", [](Call& call) {
  // Taking the mark off every record undoes all earlier hiding at once.
  for (const Value& record : call.state["visits"]) record.Remove("hidden");
  SendVisits(call);
});

// These answer with the sample window that "//show" opens under that name.
void Show(Call& call, const char* name) { call.Add(call.files.ExpandFile(QString("shows/") + name)["reply"]); }

const Handler GET_ITEM_OWNERS("hero", "GetItemOwners", [](Call& call) { Show(call, "item_owners"); });
// The returned item is looked up in the sample list of clan items only for its type and its
// holder's name. The state is not touched, so the same item can be returned again.
const Handler RETURN_CLANITEM("hero", "ReturnClanitem", [](Call& call) {
  const Value item =
      call.files.ExpandFile("shows/clanitems")["reply"][0]["p"]["l"].Find("id", call.command.params["id"]);
  call.Send("hero", "clanitem_returned", {{"p", call.command.params["p"]}, {"tid", item["tid"]}, {"h", item["hname"]}});
});
// The sample offers, under the text of the dialog that asked for them.
const Handler EXCHANGE_LIST("hero", "ExchangeList", [](Call& call) {
  const Value reply = call.files.ExpandFile("shows/exchanges")["reply"];
  // Without a `did` in the command the sample keeps the one it came with. The change has to be
  // made before the reply is added below.
  if (call.command.params["did"].Exists()) reply[0]["p"].Set("did", call.command.params["did"]);
  call.Add(reply);
});
const Handler REROLL("hero", "Reroll", [](Call& call) { Show(call, "reroll"); });
const Handler REBORN("hero", "Reborn", [](Call& call) { Show(call, "reborned"); });
const Handler CHECK_HERO("hero", "CheckHero", [](Call& call) { Show(call, "check_hero_OK"); });
const Handler GET_OPEN_EVENTS("hero", "GetOpenEventsList", [](Call& call) { Show(call, "open_events"); });
const Handler GET_GIFTS("hero", "GetGifts", [](Call& call) {
  const Value reply = call.files.ExpandFile("shows/gifts")["reply"];
  // The `n` of the command replaces the sample's, so the window answers for what was asked.
  reply[0]["p"].Set("n", call.command.params["n"]);
  call.Add(reply);
});

}  // namespace
