/*
 * Builds the window in which the player ticks the chat channels, and puts the choice into effect.
 * One checkbox for each entry of CHANNELS is kept in boxes_ by its channel bit, so the same bits
 * serve to read the stored mask and to build the new one. Channel choices wait for the OK button
 * and Save, while the transliteration box writes its option as soon as it changes.
 */
#include "brindlefen/areas/chat/cChatOptionsWindow.h"

#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pWire/cGate.h"

namespace {

constexpr double WIDTH = 340, HEIGHT = 350, LEFT = 60, TOP = 50, ROW = 28;

constexpr std::pair<int, const char*> CHANNELS[] = {
    {cChat::CHANNEL_ID_COMMON, "Общий чат"},  {cChat::CHANNEL_ID_TRADE, "Торговый чат"},
    {cChat::CHANNEL_ID_CLAN, "Клановый чат"}, {cChat::CHANNEL_ID_PARTY, "Чат партии"},
    {cChat::CHANNEL_ID_LOG, "Лог"},           {cChat::CHANNEL_ID_FLOOD, "Флуд"},
    {cChat::CHANNEL_ID_GAMES, "Игры"},
};

int StoredMask() { return cGameOptions::GetOption("chat", "chanels").Int(); }

}  // namespace

cChatOptionsWindow::cChatOptionsWindow(cMain& main)
    : cWindow(main, {.box = {.shadow = true, .isDraggable = true, .OnEscClose = [] {}}}) {
  const auto contents = New<cControlBase>(main);
  contents->ClipTo(WIDTH, HEIGHT);
  ui::Title(*contents, _(this, "Получать сообщения для каналов"), {0, 14}, WIDTH)->SetMouseEnabled(false);
  const auto addBox = [&](const char* text, double y, bool isChecked) {
    return contents->Add<cCheckbox>({.box = {.x = LEFT, .y = y},
                                     .text = _(this, text),
                                     .fontSize = 12,
                                     .textColor = 0xFFFFFF,
                                     .isChecked = isChecked});
  };

  double y = TOP;
  for (const auto& [channel, name] : CHANNELS) {
    // The bit test gives the box its state: a stored mask of 11 is 1 + 2 + 8, which ticks the
    // common and the clan channel.
    boxes_[channel] = addBox(name, y, StoredMask() & channel);
    y += ROW;
  }
  // Seven rows of 28 from 50 end at 246, so this box stands at 260, apart from the channels and
  // above the button at 306.
  const auto translit =
      addBox("Переводить с транслита", y + 14, cGameOptions::GetOption("chat", "fromTranslit").Truthy());
  translit->On(cCheckbox::CHANGE_VALUE, [](Event& event) {
    cGameOptions::SetOptions("chat", {{"fromTranslit", event.target.As<cCheckbox>()->IsChecked()}});
  });
  ui::CenterX(*ui::OkButton(*contents, Weak([this] { Save(); }), {0, HEIGHT - 44}), WIDTH);
  SetContents(contents);
}

void cChatOptionsWindow::Save() {
  Destroy();
  cGate& gate = *main_.GetGate();
  // The mask is built anew from the system bit, which has no box and so cannot be switched off.
  // Common and clan ticked give 1 | 2 | 8 = 11.
  int mask = cChat::CHANNEL_ID_SYSTEM;
  for (const auto& [channel, box] : boxes_) {
    if (box->IsChecked()) {
      // A room is left only for a channel that was on until now, and only while the connection is
      // up. The test reads the old mask, so the new one must not be stored before this loop ends.
      mask |= channel;
    } else if ((StoredMask() & channel) && gate.IsBOSHConected()) {
      gate.DestroyRoom(RoomOf(channel));
    }
  }
  if (mask == StoredMask()) return;
  cGameOptions::SetOptions("chat", {{"chanels", mask}});
  main_.Module<cChat>().CommandSaveChanels(mask);
}

// Clan and party talk has a room of its own for each group: clan 57 gives "clan_57". Without a
// clan or party the id is not above zero, and the name falls back to the channel's number, as in
// "chat_channel_8".
QString cChatOptionsWindow::RoomOf(int channel) const {
  const cHero& hero = main_.Module<cHero>();
  if (channel == cChat::CHANNEL_ID_CLAN && hero.GetHeroClanId() > 0)
    return "clan_" + QString::number(hero.GetHeroClanId());
  if (channel == cChat::CHANNEL_ID_PARTY && hero.GetHeroPartyId() > 0)
    return "party_" + QString::number(hero.GetHeroPartyId());
  return "chat_channel_" + QString::number(channel);
}
