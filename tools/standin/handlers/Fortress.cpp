// The sample fortress's siege, whose clans are the state's `fortress.clans`.

#include "tools/standin/Call.h"

namespace {

// A clan stands once among the siege's clans: registering again changes the part it takes.
const standin::Handler TO_SIEGE("f", "ToSiege", [](standin::Call& call) {
  const Value clanId = call.state["hero"]["h"]["clan_id"];
  const Value clans = call.state["fortress"]["clans"];
  for (int index = clans.Size() - 1; index >= 0; --index) {
    if (clans[index]["clan_id"] == clanId) clans.Remove(index);
  }
  clans.Push({{"clan_id", clanId},
              {"clan_name", "Клан героя"},
              {"clan_level", 1},
              {"type", call.command.params["t"]},
              {"status", 0},
              {"score", 0}});
  call.Send("f", "info", call.files.ExpandFile("fragments/fortress/siege"));
});

}  // namespace
