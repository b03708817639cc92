/*
 * Lets the player pick one specialisation and pay for it from the points that the other sections
 * leave. The pending choice is held in spec_: Choose and Clear change it, and both then call
 * Refresh, which redraws the name, the text, the grid's focus and the budget row from it. Save
 * sends what spec_ holds at that moment, so the cells on screen are never read back.
 */
#include "brindlefen/areas/tactics/cTacticOthers.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/tactics/cTacticHero.h"
#include "brindlefen/areas/tactics/cTactics.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WIDTH = 750, HEIGHT = 480;
// 56 cells in rows of 14 make 4 rows, which is exactly the height given to the scrolled view.
constexpr int SPEC_ROW = 14, SPEC_CELLS = 56, CELL_FRAME = 11;
// A price stands under its picture, in its own row.
constexpr double CELL = 44, ROW_PITCH = CELL + 16;

}  // namespace

cTacticOthers::cTacticOthers(cMain& main, cTacticHero& owner, const Value& params)
    : cTacticEditor(main, owner, params, &tactics::Spends::others, WIDTH, HEIGHT),
      available_(total_ - spends_.army - spends_.items - spends_.skills - spends_.spells) {
  const Value spec = params["data"]["spec"];
  // A tid of zero or less in the payload means no specialisation: it is stored as 0 with a price
  // of 0, and the rest of the code tests for tid > 0.
  spec_ = {.total = spends_.others,
           .tid = std::max(spec["tid"].Int(), 0),
           .price = spec["tid"].Int() > 0 ? spec["price"].Number() : 0};
  const double introBottom =
      AddIntro(_(this, "Здесь можно потратить очки на приобретение героем дополнительных параметров и бонусов."));
  const auto box = Add<cControlBase>({.x = 5, .y = Round(introBottom + 8), .width = WIDTH - 10, .border = 11});
  const auto title = ui::Centered(*box, cTextF::TEXT_TYPE_TITLE, _(this, "Специализация"), 5, WIDTH - 10);
  name_ = ui::Label(*box, {}, {10, Round(title->Bottom() + 4)});
  text_ = ui::Mini(*box, {}, {10, Round(title->Bottom() + 24)}, WIDTH - 30);

  offers_ = spec["tids"].Items();
  const auto view = box->Add<cControlBase>({.x = 10, .y = Round(text_->Y() + 50)});
  grid_ = New<cItemsControll>(main, {.itemWidth = CELL,
                                     .itemHeight = ROW_PITCH,
                                     .inRow = SPEC_ROW,
                                     .selectable = true,
                                     .selectFirstItem = false,
                                     .OnClick = Weak([this](const Value& record, Event&) { Choose(record); })});
  // The cells are made as they scroll into sight. The empty cells after the offers show their frames, so that the
  // grid stands whole however few are offered.
  grid_->SetLazyItems(
      {.count = std::max<int>(std::ssize(offers_), SPEC_CELLS), .view = view}, Weak([this](int index) {
        // Filler cells carry tid -1, which Choose ignores. With 20 offers, indexes 20 to 55 are
        // fillers.
        if (index >= std::ssize(offers_)) {
          return New<cCommonItem>(main_,
                                  {.p = {{"tid", -1}}, .box = {.width = CELL, .height = CELL, .border = CELL_FRAME}});
        }
        const Value offer = offers_[index];
        const auto cell =
            New<cCommonItem>(main_, {.p = {{"id", offer["tid"]}, {"tid", offer["tid"]}, {"price", offer["price"]}},
                                     .box = {.width = CELL, .height = CELL, .border = CELL_FRAME},
                                     .showCount = true,
                                     .image = ServerFile("pics/specs/", offer["tid"].Text(), ".png")});
        cell->UpdateItemCount(Grouped(offer["price"]));
        return cell;
      }));
  view->AddChild(grid_);
  ui::Scroll(*box, view, 4 * ROW_PITCH);
  box->SetHeight(view->Bottom() + 10);

  const double buttonsY = HEIGHT - 30;
  AddButtons(buttonsY);
  Refresh();
}

void cTacticOthers::Choose(const Value& record) {
  if (record["tid"].Int() <= 0) return;
  // The rule decides whether the choice is accepted and updates spec_ itself. Refresh runs after a
  // refusal too, so the focus returns to the specialisation still held.
  if (tactics::ChooseSpecialisation(spec_, record["tid"].Int(), record["price"].Number(), available_)) {
    MarkChanged();
  }
  Refresh();
}

void cTacticOthers::Refresh() {
  const bool has = spec_.tid > 0;
  name_->SetHtml(has ? NameOf("spec", spec_.tid) : Markup());
  text_->SetHtml(has ? TextOf("spec", spec_.tid) : Markup());
  // The first offer of that specialisation, made only now when it has not come into sight yet.
  const auto offer = std::ranges::find_if(offers_, [this](const Value& offer) { return offer["tid"] == spec_.tid; });
  const bool isOffered = has && offer != offers_.end();
  grid_->SetFocusItem(isOffered ? grid_->GetItemById(static_cast<int>(offer - offers_.begin())) : nullptr);
  // Only the others figure is replaced by the pending one. With a total of 1000 and 600 spent
  // elsewhere, a specialisation of 150 shows 250 remaining.
  tactics::Spends shown = spends_;
  shown.others = spec_.total;
  owner_.ShowBudget(shown, available_ - spec_.total, total_);
}

void cTacticOthers::Save() {
  // Nothing is sent while there are no unsaved changes. After Clear the command still goes out,
  // with the tid of the emptied choice.
  if (!owner_.IsDataChanged()) return;
  Sending(spec_.total);
  // The flag stays set until the server confirms, so that a refused save can be sent again.
  main_.Module<cTactics>().CommandSetTacticHeroOthers({{"spec", {{"tid", spec_.tid}}}});
}

void cTacticOthers::Clear() {
  MarkChanged();
  // Only the local choice is dropped here; the command to the server is left to Save.
  spec_ = {};
  Refresh();
}
