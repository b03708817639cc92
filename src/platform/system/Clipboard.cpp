/*
 * Passes both calls on to the host system and keeps no text itself.
 */
#include "platform/system/Clipboard.h"

#include "platform/system/HostSystem.h"

QString Clipboard::Text() { return Services::System().ClipboardText(); }

void Clipboard::SetText(const QString& text) { Services::System().SetClipboardText(text); }
