/*
 * Builds a text editor for the hero's autobiography and tracks whether its text still equals the
 * stored one. Key releases and changes run NoteChanges, which sets the saved flag and enables the
 * save button only while the two texts differ. The save button and AskToSave each open a dialog
 * whose OK runs Save. Save hands the text to cHero and leaves both the stored copy and the flag as
 * they were.
 */
#include "brindlefen/areas/hero/cAutobiography.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/cUtils.h"

namespace {

constexpr double WIDTH = 730, HEIGHT = 360;

}  // namespace

cAutobiography::cAutobiography(cMain& main, const Value& stored)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT}) {
  const auto title = Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_TITLE, .text = _(this, "Автобиография героя"), .y = 8, .size = 14, .wordWrap = false});
  ui::CenterX(*title, WIDTH);
  saveButton_ =
      ui::SkinButton(*this, "gui/buttons/logs/save/*.gif", Weak([this] { ConfirmSave(); }), {}, _(this, "Сохранить"));
  ui::PlaceRightOf(*saveButton_, *title, 5);
  saveButton_->SetEnabled(false);

  field_ = Add<cTextF>({.type = cTextF::TEXT_TYPE_INPUT, .y = 39, .width = 714, .height = 320, .size = 14});
  field_->SetText(cUtils::RemoveBackslash(stored.Text()));
  // As the field reads it back, so that its own line ends do not count as an edit.
  if (stored.Exists()) stored_ = field_->Text();
  Add<cScrollbar>({.target = field_});
  for (const EventType type : {Event::KEY_RELEASE, Event::CHANGE}) field_->On(type, Weak([this] { NoteChanges(); }));
}

cAutobiography::~cAutobiography() = default;

void cAutobiography::NoteChanges() {
  // Without a stored text the optional is empty and equals no string, so after the first event
  // even an emptied field counts as unsaved.
  isSaved_ = stored_ == field_->Text();
  saveButton_->SetEnabled(!isSaved_);
}

void cAutobiography::AskToSave() {
  // Declining sends a request for the note instead of resetting the field here.
  cDialog::ShowDialog(main_, {.text = _(this, "Сохранить изменения автобиографии?"),
                              .height = 120,
                              .isModal = true,
                              .OnOk = Weak([this] { Save(); }),
                              .OnCancel = Weak([this] { main_.Module<cHero>().CommandGetNote(); })});
}

void cAutobiography::ConfirmSave() {
  // The dialog opens beside the pointer: a pointer at (300, 200) puts it at (400, 140).
  const Point pointer = main_.LocalPointer();
  cDialog::ShowDialog(main_, {.text = _(this, "Сохранить изменения?"),
                              .width = 200,
                              .height = 120,
                              .isModalFull = true,
                              .x = pointer.x + 100,
                              .y = pointer.y - 60,
                              .OnOk = Weak([this] { Save(); })});
}

// The text counts as saved once the server has sent it back, which builds a new editor.
void cAutobiography::Save() {
  if (const auto tooltip = saveButton_->GetToolTip()) tooltip->Hide();
  main_.Module<cHero>().CommandSetNote(field_->Text());
}
