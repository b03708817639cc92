/*
 * Loads the descriptor files one entry at a time into a list of loads, keeps their records in
 * memory and answers look-ups and price questions from them. Each cDescriptors table holds its
 * records in file order; a number key is indexed as the file is read, other attributes at their
 * first look-up. Look-ups made before a table's file has been read find nothing. The pointer hints
 * live in the game options, and the source of the free charisma is set from outside.
 */
#include "brindlefen/pGame/catalogue/cCatalogue.h"

#include "brindlefen/pLocalization/cLocalizer.h"
#include "brindlefen/pUtils/Budget.h"
#include "brindlefen/pUtils/ContentFile.h"
#include "brindlefen/pUtils/cFuncList.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"
#include "platform/base/Sort.h"

class cGameData;

namespace {

constexpr auto BUTTON_HINTS = "ps_b_f";
constexpr auto OBJECT_HINTS = "ps_o_f";

// The children's ID and one more attribute, as a list of records.
Value Listed(const XmlNode& parent, const char* key, const char* attribute) {
  const Value list = Value::List();
  for (const XmlNode& child : parent.Children())
    list.Push({{"id", child["@ID"].Text()}, {key, child[attribute].Text()}});
  return list;
}

// The key is the kind followed by the fraction's ID, so buttons of fraction 3 are under ps_b_f3.
// An option that isn't set reads as an empty record.
Value HintsOf(const char* kind, const Value& fractionId) {
  return cGameOptions::GetOption(kind + fractionId.Text()).Or(Value::Record());
}

// Kept outside the catalogue's fields because SetFreeCharisma is static and needs no catalogue to
// exist.
Function<double()>& FreeCharisma() { return PerRun<Function<double()>>(); }

}  // namespace

void cDescriptors::Read(const XmlNode& root) {
  records_ = root.Children();
  // The text indexes were built from the earlier records, so they go and are rebuilt on demand.
  byText_.clear();
  if (numberKey_.isEmpty()) return;
  const QByteArray key = numberKey_.toLatin1();
  for (const XmlNode& record : records_) {
    const double number = ParseLeadingInt(record.Attribute(key).Text());
    // A record whose key has no leading integer stays out of the number index, though a search for
    // all records still gives it. A later record with the same number replaces the earlier one.
    if (!std::isnan(number)) byNumber_[ToLong(number)] = record;
  }
}

std::vector<XmlNode> cDescriptors::Find(const Value& criteria) const {
  const std::vector<Value::Entry> entries = criteria.Entries();
  // Just the first entry of the criteria counts; further ones are ignored.
  const QString wanted = entries.empty() ? QString() : entries.front().value.Text();
  if (wanted.isEmpty()) return records_;

  const QString& attribute = entries.front().key;
  if (IsNumberKey(attribute)) {
    const XmlNode record = ByNumber(wanted);
    return record ? std::vector{record} : std::vector<XmlNode>();
  }
  return IndexOf(attribute).value(wanted);
}

XmlNode cDescriptors::ById(const Value& id) const {
  // As Find({{"ID", id}}) gives it, without the copies that a look-up for each of a long list's elements would make.
  static const QString ID = "ID";
  const QString wanted = id.Text();
  if (wanted.isEmpty()) return {};
  // The units are keyed by MID, so a unit's ID goes through the text index below. There the first
  // of several records with the same ID is given, whereas a number key gives the last.
  if (IsNumberKey(ID)) return ByNumber(wanted);
  const auto& index = IndexOf(ID);
  const auto found = index.constFind(wanted);
  return found == index.cend() || found->empty() ? XmlNode() : found->front();
}

bool cDescriptors::IsNumberKey(const QString& attribute) const {
  return attribute.compare(numberKey_, Qt::CaseInsensitive) == 0;
}

XmlNode cDescriptors::ByNumber(const QString& wanted) const {
  const double number = ParseLeadingInt(wanted);
  return std::isnan(number) ? XmlNode() : byNumber_.value(ToLong(number));
}

// Builds the index once for each spelling of an attribute. The map keeps its elements in place, so
// a reference stays valid while other attributes are added, until Read clears the map.
const QHash<QString, std::vector<XmlNode>>& cDescriptors::IndexOf(const QString& attribute) const {
  const auto [index, isNew] = byText_.try_emplace(attribute);
  if (isNew) {
    const QByteArray key = attribute.toUtf8();
    for (const XmlNode& record : records_) index->second[record.Attribute(key).Text()].push_back(record);
  }
  return index->second;
}

