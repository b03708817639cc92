/*
 * Builds and reads link targets in three grammars: the chat's, the logs' and the dialogs'. The
 * builders carry each value before joining, and the readers split first and take the marks back
 * afterwards, so a separator inside a value never splits a target. The chat's names and addresses
 * are the exception: they stand whole and are told by their endings before anything is split.
 * OpenShared takes a chat target that was read and passes it to the router.
 */
#include "brindlefen/pUtils/EventLink.h"

#include <QRegularExpression>
#include <algorithm>

#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/Markup.h"

namespace link_text {
namespace {

// The code in hex, padded to two digits, so that each mark is three characters long, as Uncarried
// expects: "^" becomes "%5E".
QString MarkOf(QChar c) { return u'%' + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0'); }

}  // namespace

// A value with nothing to carry, as nearly all are, is given back as it is, without a copy.
QString Carried(const QString& value, QStringView separators) {
  // "%" is carried in every grammar, or a value that holds "%5F" as typed would be read back as
  // "_". It goes out as "%255F" and returns unchanged.
  const auto isCarried = [separators](QChar c) { return c == u'%' || separators.contains(c); };
  if (std::ranges::none_of(value, isCarried)) return value;
  QString carried;
  // A mark adds two characters, so this leaves room for four of them before the text has to grow.
  carried.reserve(value.size() + 8);
  for (const QChar c : value) {
    if (isCarried(c)) {
      carried += MarkOf(c);
    } else {
      carried += c;
    }
  }
  return carried;
}

QString Uncarried(const QString& carried, QStringView separators) {
  if (!carried.contains(u'%')) return carried;
  QString value;
  value.reserve(carried.size());
  for (qsizetype at = 0; at < carried.size(); ++at) {
    // Near the end this is shorter than three characters and matches no mark, so the "%" of "100%"
    // is copied as it is.
    const QStringView rest = QStringView(carried).mid(at, 3);
    const auto isMark = [&](QChar c) { return rest.compare(MarkOf(c), Qt::CaseInsensitive) == 0; };
    const auto found = std::ranges::find_if(separators, isMark);
    if (found != separators.end()) {
      value += *found;
    } else if (isMark(u'%')) {
      value += u'%';
    } else {
      value += carried[at];
      continue;
    }
    // Together with the loop's own step this passes the whole mark. What was just taken back is
    // not read again, so "%255F" gives "%5F" and not "_".
    at += 2;
  }
  return value;
}

Value Number(const QString& value) {
  // Fifteen digits at most keep toLongLong from overflowing, and \z, unlike $, refuses a line
  // break after the number.
  static const QRegularExpression WHOLE(R"(^-?[0-9]{1,15}\z)");
  return WHOLE.match(value).hasMatch() ? Value(value.toLongLong()) : Value();
}

}  // namespace link_text

namespace chat_link {
namespace {

constexpr char16_t HERO_ENDING[] = u"_hero", ADDRESS_ENDING[] = u"_link";

// The pieces that would end a text as a hero's name or an address do, and the same with their first letter carried.
constexpr std::pair<QStringView, QStringView> ENDINGS_CARRIED[] = {{u"hero", u"%68ero"}, {u"link", u"%6Cink"}};

// A last piece is what decides whether a text ends as a hero's name or an address: one that spells either ending is
// written with its first letter carried, and read back as it was.
QString LastCarried(const QString& carried) {
  for (const auto& [ending, marked] : ENDINGS_CARRIED) {
    // Only a whole piece counts: "superhero" needs no mark, because no "_" stands before its
    // "hero".
    if (carried == ending) return marked.toString();
  }
  return carried;
}

QString LastUncarried(const QString& piece) {
  for (const auto& [ending, marked] : ENDINGS_CARRIED) {
    // The hex digits may be in either case, but the rest has to match exactly. The test of the
    // start comes first, as sliced(3) needs at least three characters.
    if (piece.startsWith(marked.first(3), Qt::CaseInsensitive) && QStringView(piece).sliced(3) == marked.sliced(3)) {
      return ending.toString();
    }
  }
  return piece;
}

Markup Pieces(std::initializer_list<Value> pieces) {
  MarkupList carried;
  for (const Value& piece : pieces) {
    const QString text = link_text::Carried(piece.Text(), link_text::CHAT);
    // The last piece is told by its address, which works because the loop refers to the elements
    // of the list itself.
    carried.push_back(markup::Plain(&piece == std::prev(pieces.end()) ? LastCarried(text) : text));
  }
  return ::Joined(carried, "_");
}

}  // namespace

Markup Item(const Value& type, const Value& durability, const Value& fullDurability) {
  if (durability.Exists() && fullDurability.Exists()) return Pieces({type, "item", durability, fullDurability});
  return Pieces({type, "item"});
}

// The two zeros fill the places of the durabilities, so that the id is always the fourth value:
// type 31 with id 77 gives "31_item_0_0_77", which OpenShared knows by its length.
Markup Instance(const Value& type, const Value& id) { return Pieces({type, "item", 0, 0, id}); }

Markup Object(const Value& type) { return Pieces({type, "object"}); }

Markup BetGame(const Value& id) { return Pieces({id, "gamejoin"}); }

Markup Clan(const Value& id) { return Pieces({id, "clan"}); }

Markup Medal(const Value& type) { return Pieces({type, "medal"}); }

Markup Title(const Value& type) { return Pieces({type, "achievement"}); }

// The ending keeps a name from being read as another kind of link, whatever it holds.
Markup Hero(const Value& name) { return markup::Plain(name) + "_hero"; }

Markup Address(const Markup& address) {
  return Markup::Own(QString(address.Html()).replace(u'\'', "&#39;")) + "_link";  // an address escaped already
}

Target Read(const QString& target) {
  if (target == u"link") return {"link", {QString()}};
  // The endings are tested before the split because a name or an address may hold "_" itself:
  // "big_bad_hero" is the hero "big_bad".
  if (target.endsWith(ADDRESS_ENDING)) return {"link", {target.chopped(QStringView(ADDRESS_ENDING).size())}};
  if (target.endsWith(HERO_ENDING)) return {"hero", {target.chopped(QStringView(HERO_ENDING).size())}};
  QStringList pieces = target.split(u'_');
  // Has to come before the other marks are taken back. A last value typed as "%68ero" arrives as
  // "%2568ero"; turned into "%68ero" first, it would then be misread as "hero".
  pieces.last() = LastUncarried(pieces.last());
  for (QString& piece : pieces) piece = link_text::Uncarried(piece, link_text::CHAT);
  // Taking the kind out leaves the key and the further values together: "31_item_5_10" gives
  // "item" with 31, 5 and 10. A text with no "_" has an empty kind and stays as the only value.
  const QString kind = pieces.size() > 1 ? pieces.takeAt(1) : QString();
  return {kind, pieces};
}

bool OpenShared(const LinkRouter& links, const Target& target) {
  const QString& kind = target.kind;
  if (kind == "item" && target.values.size() > 3) {
    links.Open(link_kind::ITEM_INSTANCE, {{"id", target.Value(3)}, {"tid", target.Value(0)}});
  } else if (kind == "item") {
    Value item = {{"id", target.Value(0)}};
    // A durability is a number: a piece of any other text leaves the type alone.
    if (link_text::Number(target.Value(1)).Exists() && link_text::Number(target.Value(2)).Exists()) {
      item.Set("d", target.Value(1));
      item.Set("dmax", target.Value(2));
    }
    links.Open(link_kind::ITEM, item);
  } else if (kind == "object") {
    links.Open(link_kind::OBJECT, {{"id", target.Value(0)}});
  } else if (kind == "clan") {
    // A clan whose key is not a whole number opens nothing, yet the kind counts as handled and the
    // result is true.
    if (const Value id = link_text::Number(target.Value(0)); id.Exists()) links.Open(link_kind::CLAN, {{"id", id}});
  } else if (kind == "medal" || kind == "achievement") {
    links.Open(link_kind::ACHIEVEMENTS);
  } else {
    return false;
  }
  return true;
}

}  // namespace chat_link

namespace log_link {

Markup Target(const char* kind, std::initializer_list<Value> values) {
  Markup target = Markup::Escaped(QString::fromUtf8(kind));
  // The kind is written without marks and so must not hold "^" itself, while a "^" in a value goes
  // out as "%5E".
  for (const Value& value : values) target += u'^' + markup::Plain(link_text::Carried(value.Text(), link_text::LOG));
  return target;
}

// A target with fewer values leaves the missing ones empty, and one with more has the rest
// ignored.
Read::Read(const QString& target)
    : kind(target.section(u'^', 0, 0)),
      first(link_text::Uncarried(target.section(u'^', 1, 1), link_text::LOG)),
      second(link_text::Uncarried(target.section(u'^', 2, 2), link_text::LOG)) {}

}  // namespace log_link

EventLink EventLink::Parse(const QString& target) {
  EventLink link{target.section('?', 0, 0), Value::Record()};
  // Without a "?" this section is empty and its one empty piece has no "=", so the params stay an
  // empty record.
  for (const QString& pair : target.section('?', 1, 1).split('^')) {
    if (!pair.contains('=')) continue;
    // Only the value is taken back, as Target carries only values; a key must not hold a
    // separator.
    link.params.Set(pair.section('=', 0, 0), link_text::Uncarried(pair.section('=', 1, 1), link_text::DIALOG));
  }
  return link;
}

Markup EventLink::Target(const QString& command, std::initializer_list<std::pair<const char*, Value>> params) {
  Markup target = Markup::Escaped(command);
  bool isFirst = true;
  for (const auto& [key, value] : params) {
    // The first param follows "?" and the others "^", as in "minimap?m=3^x=10". With no params the
    // command stands alone, without "?".
    target += std::exchange(isFirst, false) ? Markup("?") : Markup("^");
    target += Markup::Escaped(QString::fromUtf8(key)) + u'=' +
              markup::Plain(link_text::Carried(value.Text(), link_text::DIALOG));
  }
  return target;
}
