#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/HotKeyActions.h"

Value cUser::GetEventNames() const {
  Value names = Value::Record();
  for (const HotKeyAction& action : GetHotKeyActions()) {
    // An action's name is the client's own text, translated here.
    names.Set(action.name, {{"text", _(this, Markup::Own(action.label))}, {"id", names.Size()}});
  }
  return names;
}
