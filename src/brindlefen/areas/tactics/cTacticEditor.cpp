/*
 * Holds the budget figures behind an editor tab and links its save and rollback to the hero
 * window. An editor calls Sending as it saves, and the window's confirmation then turns sending_
 * into saved_, the figure that Rollback shows.
 */
#include "brindlefen/areas/tactics/cTacticEditor.h"

#include "brindlefen/areas/tactics/cTacticHero.h"
#include "brindlefen/pControls/Ui.h"

cTacticEditor::cTacticEditor(cMain& main, cTacticHero& owner, const Value& params, double tactics::Spends::*own,
                             double width, double height)
    : cControlBase(main, {.width = width, .height = height}),
      owner_(owner),
      total_(params["tp"].Number()),
      spends_(tactics::Spends::Of(params)),
      own_(own),
      saved_(spends_.*own),
      sending_(saved_) {
  owner_.SetDataIsChanged(false);
}

double cTacticEditor::AddIntro(Markup html) {
  return ui::Mini(*this, html.replace("\n", "<br>"), {5, 0}, Width() - 10)->Bottom();
}

void cTacticEditor::AddButtons(double y) {
  const auto save = ui::TextButton(*this, _(this, "Сохранить"), 120, Weak([this](Event&) { Save(); }), {5, y});
  ui::TextButton(*this, _(this, "Очистить"), 120, Weak([this](Event&) { Clear(); }), {save->Right() + 10, y});
  // Attaching replaces the callbacks of the editor before, so the window acts on the newest one.
  owner_.AttachEditor(Weak([this] { Save(); }), Weak([this] { Rollback(); }), Weak([this] { saved_ = sending_; }));
}

void cTacticEditor::MarkChanged() { owner_.SetDataIsChanged(true); }

void cTacticEditor::ShowSpends(const tactics::Spends& shown, double remaining) const {
  owner_.ShowBudget(shown, remaining, total_);
}

// Redraws the window's budget row only; the editor's own edits stay as they are.
void cTacticEditor::Rollback() const {
  tactics::Spends saved = spends_;
  saved.*own_ = saved_;
  owner_.ShowBudget(saved, tactics::Remaining(total_, saved), total_);
}
