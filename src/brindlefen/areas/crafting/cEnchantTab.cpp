/*
 * Lays out the enchanting tab: an explanation on top, the hero's own place and the list of other
 * enchanters on the left, the artefact and scroll grids on the right. The two grids are the state
 * that everything shares: each card is given both, and the list shows just the places able to work
 * on their present choice. A click in either grid runs MakeOthersList, which puts each stored
 * place to cEnchantCard::CanEnchant and builds the list anew. The constants from the payload have
 * to reach the smithy before that, since the filter reads them back from it.
 */
#include "brindlefen/areas/crafting/cEnchantTab.h"

#include "brindlefen/areas/crafting/CraftingCells.h"
#include "brindlefen/areas/crafting/cBlackSmith.h"
#include "brindlefen/areas/crafting/cEnchantCard.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/catalogue/cGameData.h"

namespace {

// The list ends at 190 + 200 = 390 of 420, so the layout can move down by 30 at most. Larger lists
// eat that room, and once they pass 420 the upper bound of the clamp in the constructor falls
// below its lower one, which std::clamp does not allow.
constexpr double WIDTH = 696, HEIGHT = 420, TOP = 70, LIST_TOP = 190, LIST_HEIGHT = 200, CARD_GAP = 5;
constexpr double ARTEFACTS_X = 415, SCROLLS_X = 583;
constexpr int IN_COL = 6;

constexpr const char* EXPLANATION =
    "Заклинатели вставляют свитки с заклинаниями в артефакты. Когда такой артефакт надет в битве, все его заклинания "
    "попадают в книгу заклинаний героя, не тратя очков интеллекта.\nУровень профессии определяет наибольший уровень "
    "артефакта, а также уровень и количество заклинаний. Заклинатель продаёт свои услуги другим героям, назначив "
    "цену и сделав место публичным.";

}  // namespace

cEnchantTab::cEnchantTab(cMain& main, cBlackSmith& smithy, const Value& params)
    : cControlBase(main), smithy_(smithy), places_(params["places"]) {
  ClipTo(WIDTH, HEIGHT);
  smithy.SetEnchantConstants(crafting::EnchantConstants::From(params));
  const auto explanation = Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                        .text = _(this, EXPLANATION),
                                        .width = WIDTH,
                                        .align = Align::Center,
                                        .mouseEnabled = false});
  // A longer text, or a larger font, pushes the rest down, into the room left below the list of the others.
  shift_ = std::clamp(explanation->Bottom() + 2 - (TOP - 22), 0.0, HEIGHT - LIST_TOP - LIST_HEIGHT);
  // Text that ends at 46 or higher gives no shift; one that ends at 60 gives 60 + 2 - 48 = 14, so
  // the grids start at 84; from 76 on the full 30 is used.
  const double top = TOP + shift_;

  // One handler serves both grids, because a place has to suit the pair: a change of either choice
  // can add places or remove them.
  const auto refilter = Weak([this] { MakeOthersList(); });
  const auto artefactLevel = main.Weak(
      [&main](const Value& item) { return Markup::Escaped(main.GetData()->Item(item["tid"])["@LEVEL"].Text()); });
  // Index 0 is selected only where a first item exists, so that the first filtering already has a
  // choice to work on.
  const bool hasArtefacts = params["items"].Size() > 0, hasScrolls = params["scrolls"].Size() > 0;
  artefacts_ = crafting::MakeItemsGrid(main, {.items = params["items"],
                                              .inRow = 3,
                                              .inCol = IN_COL,
                                              .lazy = true,
                                              .selected = hasArtefacts ? std::optional(0) : std::nullopt,
                                              .label = artefactLevel,
                                              .OnClick = refilter})
                   .grid;
  scrolls_ = crafting::MakeItemsGrid(main, {.items = params["scrolls"],
                                            .inRow = 2,
                                            .inCol = IN_COL,
                                            .lazy = true,
                                            .selected = hasScrolls ? std::optional(0) : std::nullopt,
                                            .OnClick = refilter})
                 .grid;
  for (const auto& [grid, x, title] : {std::tuple{artefacts_, ARTEFACTS_X, _(this, "Артефакты")},
                                       std::tuple{scrolls_, SCROLLS_X, _(this, "Свитки")}}) {
    crafting::Heading(*this, title, top - 22, grid->Width(), 14, x);
    AddChild(grid, x, top);
    ui::Scroll(*this, grid, crafting::CellsLength(IN_COL));
  }

  const Value my = params["my"];
  // At level 0 a hint of the same size takes the spot of the hero's own card, so the rest of the
  // layout does not depend on the case.
  if (my["level"].Number() != 0) {
    AddChild(smithy.MakeEnchantingPlace(my, artefacts_, scrolls_, cBlackSmith::BLACKSMITH_TYPE_HERO), 0, top);
  } else {
    const auto box = crafting::Card(*this, {0, top, cEnchantCard::WIDTH, cEnchantCard::HEIGHT});
    const auto text = ui::Centered(*box, cTextF::TEXT_TYPE_SIMPLE,
                                   _(this, "Для изучения азов профессии заклинателя\nнеобходимо пройти квест"), 0,
                                   cEnchantCard::WIDTH);
    ui::CenterY(*text, cEnchantCard::HEIGHT);
  }
  crafting::Heading(*this, _(this, "Услуги других заклинателей"), LIST_TOP + shift_ - 22, cEnchantCard::WIDTH, 14);
  // Comes last, as it needs both grids and shift_.
  MakeOthersList();
}

void cEnchantTab::MakeOthersList() {
  // On the first call there is neither a list nor a bar to remove.
  if (others_) others_->Destroy();
  if (othersBar_) othersBar_->Destroy();
  // The lazy view calls makeCard after this method has returned, so the vector is shared with it.
  // Each rebuild makes a new one, and the indices of an old list never meet the places of another.
  const auto shown = std::make_shared<std::vector<Value>>();
  for (const Value& place : places_) {
    if (cEnchantCard::CanEnchant(main_, smithy_.GetEnchantConstants(), place, *artefacts_, *scrolls_).isEmpty())
      shown->push_back(place);
  }
  // Each card stands in a holder of its size, and is built when the list first shows it.
  const auto makeCard = Weak([this, shown](int index) -> Ref<DisplayObject> {
    const Value& place = shown->at(index);
    const double height = place["height"].Number(cEnchantCard::HEIGHT);
    const auto holder = New<cControlBase>(main_, {.width = cEnchantCard::WIDTH, .height = height});
    // The clip keeps a card that outgrows the stated height from painting over its neighbour.
    holder->ClipTo(cEnchantCard::WIDTH, height);
    holder->AddChild(smithy_.MakeEnchantingPlace(place, artefacts_, scrolls_, cBlackSmith::BLACKSMITH_TYPE_OUTER));
    return holder;
  });
  // The count is the size of the filtered vector, which keeps each index makeCard receives within
  // range.
  others_ = AddChild(New<cLazyView>(
      main_, {.box = {.y = LIST_TOP + shift_, .width = cEnchantCard::WIDTH},
              .list = {.count = static_cast<int>(shown->size()), .gap = CARD_GAP, .measured = makeCard}}));
  othersBar_ = ui::Scroll(*this, others_, LIST_HEIGHT);
}
