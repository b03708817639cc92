// The shops: their lists, and purchases that take the gold and, where the stock is limited, the stock.

#include <cmath>

#include "tools/standin/Call.h"

namespace {

using standin::Call;
using standin::Handler;

// The command's `id` picks a shop from the state, List sends its goods, and Buy moves gold, stock
// and bag together before confirming. Ids for bought items come from the market's running number,
// so items from both places do not share one.
constexpr int GOLD = 31;

Value ShopOf(const Call& call) { return call.state["shops"][call.command.params["id"].Text()]; }

void SendList(Call& call) {
  const Value shop = ShopOf(call);
  // A shop without goods sends an empty list instead of a missing one.
  call.Send("shop", "list",
            {{"tax", shop["tax"].Number()}, {"d", shop["d"].Number()}, {"l", shop["l"].Or(Value::List())}});
}

const Handler LIST("shop", "List", SendList);

const Handler BUY("shop", "Buy", [](Call& call) {
  const Value item = ShopOf(call)["l"].Find("tid", call.command.params["tid"]);
  if (!item.Exists()) return;
  const double count = call.command.params["c"].Number();
  const double base = item["gold"].Number() * count;
  // The shop's and the item's taxes add up before rounding down, then the discount is rounded down
  // on its own. Three pieces at 10 with taxes of 5 and 10 make 34.5, so 34; a discount of 10 takes
  // off 3 and leaves 31. The price is never below 1.
  const double taxed = std::floor(base + base * (ShopOf(call)["tax"].Number() + item["tax"].Number()) / 100);
  const double price = std::max(1.0, taxed - std::floor(taxed * ShopOf(call)["d"].Number() / 100));
  call.state["money"].Set(GOLD, call.state["money"][GOLD].Number() - price);
  call.Send("info", "update", {{"r", Value::List({{{"tid", GOLD}, {"c", -price}}})}});
  if (item["c"].Number() > 0) item.Set("c", std::max(item["c"].Number() - count, 0.0));
  call.state["bag"].Push({{"id", call.state["market"]["next"]}, {"tid", item["tid"]}, {"c", count}});
  // Advanced right after use, or the next purchase here or in the market would get the same id.
  call.state["market"].Set("next", call.state["market"]["next"].Number() + 1);
  call.Send("shop", "buy", {{"tid", item["tid"]}, {"c", count}});
});

}  // namespace
