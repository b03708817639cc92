/*
 * Holds an editable text and compares it with incomingText_, the text last set by AddText, to
 * decide whether there is anything to save. Make has to run before the other methods, since it
 * creates the field and the button they use.
 */
#include "brindlefen/areas/chat/cNotePad.h"

#include "brindlefen/areas/chat/TextTools.h"
#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/cUtils.h"

using chat::TOOL_PITCH;

cNotePad::cNotePad(cMain& main, const Options& options) : cControlBase(main, options) {}

void cNotePad::Make() {
  const double width = Width(), height = Height();
  const chat::FontSizeOption size{.key = "notepadFontSize"};
  ClipTo(width, height);
  area_ = Add<cTextF>({.type = cTextF::TEXT_TYPE_INPUT,
                       .y = TOOL_PITCH,
                       .width = width - chat::SCROLL_BAR_WIDTH,
                       .height = height - TOOL_PITCH,
                       .size = size.Stored(),
                       .name = "notepad"});
  area_->SetBackground({});
  area_->SetBorder({});
  Add<cScrollbar>({.target = area_});

  save_ = ui::SkinButton(*this, "gui/buttons/logs/save/*.gif", Weak([this] { AskToSave(); }), {}, _(this, "Сохранить"));
  // There is nothing to save yet; the handlers below enable the button while the text differs, and
  // disable it again when an edit is undone by hand.
  save_->SetEnabled(false);
  // An input method types without releasing a key.
  for (const EventType edit : {Event::KEY_RELEASE, Event::CHANGE})
    area_->On(edit, Weak([this] { save_->SetEnabled(TextChanged()); }));
  chat::AddFontSizeButtons(*this, {width - TOOL_PITCH - chat::TOOL_SIZE, 0}, size, Weak([this] { return area_; }));
}

void cNotePad::AddText(const QString& text) {
  area_->SetText(cUtils::RemoveBackslash(text));
  // Read back from the field, not taken from the argument, so that whatever the clean-up or the
  // field alters does not count as the player's change.
  incomingText_ = GetText();
  save_->SetEnabled(false);
}

QString cNotePad::GetText() const { return area_->Text(); }

// The text is read when the player confirms, so the latest state is saved, unlike the question
// asked on opening the tab.
void cNotePad::AskToSave() {
  if (!TextChanged()) return;
  chat::AskAtPointer(main_, _(this, "Сохранить изменения?"),
                     Weak([this] { main_.Module<cMessageBar>().GetAccount().SaveNote(GetText()); }));
}
