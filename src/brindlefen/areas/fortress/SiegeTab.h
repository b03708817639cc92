#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

// The siege tab of the fortress window, from the siege fields: the phase, the times, the buttons that the phase
// allows, and the clans' table. Empty when no siege is scheduled.
Ref<cControlBase> MakeSiegeInfo(cMain& main, const Value& params);

// The attackers' table above the defenders', of a running or past siege. Without `fstate`, or in the siege itself, it
// shows the clans' figures with the attackers' weak ones in red; otherwise their status.
Ref<cControlBase> MakeClansList(cMain& main, const Value& params, double width, double gridWidth = 200);
