#pragma once

#include <limits>

#include "brindlefen/pControls/MadeLines.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pGame/catalogue/cCatalogue.h"
#include "platform/base/Geometry.h"
#include "platform/text/TextFormat.h"

class cControlBase;
class Container;
class cTextF;

struct HeroMenuOptions {
  struct Element {
    Markup text;
    bool need = true;
    ::Callback<> Callback;
  };

  QString name;
  bool banIp = true;
  bool banChat = true;
  bool clan = true;
  bool party = true;
  bool writePrivate = true;
  std::vector<Element> elements;  // after the menu's own entries
};

// The catalogue, and the front of the info panels and windows that every screen shares; they are built in areas/info.
// Panels and menus come unplaced, and their inputs are records with the server's own keys. Its members are virtual, so
// that the areas below the info reach them through this front without linking the info.
class cGameData : public cCatalogue, public cCommonItem::ItemTypes {
 public:
  // Also hands the kit's item cells what they read of the catalogue.
  cGameData(cMain& main, Callback<> onLoaded);

  // How the item cells draw a type: as its model where it has one, with the jewels of an item over its picture.
  bool IsModelItem(const QString& tid) const override;
  void AddJewels(Container& area, const Value& jewelry) override;

  // In a draggable window beside the pointer, or beside that point of the stage. A click on it or Esc closes it.
  virtual void ShowSomeContentWindow(const Ref<cControlBase>& content, std::optional<Point> stagePoint = {});

  // With a `liveTime` above 0 the panel has a line for it, which is also handed out for the caller to keep current.
  virtual Ref<cControlBase> ItemInfoSprite(const Value& input, WeakRef<cTextF>* liveTextField = nullptr);
  // `unit` is the stack's record; `adds`, `talismans` and `button` may go with it.
  virtual Ref<cControlBase> UnitInfoSprite(const Value& input);
  // Each panel in a content window.
  void ShowItemInfo(const Value& input) { ShowSomeContentWindow(ItemInfoSprite(input)); }
  void ShowUnitPanel(const Value& input) { ShowSomeContentWindow(UnitInfoSprite(input)); }
  virtual Ref<cControlBase> HeroInfoSprite(const Value& input, bool withCloseButton = true);
  // These two go into a window of the caller's, which their OK button destroys.
  virtual Ref<cControlBase> SkillInfoSprite(const Value& input);
  virtual Ref<cControlBase> SpellInfoSprite(const Value& input);

  virtual void MakeObjectInfoWindow(const Value& params);
  virtual void MakeNPCInfoWindow(const Value& params);
  // `e` holds the effects and `h.hname` their hero's name.
  virtual void ShowHeroEffectsList(const Value& params);
  // A list of condition records, or one.
  virtual void ShowConditionsWindow(const Value& conditions);
  virtual void ShowGameErrorDialog(const Markup& text, const Value& condition);
  // The price is a list of {tid, c}.
  virtual void MakeBuyDialog(const Markup& title, const Value& price, Callback<> onOk);

  virtual Ref<cControlBase> MakeHeroInteractionMenu(const HeroMenuOptions& options);
  Ref<cControlBase> MakeHeroInteractionMenu(const QString& name) { return MakeHeroInteractionMenu({.name = name}); }
  // At the pointer, in place of the menu that was opened this way before.
  virtual void ShowHeroInteractionMenu(const QString& name);
  // Each entry is a text and its action.
  virtual Ref<cControlBase> MakeInventoryItemInteractionMenu(
      const Markup& name, const std::vector<std::pair<QString, Callback<>>>& entries);
  // A text whose links name heroes and open their menus. `textType` is a cTextF::Type.
  virtual Ref<cTextF> MakeHeroHref(const Markup& html, int textType, Color color = 0);
  // One line that names a hero, a unit or a guard.
  virtual Ref<cControlBase> CreateHeroInfoSprite(const Value& input);
  // A clan's name and crest, the name a link to the clan's info; with `inert` for a holder that answers for it.
  virtual Ref<cControlBase> MakeClanSprite(const Value& input);

  // Empty unless the item type is a unique one.
  virtual Ref<cControlBase> MakeMagnifierContainer(const Value& id, const Value& tid, double width, double height);
  virtual void AddJewelriesToParent(Container& parent, const Value& jewelry, int layer = -1);
  virtual Ref<cControlBase> MakeSignsSprite(const Value& signs, double width = 58, double height = 64);
  // Every talisman of the unit type, the column scrolled beside a bar where it passes the height, or a screen's.
  virtual Ref<cControlBase> MakeTalismansInfo(const Value& unitType, const Value& talismans,
                                              double height = std::numeric_limits<double>::infinity());
  virtual Ref<cControlBase> MakeResourcesPriceSprite(const Value& price, int inRow = 5);
  virtual Ref<cControlBase> MakeDropSprite(const Value& drop, double width = 278, int inRow = 5);
  virtual Ref<cControlBase> MakeItemsSprite(const Value& itemTypes, double width = 278, int inRow = 5);
  // `army`, with `width`, `title` and `needTitle`.
  virtual Ref<cControlBase> MakeObjectArmySprite(const Value& params);
  // Rows of icons, for lists of {tid, c, border} and of {id, t}. No effects give no row.
  virtual Ref<cControlBase> MakeUnitsList(const Value& units);
  virtual Ref<cControlBase> MakeEffectsList(const Value& effects);
  // The heroes of a battle by their `side`, after a button that shows it.
  virtual Ref<cControlBase> MakeBattleInfoSprite(const Value& heroes);
  // A jewel's tooltip.
  virtual Markup MakeJewelryText(const Value& stone);
  // The same, a line of it at a time, its parameters' lines written only when they are needed.
  MadeLines MakeJewelryLines(const Value& stone);

  static Markup MakeItemsString(const Value& items, const Markup& delimiter = ", ");
  // A line for each parameter that has a name, from a list of {parameter: value}.
  static MadeLines MakeParamsArray(const Value& records);
  static MarkupList MakeAfterAttackAbilitiesArrayForJewelry(const Value& stone);
  static Markup MakeMonstersAttacksBranchTitle(const Value& branch);

 private:
  WeakRef<cControlBase> interactionList_;
};
