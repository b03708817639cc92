#pragma once

#include "platform/base/Callback.h"

class cMain;

// The social network whose page the client runs in.
class cSocial : public Object {};

// Makes the adapter for the page's network. `onReady` lets the start go on; a Facebook page may never call it.
Ref<cSocial> MakeSocial(cMain& main, Callback<> onReady);
