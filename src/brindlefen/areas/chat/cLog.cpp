/*
 * Shows a log of markup entries with buttons to clear it, copy it and change its font size.
 * Entries are kept in messageArray_ in the order of display and drawn by one posted call per
 * burst. An entry may come as a function, which runs only when its markup is first needed. The
 * limit on messages applies to the drawing alone, so copying still takes in all the entries.
 */
#include "brindlefen/areas/chat/cLog.h"

#include "brindlefen/areas/chat/TextTools.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Numbers.h"
#include "platform/system/Clipboard.h"

using chat::TOOL_PITCH;

cLog::cLog(cMain& main, const Options& options) : cControlBase(main, options.box), options_(options) {}

// Creates area_, which drawing, clearing and copying use, so it has to run before the posted
// drawing of a first entry.
void cLog::Make() {
  const double width = options_.box.width, height = options_.box.height;
  const chat::FontSizeOption size{options_.branchFontSize, options_.minTextSize, options_.maxTextSize};
  ClipTo(width, height);
  area_ = chat::AddTextArea(*this, {0, TOOL_PITCH, width, height - TOOL_PITCH}, size);
  Add<cScrollbar>({.target = area_});
  ui::SkinButton(*this, "gui/buttons/logs/clear/*.gif", Weak([this] { AskToClear(); }), {}, _(this, "Очистить лог"));
  ui::SkinButton(*this, "gui/buttons/logs/copy/*.gif", Weak([this] { AskForFormat(); }), {TOOL_PITCH, 0},
                 _(this, "Скопировать в буфер"));
  chat::AddFontSizeButtons(*this, {2.5 * TOOL_PITCH, 0}, size, Weak([this] { return area_; }));
}

void cLog::AddText(const Markup& html) { AddEntry({html, nullptr}); }

void cLog::AddText(Function<Markup()> makeHtml) { AddEntry({{}, std::move(makeHtml)}); }

void cLog::AddEntry(Entry entry) {
  if (options_.textAddToEnd) {
    messageArray_.push_back(std::move(entry));
  } else {
    messageArray_.push_front(std::move(entry));
  }
  // Laying the entries out and scrolling to the last, which a burst of entries needs only once, waits for the end of
  // the present work; nothing is painted before then.
  if (std::exchange(isShowDue_, true)) return;
  Clock::Post(Weak([this] {
    // Cleared as the drawing starts, so that the next entry after it posts a new one.
    isShowDue_ = false;
    ShowEntries();
  }));
}

const Markup& cLog::Html(Entry& entry) const {
  // The function is taken out of the entry as it is called, and its result stored, so each runs at
  // most once and later readers get the same markup.
  if (entry.make) entry.html = std::exchange(entry.make, nullptr)();
  return entry.html;
}

Markup cLog::Joined(std::deque<Entry>::iterator from, std::deque<Entry>::iterator to) const {
  Markup joined;
  for (auto entry = from; entry != to; ++entry) joined += Html(*entry);
  return joined;
}

void cLog::ShowEntries() {
  const bool appends = options_.textAddToEnd;
  // With 250 entries and a limit of 100, the last 100 are shown when appending, otherwise the
  // first 100, which are the newest either way. A negative limit counts as zero, which keeps the
  // iterators within the deque.
  const auto shown = std::min<std::ptrdiff_t>(std::max(options_.maxMessage, 0), std::ssize(messageArray_));
  area_->SetHtml(appends ? Joined(messageArray_.end() - shown, messageArray_.end())
                         : Joined(messageArray_.begin(), messageArray_.begin() + shown));
  if (appends) area_->SetScrollLine(area_->MaxScrollLine());
}

QString cLog::GetText(int line) const {
  // The value -1 asks for the middle entry: index 2 of five. An empty log gives index 0, which
  // fails the range check below and yields an empty string, as does any other index out of range.
  const qsizetype index = line == -1 ? std::ssize(messageArray_) / 2 : line;
  return index >= 0 && index < std::ssize(messageArray_) ? Html(messageArray_[index]) : QString();
}

void cLog::AskToClear() {
  chat::AskAtPointer(main_, _(this, "Очистить лог?"), Weak([this] {
                       // Entries not yet drawn go as well, without their functions being run. The
                       // area is emptied directly, since no drawing is posted here.
                       messageArray_.clear();
                       area_->SetHtml({});
                     }));
}

void cLog::AskForFormat() {
  const auto buttons = New<cControlBase>(main_);
  buttons->ClipTo(320, 50);
  const auto window = New<cWindow>(main_, {.caption = _(this, "Выберите формат для лога"),
                                           .contents = buttons,
                                           .box = {.shadow = true, .isModal = true, .isDraggable = true}});
  const auto copyAs = [&](bool asHtml) {
    // The window owns the buttons and they own this callback, so a strong reference to the window
    // would keep the ring alive.
    return Weak([this, asHtml, window = WeakRef(window)] {
      window->Destroy();
      Copy(asHtml);
    });
  };
  ui::TextButton(*buttons, "html", 80, copyAs(true), {30, 6});
  ui::TextButton(*buttons, "text", 80, copyAs(false), {120, 6});
  ui::TextButton(*buttons, _(this, "Отмена"), 80, Unowned([window = WeakRef(window)] { window->Destroy(); }), {210, 6});
  ui::ShowCentered(main_, window);
}

void cLog::Copy(bool asHtml) const {
  // A field that is never shown turns the joined entries into either format. It takes the area's
  // default format, so the copy follows the current looks of the log.
  const auto scratch = New<TextField>();
  scratch->SetDefaultFormat(area_->DefaultFormat());
  scratch->SetHtml(Joined(messageArray_.begin(), messageArray_.end()));
  // Plain text from the field separates lines with carriage returns, which are turned into line
  // feeds for other programs.
  Clipboard::SetText(asHtml ? scratch->Html() : scratch->Text().replace(u'\r', u'\n'));
  cDialog::ShowDialog(main_, {.text = _(this, "Лог скопирован в буфер"), .height = 120, .buttons = cDialog::BUTTON_OK});
}
