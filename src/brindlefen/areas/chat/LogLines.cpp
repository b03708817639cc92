/*
 * Turns an entry of an event log into a line of translated markup. MakeLine finds the template by
 * the entry's type, TextsOf supplies the texts for each of its pieces, and Expanded writes out the
 * template's shorthands before the translation fills the numbered placeholders. Pieces and
 * placeholders are tied by position alone, so the order of a template's pieces must agree with the
 * numbers in its text. Captures get an ending that is built the same way from small templates.
 */
#include "brindlefen/areas/chat/LogLines.h"

#include <QRegularExpression>
#include <span>

#include "brindlefen/areas/chat/ChatMarkup.h"
#include "brindlefen/areas/chat/LogTemplates.h"
#include "brindlefen/cMain.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"

// Named only as the template argument of the translation calls, so a declaration is enough.
class cLogs;

namespace eventlog {
namespace {

using chat::Plain;
using Texts = Vars;

// Has no "#", because Expanded writes that sign before the colour's placeholder.
constexpr char COLOR[] = "FFE794";

// Writes a template's shorthands out. The templates are the client's own markup.
Markup Expanded(QString text) {
  // "[#%2]" becomes a link to event:%0 around a font of colour #%1 that holds "#%2", while "{%4}"
  // becomes only a font of colour #%3. The number is a single digit, so a shorthand can refer to
  // no placeholder above %9, and a link's own number must be at least 2. The loop ends because the
  // markup put in holds no brackets or braces of its own.
  static const QRegularExpression SHORTHAND(R"(([\[{])([^%]*%(\d)[^\]}]*)[\]}])");
  for (QRegularExpressionMatch match; (match = SHORTHAND.match(text)).hasMatch();) {
    const int own = match.captured(3).toInt();
    QString markup = "<font color='#%" + QString::number(own - 1) + "'>" + match.captured(2) + "</font>";
    if (match.captured(1) == "[") markup = "<a href='event:%" + QString::number(own - 2) + "'>" + markup + "</a>";
    text.replace(match.capturedStart(), match.capturedLength(), markup);
  }
  return Markup::Own(text);
}

// The order of target, colour and text is what the link shorthand counts on.
Texts LinkTo(const char* kind, const Value& value, const Markup& html) {
  return {log_link::Target(kind, {value}), COLOR, html};
}

Texts LinkTo(const char* kind, const Value& value) { return LinkTo(kind, value, Plain(value)); }

Texts Item(const Value& entry, const Markup& count) {
  return {log_link::Target(EVENT_TYPE_ITEM_DATA, {entry["tid"], entry["id"].Text()}), COLOR,
          NameOf("item", entry["tid"]) + count};
}

Markup ObjectName(const Value& id) {
  // An entry without an id skips the search and ends in the same fallback as an unknown object.
  const auto found = id.Exists() ? cUtils::GetMain().GetData()->GetObjectData({{"ID", id}}) : std::vector<XmlNode>();
  const Value group = found.empty() ? Value() : found.front()["@GROUP"];
  // An object that the descriptors lack, or that names no group, shows the bare key.
  return CatalogueTextOrKey("object", "name", group);
}

// Empty for a missing amount, so the line then ends without this sentence.
Markup Tribute(const Value& amount) {
  return amount.Exists() ? ". " + _<cLogs>("Дань Бандерлогам: %0", {Markup::Escaped(Grouped(amount))}) : Markup();
}

// The number of texts a piece returns shifts the placeholders of all pieces after it. With HERO
// and then ITEM, the hero fills %0 to %2 and the item %3 to %5, so the template must write "[%2]"
// and "[%5]".
Texts TextsOf(Piece piece, const Value& entry) {
  const Value n1 = entry["n1"], n2 = entry["n2"], n3 = entry["n3"];
  switch (piece) {
    using enum Piece;
    // Adds no text, so unused places among a template's pieces shift nothing.
    case NONE:
      break;
    case ITEM:
      return Item(entry, " x" + Markup::Escaped(Grouped(entry["c"])));
    case UNCOUNTED_ITEM:
      return Item(entry, {});
    case FACTORY_ITEM:
      // A missing count reads as 1 here, unlike for ITEM.
      return Item(entry, " x" + Markup::Escaped(Grouped(entry["c"].Number(1))));
    case HERO:
      return LinkTo(EVENT_TYPE_HERO_DATA, entry["hname"]);
    case SECOND_HERO:
      return LinkTo(EVENT_TYPE_HERO_DATA, entry["thname"]);
    case CLAN:
      return LinkTo(EVENT_TYPE_CLAN_INFO, n1, Plain(entry["s2"]));
    case OWNER_CLAN:
      return LinkTo(EVENT_TYPE_CLAN_INFO, n1, Plain(entry["s1"]));
    case OBJECT:
      return LinkTo(EVENT_TYPE_OBJECT_DATA, n2, ObjectName(n2));
    case BATTLE:
      return LinkTo(EVENT_TYPE_BATTLE, n3);
    case SIEGE:
      return LinkTo(EVENT_TYPE_SIEGE, n3);
    case MARKET_LOT:
      return LinkTo(EVENT_TYPE_MARKET_LOT_HISTORY, n2);
    case AUCTION_LOT:
      return LinkTo(EVENT_TYPE_AUCTION_LOT_HISTORY, n2);
    case TOURNEY:
      return LinkTo(EVENT_TYPE_TOURNEY, n2);
    case CREDIT:
      return LinkTo(EVENT_TYPE_CREDIT, n3);
    case PURCHASE:
      return LinkTo(EVENT_TYPE_PURCHASE, n3);
    case CELL:
      // Keeps the first two parts of the cell's key: "12_7_3" is shown as "12:7".
      return {COLOR, NameOf("region", n3), Plain(entry["s3"].Text().section(u'_', 0, 1).replace(u'_', u':'))};
    case FORTRESS:
      return {COLOR, NameOf("fortress", n2)};
    case TITLE:
      return {COLOR, NameOf("achievement", n1)};
    case MINI_GAME:
      return {COLOR, NameOf("app", n2)};
    case ROLE:
      return {COLOR, NameOrNothing("clanrole", n3)};
    case AMOUNT:
      return {COLOR, Plain(n3)};
    case HERO_TYPES:
      return {COLOR, NameOf("hero", n1), COLOR, NameOf("hero", n2)};
    case N1:
      return {Plain(n1)};
    case N2:
      return {Plain(n2)};
    case REASON:
      return {Plain(entry["s1"])};
    case GAME:
      return {NameOf("game", n2)};
    case TRIBUTE:
      return {Tribute(n3)};
    case START_TIME:
      return {Markup::Escaped(cTimer::GetFullTime(entry["s3"].Number()))};
  }
  return {};
}

// Gathers the texts of all pieces in their order into one list, whose index is the placeholder's
// number.
Markup Filled(const char* text, std::span<const Piece> pieces, const Value& entry) {
  Texts vars;
  for (const Piece piece : pieces) std::ranges::move(TextsOf(piece, entry), std::back_inserter(vars));
  return _<cLogs>(Expanded(text), vars);
}

// A capture names the former owner, when there was one, and the fight.
Markup Ending(const Value& entry) {
  // Each fragment is filled by itself and counts its placeholders from %0 again, whatever the main
  // template has used; a single link is therefore "[%2]" in all of them.
  const auto fragment = [&](const char* text, Piece piece) { return Filled(text, {&piece, 1}, entry); };
  const auto owner = [&](bool isKnown) { return isKnown ? u' ' + fragment("у клана [%2]", Piece::CLAN) : Markup(); };
  if (entry["t"] == LOG_ID_CLAN_OBJECT_CAPTURE)
    return owner(!entry["s2"].Text().isEmpty()) + fragment(". Битва [#%2]", Piece::BATTLE);
  // Here the clan's id tells whether there was a former owner; for an object's capture it is the
  // clan's name.
  if (entry["t"] == LOG_ID_CLAN_FORTRESS_GET)
    return owner(entry["n1"].Number() > 0) + fragment(". Осада [#%2]", Piece::SIEGE);
  return {};
}

}  // namespace

// Writes out the shorthands but fills nothing in, so the numbered placeholders are still in the
// result.
Markup TemplateOf(int type) {
  const Template* found = FindTemplate(type);
  return found ? _<cLogs>(Expanded(found->text)) : Markup();
}

Markup MakeLine(const Value& entry) {
  const Template* found = FindTemplate(entry["t"].Int());
  return found ? Filled(found->text, found->pieces, entry) + Ending(entry) : Plain(entry["t"]);
}

}  // namespace eventlog
