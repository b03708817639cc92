#pragma once

#include <QString>

class cMain;

// What the utilities show while the client starts, drawn with the kit: the start-up label, made on the first text and
// again once it has left the stage, and the notice that the local store refused a write.
void ShowStartUpLabel(cMain& main, const QString& text);
void ShowStoreRefused(cMain& main);
