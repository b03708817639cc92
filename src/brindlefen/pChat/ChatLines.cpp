/*
 * Turns a chat message record into one line of HTML. MakeMessage hands announcements over whole to
 * MakeAnnouncement; for other types it takes the text from Body and puts the time before it and a
 * line break after it. Body picks a helper by type, and the helpers assemble coloured text and
 * links, whose targets cChat::LinkHandler later takes apart. Strings that are already markup are
 * wrapped in Markup::Legacy.
 */
#include "brindlefen/pChat/ChatLines.h"

#include <cmath>

#include "brindlefen/pChat/ChatMarkup.h"
#include "brindlefen/pChat/ChatText.h"
#include "brindlefen/pChat/cChat.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"
#include "platform/system/HostSystem.h"

namespace chat {
namespace {

// The result is still raw text; callers escape or guard it before it becomes markup.
QString TextOfMessage(const Value& message) { return cUtils::RemoveBackslash(message["msg"].Text()); }

// The text is escaped before ParseLinks, since escaping afterwards would also turn the links' own
// tags into plain text.
QString Speech(const Value& name, Color nameColor, const Value& message, Color textColor) {
  return Link(Markup::Legacy(HeroTarget(name)), Colored(nameColor, Markup::Legacy(Plain(name) + u':'))) + "<br>" +
         Colored(textColor, Markup::Legacy(ParseLinks(EscapeHtml(TextOfMessage(message)))));
}

QString PrivateSpeech(const Value& message, const QString& ownName) {
  const Value sender = message["from"]["n"];
  // The player's own message names its recipient, in orange; anyone else's names the sender, in
  // red.
  if (sender.Text() == ownName)
    return _<cChat>("для") + u' ' + Markup::Legacy(Speech(message["to"], ORANGE, message, WHITE));
  return _<cChat>("от") + u' ' + Markup::Legacy(Speech(sender, RED, message, WHITE));
}

// The heading, and a line for each entry.
QString Listed(const QString& heading, const Value& entries, QString (*describe)(const Value& entry)) {
  // With no entries the heading alone remains, so the result is not empty and MakeMessage still
  // writes the line.
  QString lines = Colored(WHITE, Markup::Legacy(heading));
  for (const Value& entry : entries) lines += "<br>" + describe(entry);
  return lines;
}

QString DescribeItem(const Value& item) {
  const Value type = item["tid"].Exists() ? item["tid"] : item["id"];
  QString target = Plain(type) + "_item";
  // The order of the pieces must match OpenItem. Type 57 with d 12 and dmax 40 gives
  // "57_item_12_40"; if either value is absent, the target stays "57_item".
  if (item["d"].Exists() && item["dmax"].Exists()) target += u'_' + Plain(item["d"]) + u'_' + Plain(item["dmax"]);
  return GoldenLink(Markup::Legacy(target), NameOf("item", type)) + " x" + Markup::Legacy(Grouped(item["c"]));
}

QString DescribeMedal(const Value& medal) {
  const Value type = medal["tid"];
  // The medal's "t" chooses the table of names; a value other than 0 or 1 leaves the link without
  // a name.
  const QString name = medal["t"] == 1 ? NameOf("smedal", type) : medal["t"] == 0 ? NameOf("umedal", type) : QString();
  return GoldenLink(Plain(type) + "_medal", Markup::Legacy(name)) + u' ' + Plain(medal["l"]) + u' ' +
         _<cChat>("степени");
}

QString DescribeTitle(const Value& title) {
  return GoldenLink(Plain(title["tid"]) + "_achievement", NameOf("achievement", title["tid"])) + u' ';
}

QString TourneyRequests(const Value& requests) {
  const QString from = Plain(requests["mi"]), to = Plain(requests["ma"]), count = Plain(requests["c"]);
  // Levels 5 and 8 give the range text with three values; 5 and 5 give the single-level text with
  // two.
  return from != to
             ? _<cChat>("Заявок на турнире для героев %0-%1 уровней: %2",
                        {Markup::Legacy(from), Markup::Legacy(to), Markup::Legacy(count)})
             : _<cChat>("Заявок на турнире для героев %0 уровня: %1", {Markup::Legacy(from), Markup::Legacy(count)});
}

QString Body(const Value& message, int type, int channel, const QString& ownName) {
  switch (type) {
    case cChat::MESSAGE_TYPE_SIMPLE:
      return Speech(message["from"]["n"], NAME_YELLOW, message, ChannelColor(channel));
    case cChat::MESSAGE_TYPE_PRIVATE:
      return PrivateSpeech(message, ownName);
    case cChat::MESSAGE_TYPE_SYSTEM:
      return Colored(CYAN, Markup::Legacy(ParseLinks(WithGuardedLinks(TextOfMessage(message)))));
    case cChat::MESSAGE_TYPE_ITEMS:
      // Only 1 means that the hero receives the items; other values read as items taken away.
      return Listed(_<cChat>(message["t"] == 1 ? "Герой получает" : "У героя изымается") + ": ", message["i"],
                    DescribeItem);
    case cChat::MESSAGE_TYPE_TOURNEY:
      return Colored(BLUE, Markup::Legacy(TourneyRequests(message["i"])));
    case cChat::MESSAGE_TYPE_MEDALS:
      return Listed(_<cChat>("Герой получает медали:"), message["m"], DescribeMedal);
    case cChat::MESSAGE_TYPE_ACHIEVEMENTS:
      return Listed(_<cChat>("Герой получает звания:"), message["a"], DescribeTitle);
    default:
      // An unknown type gives an empty body, which tells MakeMessage to write nothing.
      return {};
  }
}

}  // namespace

QString MakeMessage(const Value& message, int type, int channel, const QString& ownName) {
  if (type == cChat::MESSAGE_TYPE_ANNOUNCE) return MakeAnnouncement(message);
  const QString body = Body(message, type, channel, ownName);
  // Without this test an unknown type would leave a line holding nothing but the time.
  return body.isEmpty() ? body : TimeStamp(message["time"]) + body + "<br>";
}

double MemoryInUse() { return std::floor(Services::System().MemoryInUse() / (1024 * 1024) * 100) / 100; }

}  // namespace chat
