/*
 * Lays out the chat column and passes what the player does in it to cChat. The current tab's id
 * and the line order live in cChat, and the handlers look them up at the time of the click, so one
 * row of tools serves whichever tab is shown. What is typed goes through Send to cChat's Submit,
 * together with the selected channel and the private target. Both of these also decide the colour
 * of the input line.
 */
#include "brindlefen/areas/chat/cChatWindow.h"

#include "brindlefen/areas/chat/ChatMarkup.h"
#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/areas/chat/cChatOptionsWindow.h"
#include "brindlefen/areas/chat/cChatTab.h"
#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cTabPanel.h"

namespace {

using chat::TOOL_PITCH;
using chat::TOOL_SIZE;

// Offsets from the top: the target row fills 0 to 18, the input row starts at 22 and the tabs at
// 48.
constexpr double TARGET_HEIGHT = 18, INPUT_TOP = 22, TABS_TOP = 48, TAB_HEAD_HEIGHT = 22;
constexpr double SMALL_BUTTON = 16, LIST_WIDTH = 62, WIDE_SCREEN_EXTRA = 40;

// The label and the tooltip, by the tab's id.
constexpr std::pair<const char*, const char*> TABS[] = {
    {"о", "Общий чат"}, {"п", "Приватные чаты"}, {"к", "Клановый чат"}, {"г", "Чат партии"},
    {"ф", "Флуд"},      {"т", "Торговый чат"},   {"и", "Игры"},         {"л", "Лог"},
};

constexpr std::pair<int, const char*> WRITABLE_CHANNELS[] = {
    {cChat::CHANNEL_ID_COMMON, "Общий"}, {cChat::CHANNEL_ID_TRADE, "Торговый"}, {cChat::CHANNEL_ID_CLAN, "Клан"},
    {cChat::CHANNEL_ID_PARTY, "Партия"}, {cChat::CHANNEL_ID_FLOOD, "Флуд"},
};

// The tabs and the size buttons use the same key, so they share one stored font size.
chat::FontSizeOption FontSize() { return {.key = "chatFontSize", .most = 20}; }

}  // namespace

cChatWindow::cChatWindow(cMain& main, double width, double height) : cControlBase(main) {
  ClipTo(width, height);
  MakeTargetRow(width);
  MakeInputTextContainer(width);
  // The tabs get what is left between the input row and the tools, which stand on the bottom edge.
  // Taking off TOOL_PITCH rather than TOOL_SIZE leaves a gap above the tools.
  MakeTabs({0, TABS_TOP, width, height - TABS_TOP - TOOL_PITCH});
  MakeTools(height - TOOL_SIZE, width);
}

void cChatWindow::MakeTargetRow(double width) {
  const double listWidth = LIST_WIDTH + (main_.IsWideScreen() ? WIDE_SCREEN_EXTRA : 0);
  // Worked out from the right edge: at a width of 300 on a normal screen the list starts at 300 -
  // 62 - 16 = 222. The target field then runs from 18 to 218, between the clearing button and the
  // list.
  const double listLeft = width - listWidth - SMALL_BUTTON;
  const auto clear = ui::SkinButton(*this, "gui/buttons/chat/noname/", Weak([this] { SetPrivateTarget({}); }), {0, 1});
  ui::Tooltip(main_, *clear, {.text = _(this, "Убрать имя для привата")});

  target_ = ui::Input(*this, {SMALL_BUTTON + 2, 0, listLeft - SMALL_BUTTON - 6, TARGET_HEIGHT}, "chatTarget");
  target_->On(Event::CHANGE, Weak([this] { ColorInput(); }));
  target_->On(Event::KEY_PRESS, Weak([this](Event& event) {
                if (event.keyCode != KEY_TAB) return;
                // Without this the key would also have its default effect, besides moving the
                // focus to the input line.
                event.PreventDefault();
                input_->HoldFocus();
              }));

  ListItems items;
  // The channel bit travels with the list item as its id, where CurrentChannel reads it back.
  for (const auto& [channel, name] : WRITABLE_CHANNELS) items.push_back({_(this, name), {{"id", channel}}});
  const int count = static_cast<int>(items.size());
  channels_ =
      Add<cList>({.box = {.x = listLeft, .width = listWidth}, .items = items, .numItems = count, .textSize = 11});
  ui::Tooltip(main_, *channels_, {.text = _(this, "Канал")});
  channels_->On(cList::CHANGE_VALUE, Weak([this] {
                  channels_->Dispatch(Event::LEAVE);
                  ColorInput();
                }));
}

