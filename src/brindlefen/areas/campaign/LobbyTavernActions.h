#pragma once

class cMain;

// Lets the lobby, to which the server sends the replies of the tavern's campaigns and adventures, hand them on to
// their tabs. The client's start-up calls it once the modules are made.
void AddLobbyTavernActions(cMain& main);
