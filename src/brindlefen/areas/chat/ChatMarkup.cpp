/*
 * Turns a time and a channel's id into the grey stamp and the colour of a chat line; a channel
 * without its own colour gets white.
 */
#include "brindlefen/areas/chat/ChatMarkup.h"

#include "brindlefen/areas/chat/cChat.h"

namespace chat {

Markup TimeStamp(const Value& time) {
  return Colored(GREY, Markup::Escaped(cTimer::GetClockTime(time.Number()))) + u' ';
}

Color ChannelColor(int channel) {
  switch (channel) {
    case cChat::CHANNEL_ID_TRADE:
      return 0xD8C920;
    case cChat::CHANNEL_ID_CLAN:
      return 0x87CEEB;
    case cChat::CHANNEL_ID_PARTY:
      return 0x98FB98;
    case cChat::CHANNEL_ID_FLOOD:
      return 0xB6A6BF;
    default:
      return WHITE;
  }
}

}  // namespace chat
