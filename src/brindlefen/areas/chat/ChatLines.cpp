/*
 * Turns one chat message into a finished line of markup. MakeMessage hands announcements over
 * whole; for the rest Body picks a builder by type, and the time and the closing break are added
 * around its result in one place. An empty body stands for a message that shows nothing. What
 * players write is escaped, while a system line keeps its markup and has its links guarded.
 */
#include "brindlefen/areas/chat/ChatLines.h"

#include <cmath>

#include "brindlefen/areas/chat/ChatMarkup.h"
#include "brindlefen/areas/chat/ChatText.h"
#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cUtils.h"
#include "brindlefen/pWire/Doors.h"
#include "platform/base/Html.h"
#include "platform/system/HostSystem.h"

namespace chat {
namespace {

QString TextOfMessage(const Value& message) { return cUtils::RemoveBackslash(message["msg"].Text()); }

// The text is escaped before ParseLinks runs; the other way round the tags it makes for links
// would be escaped too.
Markup Speech(const Value& name, Color nameColor, const Value& message, Color textColor) {
  return Link(chat_link::Hero(name), Colored(nameColor, Plain(name) + u':')) + "<br>" +
         Colored(textColor, ParseLinks(EscapeHtml(TextOfMessage(message))));
}

// One's own message names the addressee in orange, another's names the sender in red. `to` is the
// name itself, while the sender's name lies inside `from`.
Markup PrivateSpeech(const Value& message, const QString& ownName) {
  const Value sender = message["from"]["n"];
  if (sender.Text() == ownName) return _<cChat>("для") + u' ' + Speech(message["to"], ORANGE, message, WHITE);
  return _<cChat>("от") + u' ' + Speech(sender, RED, message, WHITE);
}

// The heading, and a line for each entry.
Markup Listed(const Markup& heading, const Value& entries, Markup (*describe)(const Value& entry)) {
  // With no entries the heading stands alone.
  Markup lines = Colored(WHITE, heading);
  for (const Value& entry : entries) lines += "<br>" + describe(entry);
  return lines;
}

Markup DescribeItem(const Value& item) {
  // The type is taken from `tid`, and from `id` only if there is no `tid`.
  const Value type = item["tid"].Exists() ? item["tid"] : item["id"];
  return GoldenLink(chat_link::Item(type, item["d"], item["dmax"]), NameOf("item", type)) + " x" +
         Markup::Escaped(Grouped(item["c"]));
}

Markup DescribeMedal(const Value& medal) {
  const Value type = medal["tid"];
  // `t` chooses the catalogue of names: 1 for `smedal`, 0 for `umedal`. Other values leave the
  // link without a name.
  const Markup name = medal["t"] == 1 ? NameOf("smedal", type) : medal["t"] == 0 ? NameOf("umedal", type) : Markup();
  return GoldenLink(chat_link::Medal(type), name) + u' ' + Plain(medal["l"]) + u' ' + _<cChat>("степени");
}

Markup DescribeTitle(const Value& title) {
  return GoldenLink(chat_link::Title(title["tid"]), NameOf("achievement", title["tid"])) + u' ';
}

Markup TourneyRequests(const Value& requests) {
  const Markup from = Plain(requests["mi"]), to = Plain(requests["ma"]), count = Plain(requests["c"]);
  // Equal bounds are worded as one level, and the count then moves from %2 to %1.
  return !(from == to) ? _<cChat>("Заявок на турнире для героев %0-%1 уровней: %2", {from, to, count})
                       : _<cChat>("Заявок на турнире для героев %0 уровня: %1", {from, count});
}

Markup Body(const Value& message, int type, int channel, const QString& ownName) {
  switch (type) {
    case cChat::MESSAGE_TYPE_SIMPLE:
      return Speech(message["from"]["n"], NAME_YELLOW, message, ChannelColor(channel));
    case cChat::MESSAGE_TYPE_PRIVATE:
      return PrivateSpeech(message, ownName);
    case cChat::MESSAGE_TYPE_SYSTEM:
      // A system message is the game's own markup, with links; a link may lead only into the game.
      return Colored(CYAN, ParseLinks(Markup::FromServer(Door::SYSTEM_LINE, WithGuardedLinks(TextOfMessage(message)))));
    case cChat::MESSAGE_TYPE_ITEMS:
      // 1 means that the items are received; other values are worded as taken away.
      return Listed(_<cChat>(message["t"] == 1 ? "Герой получает" : "У героя изымается") + ": ", message["i"],
                    DescribeItem);
    case cChat::MESSAGE_TYPE_TOURNEY:
      return Colored(BLUE, TourneyRequests(message["i"]));
    case cChat::MESSAGE_TYPE_MEDALS:
      return Listed(_<cChat>("Герой получает медали:"), message["m"], DescribeMedal);
    case cChat::MESSAGE_TYPE_ACHIEVEMENTS:
      return Listed(_<cChat>("Герой получает звания:"), message["a"], DescribeTitle);
    default:
      return {};
  }
}

}  // namespace

Markup MakeMessage(const Value& message, int type, int channel, const QString& ownName) {
  // Must come first: an announcement brings its own time and break, and Body has no case for it.
  if (type == cChat::MESSAGE_TYPE_ANNOUNCE) return MakeAnnouncement(message);
  const Markup body = Body(message, type, channel, ownName);
  return body.isEmpty() ? body : TimeStamp(message["time"]) + body + "<br>";
}

// Counts a megabyte as 1024 * 1024 and cuts the figure down, never up.
double MemoryInUse() { return std::floor(Services::System().MemoryInUse() / (1024 * 1024) * 100) / 100; }

}  // namespace chat