void cChatWindow::MakeInputTextContainer(double width) {
  input_ = ui::Input(*this, {0, INPUT_TOP + 1, width - 28, TOOL_SIZE - 3}, "chat");
  // Shared access to the input line: a window built later puts its own field here in place of this
  // one.
  cTextF::chat() = input_;
  input_->On(Event::KEY_PRESS, Weak([this](Event& event) {
               // A stray focus comes here even while the side panel offers no chat.
               if (!main_.Module<cMessageBar>().GetTabVisible(cMessageBar::CHAT)) return event.PreventDefault();
               // Enter sends on release, and only if it was pressed in this field. A key held down
               // may report several presses but still sends once, and an Enter pressed elsewhere
               // and released here sends nothing.
               if (event.keyCode == KEY_ENTER) isEnterDown_ = true;
               // Both together are AltGr, which types.
               if (event.keys.ctrl && !event.keys.alt) event.PreventDefault();
             }));
  input_->On(Event::KEY_RELEASE, Weak([this](Event& event) {
               if (event.keyCode == KEY_ENTER && std::exchange(isEnterDown_, false)) Send();
             }));
  // Once the focus has gone, the release may never arrive here; a flag left set would let a later,
  // unrelated release send the text.
  input_->On(Event::FOCUS_OUT, Weak([this] { isEnterDown_ = false; }));
  ui::SkinButton(*this, "gui/buttons/chat/send/", Weak([this] { Send(); }), {width - TOOL_SIZE, INPUT_TOP},
                 _(this, "Отправить сообщение"));
}

void cChatWindow::MakeTabs(const Rect& box) {
  const double bodyHeight = box.height - TAB_HEAD_HEIGHT;
  const auto panel = Add<cTabPanel>({.box = {.y = box.y, .width = box.width, .height = bodyHeight},
                                     .head_height = TAB_HEAD_HEIGHT,
                                     .button_width = std::floor(box.width / std::size(TABS)) - 1,
                                     .button_offset = 1,
                                     .button_start_offset = 2,
                                     .button_border = cBorder::TYPE_10,
                                     .body_border = cBorder::TYPE_10,
                                     .button_fontsize = 12});
  // The position in TABS is the tab's id, so its order must match the CHAT_TAB constants of cChat.
  // The callback copies id before SetTabContent's argument raises it; a reference would not keep
  // each tab's own number.
  for (int id = 0; const auto& [label, tooltip] : TABS) {
    panel->AddTab(
        {.name = _(this, label), .callBack = Weak([this, id] { ChooseTab(id); }), .tooltip = _(this, tooltip)});
    tabs_.push_back(New<cChatTab>(main_, Rect(0, 0, box.width - 4, bodyHeight - 4), FontSize()));
    panel->SetTabContent(id++, tabs_.back());
  }
  panel->ShowTab(cChat::CHAT_TAB_COMMON);
}

