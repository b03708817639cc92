#pragma once

#include <map>
#include <set>

#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Xml.h"

class cButton;
class cTabPanel;
class cTextF;

// The spells that the guild teaches beside those that the hero knows. Only the server's next list changes either.
class cMageGuild : public cWindow {
 public:
  // The hero's spells are a list of {tid}.
  cMageGuild(cMain& main, int level, const Value& heroSpells);
  ~cMageGuild() override;

  void Update(const Value& heroSpells);

 private:
  using SpellsByLevel = std::map<int, std::vector<XmlNode>>;

  struct School {
    int id;
    SpellsByLevel spells;
    Ref<cItemsControll> grid;
  };

  void CollectGuildSpells(int level);
  Ref<cTabPanel> AddList(cControlBase& contents, const Markup& caption, const Rect& body);
  void CreateBuySprite(cControlBase& contents);
  void CreateHeroSpellList(const Value& heroSpells);
  void CreateGuildSpellList();
  Ref<cItemsControll> MakeGrid(cItemsControll::Options options, Point leastSize);
  Ref<cCommonItem> MakeSpellCell(const XmlNode& spell, bool isGrey) const;

  void SelectSpell(const Value& record);
  void DropSelection();
  void ShowPrice(const XmlNode& price);
  void ShowSpellInfo(const Value& record);
  void AskToBuy();

  std::vector<School> guildSchools_;  // in the order of their tabs
  std::set<QString> heroSpells_;
  Value currentSpell_;

  Ref<cTabPanel> guildTabs_;
  Ref<cTabPanel> heroTabs_;
  Ref<cTextF> name_;
  Ref<cTextF> description_;
  Ref<cControlBase> priceSprite_;
  Ref<cButton> confirmButton_;
};
