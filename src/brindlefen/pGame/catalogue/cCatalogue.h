#pragma once

#include <QHash>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Value.h"
#include "platform/base/Xml.h"

class cMain;

// The records of one descriptor file.
class cDescriptors {
 public:
  // `numberKey` is the attribute that is matched by its integer value and names one record, the last.
  explicit cDescriptors(QString numberKey = {}) : numberKey_(std::move(numberKey)) {}

  void Read(const XmlNode& root);
  // By one attribute, {{"ID", 5}}; without one, or with an empty value, all records.
  std::vector<XmlNode> Find(const Value& criteria) const;
  // The record of that ID; an empty node for an unknown or empty id.
  XmlNode ById(const Value& id) const;

 private:
  bool IsNumberKey(const QString& attribute) const;
  XmlNode ByNumber(const QString& wanted) const;
  const QHash<QString, std::vector<XmlNode>>& IndexOf(const QString& attribute) const;

  QString numberKey_;
  std::vector<XmlNode> records_;
  QHash<qint64, XmlNode> byNumber_;
  // Each other attribute is indexed when it is first asked for.
  mutable std::map<QString, QHash<QString, std::vector<XmlNode>>> byText_;
};

// What is fixed for each type of thing, read once from the descriptor files, and the price maths that go with it.
class cCatalogue : public Object {
 public:
  struct Purchase {
    int id;
    QString name;
  };

  // Calls back once, when every file has loaded or failed.
  cCatalogue(cMain& main, Callback<> onLoaded);

  std::vector<XmlNode> GetItemData(const Value& criteria) const { return items_.Find(criteria); }
  std::vector<XmlNode> GetUnitData(const Value& criteria) const { return units_.Find(criteria); }
  std::vector<XmlNode> GetObjectData(const Value& criteria) const { return objects_.Find(criteria); }
  std::vector<XmlNode> GetBuildingData(const Value& criteria) const { return buildings_.Find(criteria); }
  std::vector<XmlNode> GetSpellData(const Value& criteria) const { return spells_.Find(criteria); }
  std::vector<XmlNode> GetEffectData(const Value& criteria) const { return effects_.Find(criteria); }
  std::vector<XmlNode> GetBattleObjectData(const Value& criteria) const { return battleObjects_.Find(criteria); }
  std::vector<XmlNode> GetMapTilesData(const Value& criteria) const { return mapTiles_.Find(criteria); }

  // The one record of that ID, or an empty node: Item(tid)["@STACK"].
  XmlNode Item(const Value& id) const { return items_.ById(id); }
  XmlNode Unit(const Value& id) const { return units_.ById(id); }
  XmlNode MapObject(const Value& id) const { return objects_.ById(id); }
  XmlNode Building(const Value& id) const { return buildings_.ById(id); }
  XmlNode Spell(const Value& id) const { return spells_.ById(id); }
  XmlNode Effect(const Value& id) const { return effects_.ById(id); }
  XmlNode BattleObject(const Value& id) const { return battleObjects_.ById(id); }

  const XmlNode& GetSoundsData() const { return sounds_; }
  const QString& GetHelp() const { return help_; }
  static QString GetHelpPath();
  std::vector<Purchase> GetPurchaseItems(bool sorted = true) const;
  // {result, costs, adds} for the item type `tid` of the params; absent when that is no recipe.
  Value IsRecipe(const Value& params) const;

  // The charisma price of the n-th unit and of several together, and how many units in all a budget allows. A budget
  // of 0 stands for the hero's free charisma, which the hero module hands in as it is made; until then it is 0.
  static double GetCharismaPriceUnit(double price, double n, double q, double cbAlien = 1, double ccAlien = 1);
  static double GetCharismaPriceUnits(double count, double unitPrice, double q, double cbAlien = 1, double ccAlien = 1);
  double GetMaxUnitCount(double price, double n, double q, double cpc = 0, double cbAlien = 1,
                         double ccAlien = 1) const;
  static void SetFreeCharisma(Function<double()> freeCharisma);

  // The show-once pointer hints of a fraction.
  static Value GetPointersDataForButtons(const Value& fractionId);
  static Value GetPointersDataForObjects(const Value& fractionId);
  static void SetPointerDataForButton(const QString& name, const Value& value, const Value& fractionId);
  static void SetPointerDataForObject(const QString& name, const Value& value, const Value& fractionId);

 protected:
  cMain& main_;

 private:
  cDescriptors objects_{"ID"}, units_{"MID"}, items_{"ID"};
  cDescriptors buildings_, battleObjects_, effects_, spells_, mapTiles_;
  XmlNode sounds_;
  QString help_;
};