void cChatWindow::MakeTools(double y, double width) {
  const auto askToClear = Weak([this] {
    // The tab to clear is looked up when OK is pressed, not when the question is asked. The other
    // tabs keep their lines.
    cDialog::ShowDialog(
        main_, {.text = _(this, "Очистить чат?"), .height = 120, .OnOk = Weak([this] { CurrentTab().Clear(); })});
  });
  const auto clear = ui::SkinButton(*this, "gui/buttons/logs/clear/*.gif", askToClear, {0, y});
  ui::Tooltip(main_, *clear, {.text = _(this, "Очистить чат")});

  const auto addToggle = [&](const QString& folder, double x, bool isChecked, Callback<> onClick) {
    return Add<cCheckbox>({.box = {.x = x, .y = y, .width = TOOL_SIZE},
                           .isChecked = isChecked,
                           .images = {folder + "on.png", folder + "off.png"},
                           .callBack = std::move(onClick)});
  };
  // Ticked means that the tab follows new lines, the opposite of locked. It starts ticked because
  // a new tab has no lock, and ChooseTab sets it again for each tab chosen.
  autoScroll_ = addToggle("gui/checkbox/chat/scroll/", TOOL_PITCH, true,
                          Weak([this] { CurrentTab().SetLocked(!CurrentTab().IsLocked()); }));
  ui::Tooltip(main_, *autoScroll_, Weak([this] {
                return _(this, CurrentTab().IsLocked() ? "Автоматическая прокрутка заблокирована"
                                                       : "Чат прокручивается автоматически");
              }));

  const auto [smaller, larger] = chat::AddViewFontSizeButtons(
      *this, {std::floor(width / 2) - TOOL_PITCH + 1, y}, FontSize(), Weak([this] { return CurrentTab().GetArea(); }));

  // Ticked stands for newest first. The setting is flipped before the rewrite, because
  // RewriteTextField reads it from cChat.
  const auto order =
      addToggle("gui/checkbox/chat/order/", width - TOOL_SIZE - TOOL_PITCH, !Chat().IsTextAddToEnd(), Weak([this] {
                  Chat().SetTextAddToEnd(!Chat().IsTextAddToEnd());
                  CurrentTab().RewriteTextField();
                }));
  ui::Tooltip(main_, *order, {.text = _(this, "Порядок вывода сообщений")});

  options_ =
      ui::SkinButton(*this, "gui/buttons/chat/options/", Weak([this] { MakeOptionsWindow(); }), {width - TOOL_SIZE, y});
  ui::Tooltip(main_, *options_, {.text = _(this, "Настройки")});

  // A column too narrow for the tools side by side, as on a mobile device with a squarish screen, has them smaller and
  // spread evenly over its width.
  const Ref<DisplayObject> tools[] = {clear, autoScroll_, smaller, larger, order, options_};
  const int count = std::ssize(tools);
  // Six tools need six pitches less one gap, as nothing follows the last. If that fits, they keep
  // their places.
  if (width >= count * TOOL_PITCH - (TOOL_PITCH - TOOL_SIZE)) return;
  // Adding one gap to the width makes up for the one missing after the last tool. With a gap of 2
  // and a width of 100, say, the pitch is floor(102 / 6) = 17 and the size 15, so six tools and
  // five gaps fill exactly 100.
  const double pitch = std::floor((width + TOOL_PITCH - TOOL_SIZE) / count);
  const double size = pitch - (TOOL_PITCH - TOOL_SIZE);
  for (int index = 0; index < count; ++index) {
    tools[index]->SetScale(size / TOOL_SIZE);
    // The smaller tools are moved down by what they lost in height, so that their lower edges stay
    // on the bottom of the column.
    tools[index]->MoveTo(index * pitch, y + TOOL_SIZE - size);
  }
}

void cChatWindow::MakeOptionsWindow() {
  // The button stays off until the options window leaves the stage, however it is closed, so it
  // cannot open a second one meanwhile.
  options_->SetEnabled(false);
  const auto window = New<cChatOptionsWindow>(main_);
  ui::ShowCentered(main_, window);
  window->On(Event::REMOVED_FROM_STAGE, Weak([this] { options_->SetEnabled(true); }));
}

cChat& cChatWindow::Chat() const { return main_.Module<cChat>(); }

// CURRENT_TAB, being -1, counts as unknown here too and is not resolved to the tab shown.
Ref<cChatTab> cChatWindow::GetTab(int id) const { return id >= 0 && id < std::ssize(tabs_) ? tabs_[id] : nullptr; }

// The result of GetTab is used unchecked, so the id kept in cChat must be one of the eight tabs.
cChatTab& cChatWindow::CurrentTab() const { return *GetTab(Chat().GetCurrentChatTab()); }

int cChatWindow::CurrentChannel() const { return channels_->GetParams()["id"].Int(); }

// The id is stored first, since CurrentTab reads it from there. Then the tab draws what arrived
// while it was hidden, and the scroll box takes on this tab's lock.
void cChatWindow::ChooseTab(int id) {
  Chat().SetCurrentChatTab(id);
  CurrentTab().CatchUp();
  autoScroll_->SetCheck(!CurrentTab().IsLocked());
}

void cChatWindow::ClearTabs() {
  for (const auto& tab : tabs_) tab->Clear();
}

void cChatWindow::SetPrivateTarget(const QString& name) {
  target_->SetText(name);
  // Colours the input directly, without relying on a change event for text that is set by code.
  ColorInput();
}

void cChatWindow::ResetChannel() { channels_->SetValue(0); }

// The colour shows where the text will go.
void cChatWindow::ColorInput() {
  // A private target outranks the channel: with any name in the field the text is red, whichever
  // channel is selected.
  input_->SetTextColor(target_->Length() > 0 ? chat::RED : chat::ChannelColor(CurrentChannel()));
}

// The text is passed as typed, even when empty, and is not removed from the field here; the checks
// are left to Submit.
void cChatWindow::Send() { Chat().Submit(input_->Text(), CurrentChannel(), target_->Text()); }