cCatalogue::cCatalogue(cMain& main, Callback<> onLoaded) : main_(main) {
  cFuncList loads(std::move(onLoaded));
  const auto addXml = [&](const char* name, const char* title, Callback<const XmlNode&> onRead) {
    loads.AddFunction(Weak([this, name, title, onRead](const Callback<>& done) {
      LoadContentXml(main_, QString("xml/%1.xml").arg(name), _<cGameData>(title), onRead, done);
    }));
  };
  // The table is a field of this catalogue, so the reference is good for as long as the catalogue
  // lives.
  const auto into = [this](cDescriptors& table) { return Weak([&table](const XmlNode& root) { table.Read(root); }); };
  addXml("objects", "Загружаем описание объектов", into(objects_));
  addXml("units", "Загружаем описание юнитов", into(units_));
  addXml("buildings", "Загружаем описание строений", into(buildings_));
  addXml("items", "Загружаем описание предметов", into(items_));
  addXml("battleobjects", "Загружаем описание препятствий", into(battleObjects_));
  addXml("effects", "Загружаем описание эффектов", into(effects_));
  addXml("spells", "Загружаем описание заклинаний", into(spells_));
  addXml("map", "Загружаем описание тайлов карты", into(mapTiles_));
  addXml("sounds", "Загружаем описание звуков", Weak([this](const XmlNode& root) { sounds_ = root; }));

  // The tree is bare character data, or one element that holds it.
  const auto readHelp = Weak([this](const QString& text) {
    const XmlNode element = text.trimmed().startsWith(u'<') ? XmlNode::Parse(text) : XmlNode();
    // Bare text, or text that didn't parse, is wrapped in a tree element so that the parser gets a
    // single root.
    help_ = (element ? element : XmlNode::Parse("<tree>" + text + "</tree>")).Text();
  });
  loads.AddFunction(Weak([this, readHelp](const Callback<>& done) {
    LoadContentText(main_, GetHelpPath() + "/tree.txt", _<cGameData>("Загружаем помощь"), readHelp, done);
  }));
  loads.Start();
}

QString cCatalogue::GetHelpPath() { return cLocalizer::GetLocale() == "en" ? "locales/en/help" : "locales/ru/help"; }

std::vector<cCatalogue::Purchase> cCatalogue::GetPurchaseItems(bool sorted) const {
  std::vector<Purchase> items;
  for (const XmlNode& item : GetItemData({{"PURCHASE", "1"}}))
    items.push_back({item["@ID"].Int(), NameOf("item", item["@ID"])});
  // The sort is stable, so items of equal name keep their order from the file.
  if (sorted) StableSort(items, [](const Purchase& left, const Purchase& right) { return left.name < right.name; });
  return items;
}

Value cCatalogue::IsRecipe(const Value& params) const {
  const XmlNode item = Item(params["tid"]);
  // The result element alone decides whether an item is a recipe; without additions, adds is an
  // empty record.
  if (!item.Child("RECIPE_RESULT")) return {};
  const XmlNode adds = item.Child("RECIPE_ADDS");
  return {{"result", Listed(item.Child("RECIPE_RESULT"), "c", "@COUNT")},
          {"costs", Listed(item.Child("RECIPE_COSTS"), "c", "@COUNT")},
          {"adds", adds ? Value{{"level", adds["@LEVEL"].Text()}, {"params", Listed(adds, "value", "@VALUE")}}
                        : Value::Record()}};
}

// The price grows by the factor q * ccAlien with each unit and is rounded up: with price 100, q
// 1.5 and n 3 it is 100 * 2.25 = 225.
double cCatalogue::GetCharismaPriceUnit(double price, double n, double q, double, double ccAlien) {
  return std::ceil(price * std::pow(q * ccAlien, n - 1));
}

double cCatalogue::GetCharismaPriceUnits(double count, double unitPrice, double q, double, double ccAlien) {
  const double ratio = q * ccAlien;
  // A ratio of 1 would divide by zero in the sum below. That is a geometric series: 3 units from
  // 100 at a ratio of 1.5 cost 100 * 2.375 / 0.5 = 475, that is 100 + 150 + 225.
  if (q <= 1 || ratio == 1) return unitPrice * count;
  return std::ceil(unitPrice * ((std::pow(ratio, count) - 1) / (ratio - 1)));
}

// The n units already there are counted in the result but not paid for again. With price 100, n 1,
// q 1.5 and a budget of 400, the next unit costs 150, two cost 375 and three 713, so the answer is
// 1 + 2 = 3.
double cCatalogue::GetMaxUnitCount(double price, double n, double q, double cpc, double cbAlien, double ccAlien) const {
  const double budget = cpc != 0 ? cpc : FreeCharisma()();
  const double first = GetCharismaPriceUnit(price, n + 1, q, cbAlien, ccAlien);
  return n + LargestAffordableCount(
                 budget, [=](double count) { return GetCharismaPriceUnits(count, first, q, cbAlien, ccAlien); });
}

void cCatalogue::SetFreeCharisma(Function<double()> freeCharisma) { FreeCharisma() = std::move(freeCharisma); }

Value cCatalogue::GetPointersDataForButtons(const Value& fractionId) { return HintsOf(BUTTON_HINTS, fractionId); }

Value cCatalogue::GetPointersDataForObjects(const Value& fractionId) { return HintsOf(OBJECT_HINTS, fractionId); }

// Written under the same key that GetPointersDataForButtons reads, with the hint's name as the
// field.
void cCatalogue::SetPointerDataForButton(const QString& name, const Value& value, const Value& fractionId) {
  cGameOptions::SetOptions(BUTTON_HINTS + fractionId.Text(), {{name, value}});
}

void cCatalogue::SetPointerDataForObject(const QString& name, const Value& value, const Value& fractionId) {
  cGameOptions::SetOptions(OBJECT_HINTS + fractionId.Text(), {{name, value}});
}
