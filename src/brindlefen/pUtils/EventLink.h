#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "platform/base/Html.h"
#include "platform/base/Value.h"

class LinkRouter;

// The target of a link, after "event:", is a kind and values, in the grammar of the text that holds it: the chat's
// "31_item", the logs' "itemData^31^77", the dialogs' "minimap?m=3^x=10^y=12". Each grammar has one builder for each
// of its kinds and one reader here. A value is carried so that no character in it splits the target: "%" and the
// grammar's separators stand as "%" and their two hex digits ("_" as "%5F"), and a value that holds none of them is
// written as it is, so that the targets read as the game writes them. The reader takes back those marks alone, so
// that any other "%" stays as it is.
namespace link_text {

// The separators of each grammar.
inline constexpr QStringView CHAT = u"_", LOG = u"^", DIALOG = u"?^=";

QString Carried(const QString& value, QStringView separators);
QString Uncarried(const QString& carried, QStringView separators);
// A value that names a whole number, such as an id, as a number; absent for any other text, "7_clan" among them.
Value Number(const QString& value);

}  // namespace link_text

// The chat's targets, which the bet games' lines share: the key, the kind, and for an item its further values, joined
// by "_". An address and a hero's name are told by their endings, "_link" and "_hero", and stand whole before them.
namespace chat_link {

// An item type, with its durability and full durability when both are given.
Markup Item(const Value& type, const Value& durability = {}, const Value& fullDurability = {});
// An item that the server holds: its type and its instance's id.
Markup Instance(const Value& type, const Value& id);
Markup Object(const Value& type);
Markup BetGame(const Value& id);
Markup Clan(const Value& id);
Markup Medal(const Value& type);
Markup Title(const Value& type);
Markup Hero(const Value& name);
// An address of the game's own site, as the escaped text of the line that shows it holds it.
Markup Address(const Markup& address);

struct Target {
  // "link" for an address, "hero" for a name's ending, else the second piece: "item", "clan" ...
  QString kind;
  // The key and the pieces after the kind, as they were written; for an address or a name, it alone.
  QStringList values;

  QString Value(int index) const { return values.value(index); }
};
Target Read(const QString& target);
// Opens through the router the kinds that both the chat and the bet games open alike: an item, an object, a clan, a
// medal and a title. False for any other kind.
bool OpenShared(const LinkRouter& links, const Target& target);

}  // namespace chat_link

// The logs' targets: the kind, then one or two values, joined by "^".
namespace log_link {

Markup Target(const char* kind, std::initializer_list<Value> values);

struct Read {
  explicit Read(const QString& target);

  QString kind;
  QString first;
  QString second;
};

}  // namespace log_link

// The dialogs' targets: "minimap?m=3^x=10^y=12".
struct EventLink {
  // Values stay text; a key without "=" has none.
  static EventLink Parse(const QString& target);
  // The target of a command with its params.
  static Markup Target(const QString& command, std::initializer_list<std::pair<const char*, Value>> params);

  QString command;
  Value params;
};
