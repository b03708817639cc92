#pragma once

#include <QString>
#include <vector>

#include "brindlefen/pLocalization/Translate.h"
#include "platform/base/Value.h"

// What the hero's service windows work out from what the server sent, free of any display.
namespace hero {

// A giver's signature in lines of at most 60 characters, broken after a blank where one is, at most 101 lines.
QString WrapSignature(const QString& text);

// The count a bag cell shows: a jewel's level and facets, else a count above 1 without grouping, else nothing.
QString BagCountText(const Value& art);
// Jewels: the higher level first, then more facets, then the smaller id.
Value SortedAsJewels(const Value& items);

// The visible text of a log template up to its first ":" or placeholder.
Markup TemplateCaption(const QString& html);

// One series of dice throws as the window shows it, and as the clipboard gets it.
Markup DiceSeriesHtml(const Value& series);
QString DiceSeriesPlain(const Value& series);
// 100 × part / whole to one decimal, halves up.
QString Share(double part, double whole);

// The value of a primary parameter at a level: the base and the growth in hundredths per level.
double ParameterAtLevel(double base, double growth, double level);
// The units of a race by their places: the basic units of levels 1 to 7, then their upgrades. `units` are the
// descriptors' attributes {ID, LEVEL, SUBLEVEL} in the catalogue's order.
std::vector<Value> UnitsByPlace(const std::vector<Value>& units);

// The values that fill a server dialog's text: by `vars_trans`, a value or the catalogue text of a prefix and the
// value; positions left out keep their placeholders.
Vars RequestValues(const Value& vars, const Value& varsTrans);

// An effect's name, and its known parameters with their signs, in a smaller font.
Markup EffectDescription(const Value& effect);

// The sum of a parameter record; that of the expected influence of levels is rounded, halves up.
double ParameterSum(const Value& record, bool rounded);

// The bookmark entries in one of the three orders: 1 by note, 2 by coordinates, 3 by region. First the entry of id
// -2, then the fortresses by name. The order is total, so that equal keys fall back to the ids.
void SortBookmarks(std::vector<Value>& entries, int order);

// The exchange grid's measures: the columns' widths and the height that its rows share, that of the most lines of
// goods that an offer needs. An offer that needs more lines than a view of `viewHeight` holds is as high as its own
// lines instead, so that one long offer does not make every row as high; `ownHeights` then gives each offer's height,
// and is empty while no offer needs it.
struct ExchangeSizes {
  double giveWidth, middleWidth, getWidth, rowHeight;
  std::vector<double> ownHeights;
  double Width() const { return giveWidth + middleWidth + getWidth; }
  double HeightOf(int offer) const { return offer < std::ssize(ownHeights) ? ownHeights[offer] : rowHeight; }
};
ExchangeSizes MeasureExchanges(const Value& offers, double viewHeight, int maxIn = 10, int maxOut = 3,
                               double itemSize = 50);

}  // namespace hero
