/*
 * Builds, wholly in its constructor, a modal list of the specialisations on offer, each with a
 * choosing button unless the hero has it already. The payload's `sid` leads to the current one,
 * `l` holds the offers and `id` goes into the command. A press only asks a question; the confirmed
 * answer sends the command through cHero and closes the window.
 */
#include "brindlefen/areas/hero/cSpecsWindow.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"

namespace {

constexpr double WIDTH = 600, HEIGHT = 460, ROW_HEIGHT = 55;

}  // namespace

cSpecsWindow::cSpecsWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true, .isModal = true}}) {
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  const auto title = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Выбирайте"), 0, WIDTH);
  ui::CancelButton(*contents, Weak([this] { Destroy(); }), {WIDTH - ui::OK_BUTTON_WIDTH, 0});
  // The current specialisation lies in the first record of a list. When there is none, the value
  // does not exist: the line below then says so, and the question leaves out its "instead of"
  // part.
  const Value current = params["sid"][0]["sid"];
  // A long title may end below the cancel button and a short one above it, so this line starts
  // under whichever reaches lower.
  const auto line = ui::CenteredInert(
      *contents, cTextF::TEXT_TYPE_SIMPLE,
      _(this, "Текущая специализация") + ": " + (current.Exists() ? NameOf("spec", current) : _(this, "нет")),
      std::max(title->Bottom(), ui::BUTTON_HEIGHT), WIDTH);

  // The columns take 50 + 420 + 100 = 570 of the 600, which leaves 30 free at the side. Only the
  // third, which holds the button, is not disabled.
  const auto grid = contents->Add<cGrid>({.box = {.y = line->Bottom() + 5},
                                          .cell = {.height = ROW_HEIGHT},
                                          .columnsWidth = {50, 420, 100},
                                          .style = 0,
                                          .columnDisabledArray = {1, 1, 0},
                                          .contentAlign = {Align::Center, Align::Left, Align::Center}});
  grid->ShowGrid();
  // Rows may be made after the constructor has returned, so the current specialisation and the
  // item's id are captured by value.
  grid->SetLazyContent(
      params["l"], Weak([this, current, item = params["id"]](const Value& offer, int) -> cGrid::Row {
        const Value spec = offer["sid"];
        const auto picture = New<cCommonItem>(main_, {.box = {.width = 44, .height = 44},
                                                      .color = 0x000001,
                                                      .alpha = 0.4,
                                                      .image = ServerFile("pics/specs/", spec.Text(), ".png")});
        // With no auto-sizing the field stays 44 high, so a long description cannot outgrow its
        // row of 55.
        const auto text =
            New<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                         .text = markup::Colored(markup::GOLD, NameOf("spec", spec)) + ":<br>" + TextOf("spec", spec),
                         .width = 410,
                         .height = 44,
                         .align = Align::Left,
                         .autoSize = AutoSize::None});
        // The row must return three cells, so the current specialisation gets this block too, left
        // empty.
        const auto button = New<cControlBase>(main_);
        if (spec != current) {
          ui::TextButton(*button, _(this, "Выбрать"), 54, Weak([this, spec, current, item] {
            Markup question =
                _(this, "Выбрать специализацию?") + "<br>" + markup::Colored(markup::GOLD, NameOf("spec", spec));
            if (current.Exists())
              question += "<br>" + _(this, "вместо") + "<br>" + markup::Colored(markup::GOLD, NameOf("spec", current));
            ui::Confirm(main_, question, Weak([this, item, spec] {
                          // The command goes out before Destroy(), because main_ belongs to the
                          // window that is being closed.
                          main_.Module<cHero>().CommandGetSpec(item, spec);
                          Destroy();
                        }));
          }));
        }
        return {picture, text, button};
      }));
  // The grid is shown in whatever height is left: if it starts at 80, 380 remain, which is six
  // full rows and part of a seventh.
  ui::Scroll(*contents, grid, HEIGHT - grid->Y());
  contents->ClipTo(WIDTH, HEIGHT);
  ClipTo(WIDTH + 30, HEIGHT + 35);
  SetContents(contents);
}
