/*
 * Renders the open votes and competitions as markup blocks, a centred heading over numbered
 * entries in smaller type. Both functions walk their payload once, number entries from 1 in the
 * order given, and wrap the result with Block. An empty list still yields the heading.
 */
#include "brindlefen/pGame/events/cHong.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pLocalization/cLocalizer.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {

QString Block(const QString& heading, const QString& entries) {
  return "<p align='center'><b>" + heading + ":</b></p><font size='-2'>" + entries + "</font>";
}

// Without a name the event is called by its taid. With both a name and a hid, the name is a key
// among the event types. With a name alone, a record is searched for the current locale, then for
// en, then falls back to the taid, while any other value is shown as it is.
QString EventName(const Value& event) {
  const Value name = event["name"];
  if (!name.Exists()) return NameOf("autoevent", event["taid"]);
  if (!event["hid"].Exists()) {
    if (name.IsRecord()) {
      const Value own = name[cLocalizer::GetLocale()];
      if (own.Exists()) return markup::Plain(own);
      if (name["en"].Exists()) return markup::Plain(name["en"]);
      return NameOf("autoevent", event["taid"]);
    }
    return markup::Plain(name);
  }
  return NameOf("autoeventtype", name);
}

}  // namespace

QString cHong::MakeOpenVotesList(const Value& votes) {
  QString entries;
  int number = 0;
  for (const Value& vote : votes) {
    // An hid of 0 marks a vote of the administration, whose hname isn't read.
    const QString organiser = vote["hid"].Number() == 0 ? _<cHong>("Администрация") : markup::Plain(vote["hname"]);
    entries += QString::number(++number) + ". " + markup::Plain(vote["t"]) + " " + _<cHong>("Организатор") + ": " +
               organiser + "<br>";
  }
  return Block(_<cHong>("Открытые голосования в Гонге"), entries);
}

QString cHong::MakeOpenEventsList(const Value& events) {
  QString entries;
  int number = 0;
  for (const Value& event : events) {
    const QString creator = event["hname"].Exists() ? markup::Plain(event["hname"]) : _<cHong>("Совет Фракций");
    QString entry = QString::number(++number) + ". " + EventName(event) + " " + _<cHong>("Создатель") + ": " + creator +
                    " " + _<cHong>("Завершение") + ": " + cTimer::GetFullTime(event["dclose"].Number());
    if (event["award"].Exists()) {
      entry += " " + _<cHong>("Награда") + ": " + NameOf("item", event["award"]["tid"]) + " x" +
               cUtils::GetSeparatedText(event["award"]["c"].Number());
    }
    entries += entry + "<br>";
  }
  return Block(_<cHong>("Открытые соревнования в Гонге"), entries);
}
