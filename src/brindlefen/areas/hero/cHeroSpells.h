#pragma once

#include <array>

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"
#include "platform/base/Xml.h"

class cCommonItem;
class cItemsControll;
class cScrollbar;
class cTabPanel;
class cTextF;

// The spells sheet: by school, the spells that a hero knows and those taken into battle. A choice goes to the owner,
// who feeds the sheet again.
class cHeroSpells : public cControlBase {
 public:
  struct Options {
    Callback<double, const Value&> OnTakeSpell;   // the new number of copies, and the spell's id
    Callback<const Value&, Event&> OnSpellClick;  // in place of the window that asks for that number
    bool needIpText = true;
  };

  cHeroSpells(cMain& main, const Options& options);

  // `s` the known spells, `bs` those taken, `is` those in items, `ip` the points.
  void StoreInfo(const Value& spells);
  void Update();
  // The record of the spell that was clicked last, and how many copies of it are taken.
  const Value& GetCurrentSpell() const { return currentSpell_; }
  double GetCurrentSpellCount() const;

 private:
  struct School {
    WeakRef<cControlBase> page;
    WeakRef<cItemsControll> grid;
    WeakRef<cScrollbar> bar;
  };

  struct Panel {
    bool isBattle;
    WeakRef<cTabPanel> tabs = {};
    std::array<School, 4> schools = {};
  };

  void BuildPanel(Panel& panel, double x, double width, const Markup& title);
  void FillPanel(Panel& panel, const Value& entries);
  // A spell of one school: its entry, its descriptor and its level.
  struct Known {
    Value entry;
    XmlNode spell;
    int level;
  };
  // Each school's, by level, without those that have none.
  std::array<std::vector<Known>, 4> SpellsBySchool(const Value& entries) const;
  static Value RecordOf(const Known& known);
  Ref<cCommonItem> CreateSpell(const Value& record, bool isBattle) const;
  void ShowSchool(int index);
  void Click(const Value& record, Event& event);
  void TakeSpellWindow();

  Options options_;
  Value spells_;
  Value heroBattleSpells_;
  Value currentSpell_;
  Panel known_{false};
  Panel taken_{true};
  WeakRef<cTextF> ipText_;
};
