/*
 * Turns server payloads into texts, markup, sorted lists and layout sizes, without keeping state.
 * The two dice functions share ThrowsLine, CountsLine and TotalLine, so that window and clipboard
 * show the same figures. SortBookmarks leaves its rules to CompareBookmarks, and MeasureExchanges
 * gets the widest offer from LongestLine. RequestValues yields values by position, to be filled
 * into a text's placeholders.
 */
#include "brindlefen/areas/hero/ServiceRules.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"

namespace hero {
namespace {

// The second limit bounds the number of pieces cut off; text beyond it is dropped.
constexpr int SIGNATURE_LINE = 60, SIGNATURE_LINES = 101;

QString Word(const char* text) { return _<cHero>(text); }

// Position 0 holds the count of ones, so counts 2, 0, 1 total 1 * 2 + 3 * 1 = 5.
double DiceTotal(const Value& counts) {
  double total = 0;
  for (int face = 0; face < counts.Size(); ++face) total += (face + 1) * counts[face].Number();
  return total;
}

// Faces arrive counted from 0: 0 and 4 are shown as 1 + 5 = 6.
QString ThrowsLine(const Value& faces) {
  QStringList parts;
  double sum = 0;
  for (const Value& face : faces) {
    parts << QString::number(face.Number() + 1);
    sum += face.Number() + 1;
  }
  return parts.join(" + ") + " = " + QString::number(sum) + " " + Word("очков");
}

// With counts 1 and 3 and `n` 4 the line reads 1: 1 (25%), 2: 3 (75%).
QString CountsLine(const Value& series) {
  QStringList entries;
  const Value counts = series["r"];
  for (int face = 0; face < counts.Size(); ++face) {
    const double count = counts[face].Number();
    entries << QString::number(face + 1) + ": " + QString::number(count) + " (" + Share(count, series["n"].Number()) +
                   "%)";
  }
  return entries.join(", ");
}

QString TotalLine(const Value& series) {
  return Word("Всего") + ": " + cUtils::GetSeparatedText(DiceTotal(series["r"])) + " " + Word("очков");
}

int CompareTexts(const QString& a, const QString& b) { return a.compare(b); }

template <class T>
int Compare(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

bool IsFortress(const Value& entry) { return entry["fid"].Number() > 0; }

// Applies the keys in turn and returns at the first difference. Fortresses of the same name go on
// to the chosen order, and entries still equal after that are told apart by id.
int CompareBookmarks(const Value& a, const Value& b, int order) {
  const bool firstA = a["id"].Number() == -2, firstB = b["id"].Number() == -2;
  if (firstA != firstB) return firstA ? -1 : 1;
  if (IsFortress(a) != IsFortress(b)) return IsFortress(a) ? -1 : 1;
  if (IsFortress(a)) {
    if (const int names = CompareTexts(a["nfid"].Text(), b["nfid"].Text())) return names;
  }
  int result = 0;
  switch (order) {
    case 2:
      result = Compare(a["x"].Number(), b["x"].Number());
      if (!result) result = Compare(a["y"].Number(), b["y"].Number());
      break;
    case 3:
      result = CompareTexts(a["nrid"].Text(), b["nrid"].Text());
      if (!result) result = Compare(a["x"].Number(), b["x"].Number());
      if (!result) result = Compare(a["y"].Number(), b["y"].Number());
      break;
    // An order other than 2 or 3 ends up here and sorts by note.
    default:
      result = CompareTexts(a["note"].Text(), b["note"].Text());
      break;
  }
  return result ? result : Compare(a["id"].Number(), b["id"].Number());
}

int LongestLine(const Value& offers, const char* key) {
  int most = 0;
  for (const Value& offer : offers) most = std::max(most, offer[key].Size());
  return most;
}

}  // namespace

QString WrapSignature(const QString& text) {
  QString rest = cUtils::RemoveEmptyLines(text);
  QString wrapped;
  for (int pieces = 0; !rest.isEmpty() && pieces < SIGNATURE_LINES; ++pieces) {
    // A short rest is taken whole, with the line breaks it already has.
    if (rest.size() < SIGNATURE_LINE) {
      wrapped += rest;
      break;
    }
    const QString window = rest.left(SIGNATURE_LINE);
    qsizetype cut = -1;
    // The earlier of the two kinds of break wins, so that a piece never runs across a line break
    // of the giver's own.
    for (const QChar lineBreak : {u'\n', u'\r'}) {
      const qsizetype at = window.indexOf(lineBreak);
      if (at >= 0 && (cut < 0 || at < cut)) cut = at;
    }
    if (cut >= 0) {
      wrapped += rest.left(cut + 1);
      rest.remove(0, cut + 1);
    } else if (const qsizetype blank = window.lastIndexOf(u' '); blank >= 0) {
      // Cutting at the last blank makes the line as long as it can be; the blank stays at its end,
      // so no character is lost.
      wrapped += rest.left(blank + 1) + "\n";
      rest.remove(0, blank + 1);
    } else {
      // A word longer than the window is cut hard: 130 letters without a blank become lines of 60,
      // 60 and 10.
      wrapped += window + "\n";
      rest.remove(0, SIGNATURE_LINE);
    }
  }
  return wrapped;
}

QString BagCountText(const Value& art) {
  if (const Value jewelry = art["jewelry"]; jewelry.Truthy())
    return jewelry["level"].Text() + "/" + jewelry["ups"].Text();
  const double count = art["c"].Number();
  // Written with fixed digits, since the default format would turn 1000000 into 1e+06.
  return count > 1 ? QString::number(count, 'f', 0) : QString();
}

Value SortedAsJewels(const Value& items) {
  // Each item's keys are read once, not at each of the sort's comparisons.
  struct Keyed {
    double level, ups, id;
    Value item;
  };
  std::vector<Keyed> list;
  for (const Value& item : items) {
    const Value jewel = item["jewelry"];
    list.push_back({jewel["level"].Number(), jewel["ups"].Number(), item["id"].Number(), item});
  }
  // Items equal in all three keys keep the order they came in.
  std::ranges::stable_sort(list, [](const Keyed& a, const Keyed& b) {
    if (a.level != b.level) return a.level > b.level;
    if (a.ups != b.ups) return a.ups > b.ups;
    return a.id < b.id;
  });
  Value sorted = Value::List();
  for (const Keyed& each : list) sorted.Push(each.item);
  return sorted;
}

Markup TemplateCaption(const QString& html) {
  static const QRegularExpression tags("<[^>]*>");
  static const QRegularExpression stop(":|%\\d");
  QString visible = html;
  // Tags go first, because a colon inside a tag's attribute would otherwise end the caption too
  // early.
  visible.remove(tags);
  const QRegularExpressionMatch found = stop.match(visible);
  // Without a colon or placeholder the whole visible text is the caption.
  if (found.hasMatch()) visible.truncate(found.capturedStart());
  return Markup::Own(visible.trimmed());  // the log's own markup, its tags dropped and its entities kept
}

QString Share(double part, double whole) {
  if (whole == 0) return "0";
  // Works in tenths of a percent: 1 of 3 gives 333.3, then 333, then 33.3.
  return QString::number(std::floor(1000 * part / whole + 0.5) / 10);
}

// The lines of figures are texts, the same as those copied.
Markup DiceSeriesHtml(const Value& series) {
  Markup html = "<b>" + markup::Plain(series["n"]) + " " + _<cHero>("бросков") + "</b><br>";
  if (series["h"].Exists()) html += Markup::Escaped(ThrowsLine(series["h"])) + "<br>";
  if (series["r"].Exists()) {
    html += _<cHero>("Выпадали цифры") + ":<br>" + Markup::Escaped(CountsLine(series));
    // The total is added when the single throws are missing, as ThrowsLine already ends with their
    // sum.
    if (!series["h"].Exists()) html += "<br>" + Markup::Escaped(TotalLine(series));
  }
  return html + "<br><br>";
}

QString DiceSeriesPlain(const Value& series) {
  QString text = series["n"].Text() + " " + Word("бросков") + "\n";
  if (series["h"].Exists()) text += ThrowsLine(series["h"]) + "\n";
  if (series["r"].Exists()) {
    text += Word("Выпадали цифры") + ":\n" + CountsLine(series);
    if (!series["h"].Exists()) text += "\n" + TotalLine(series);
    text += "\n";
  }
  return text + "\n\n";
}

// Level 1 gives the base itself. Base 10 with growth 250 at level 4 gains 7.5, rounded down to 7,
// so 17.
double ParameterAtLevel(double base, double growth, double level) {
  return base + std::floor(growth * (level - 1) / 100);
}

std::vector<Value> UnitsByPlace(const std::vector<Value>& units) {
  std::map<int, Value> places;
  for (const Value& unit : units) {
    const int level = unit["LEVEL"].Int();
    // Levels 1 to 7 take places 0 to 6, and their upgrades 7 to 13: level 3 goes to 2, its upgrade
    // to 9. The map then yields them in rising order and skips gaps. Of two units for one place
    // the later replaces the earlier.
    places[unit["SUBLEVEL"].Int() == 2 ? level + 6 : level - 1] = unit;
  }
  std::vector<Value> ordered;
  for (const auto& [place, unit] : places) ordered.push_back(unit);
  return ordered;
}

Vars RequestValues(const Value& vars, const Value& varsTrans) {
  Vars values;
  if (!varsTrans.Exists()) {
    for (const Value& value : vars)
      values.push_back(
          value.Exists()
              ? Var(value)
              : Var(Markup::Own("%" + QString::number(values.size()))));  // its placeholder, kept for the next fill
    return values;
  }
  // Here `vars_trans` sets how many values there are; entries of `vars` beyond its size are
  // ignored.
  for (int index = 0; index < varsTrans.Size(); ++index) {
    const Value value = vars[index];
    const Value prefix = varsTrans[index];
    if (!value.Exists()) {
      // One value is pushed for each position, left out or not; skipping one would shift the later
      // values to the wrong placeholders.
      values.push_back(Markup::Own("%" + QString::number(index)));  // its placeholder, kept for the next fill
    } else if (prefix.IsBool() && !prefix.Truthy()) {
      values.push_back(value);
    } else {
      // The catalogue key is prefix and value joined: a prefix "a::" with the value 7 looks up
      // "a::7".
      values.push_back(__(prefix.Text() + value.Text()));
    }
  }
  return values;
}

Markup EffectDescription(const Value& effect) {
  MarkupList parameters;
  for (const Value& map : effect["e"]) {
    for (const auto& [key, number] : map.Entries()) {
      const QString nameKey = "param::name::" + key;
      // Parameters without a catalogue name are skipped, so that no raw key reaches the player.
      if (!HasCatalogueText(nameKey)) continue;
      const double value = number.Number();
      // A negative number brings its own minus, and 0 is shown without a sign.
      parameters << __(nameKey) + " " + Markup::Escaped((value > 0 ? "+" : "") + QString::number(value));
    }
  }
  return NameOf("effect", effect["eid"]) + "<br><font size='-2'>" + Joined(parameters, ", ") + "</font>";
}

double ParameterSum(const Value& record, bool rounded) {
  const double sum =
      record["attack"].Number() + record["defense"].Number() + record["sp"].Number() + record["kn"].Number();
  return rounded ? std::floor(sum + 0.5) : sum;
}

void SortBookmarks(std::vector<Value>& entries, int order) {
  // The comparison must be strict: an entry may not come before its equal, or the sort's behaviour
  // is undefined.
  std::stable_sort(entries.begin(), entries.end(),
                   [order](const Value& a, const Value& b) { return CompareBookmarks(a, b, order) < 0; });
}

ExchangeSizes MeasureExchanges(const Value& offers, double viewHeight, int maxIn, int maxOut, double itemSize) {
  // `maxIn` must be at least 3, as std::clamp needs its lower bound not to exceed the upper.
  const int widest = std::clamp(LongestLine(offers, "iin"), 3, maxIn);
  const int inView = std::max(static_cast<int>(viewHeight / itemSize), 1);
  std::vector<int> linesOf;
  linesOf.reserve(offers.Size());
  int shared = 1;
  bool isAnyTaller = false;
  for (const Value& offer : offers) {
    // Division rounded up: 23 goods at ten to a line need (23 + 9) / 10 = 3 lines. An offer with
    // no goods needs 0, but `shared` starts at 1, so its row still has a height.
    const int lines = std::max((offer["iin"].Size() + maxIn - 1) / maxIn, (offer["iout"].Size() + maxOut - 1) / maxOut);
    linesOf.push_back(lines);
    if (lines > inView) {
      isAnyTaller = true;
    } else {
      shared = std::max(shared, lines);
    }
  }
  ExchangeSizes sizes{itemSize * widest + 10, 60, itemSize * maxOut + 10, itemSize * shared, {}};
  if (!isAnyTaller) return sizes;
  sizes.ownHeights.reserve(linesOf.size());
  // Kept in the order of the offers, since HeightOf looks up by offer index. With items of 50 and
  // a view of 400, offers of 1, 2 and 9 lines get 100, 100 and 450.
  for (const int lines : linesOf) sizes.ownHeights.push_back(lines > inView ? itemSize * lines : sizes.rowHeight);
  return sizes;
}

}  // namespace hero
