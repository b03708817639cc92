#pragma once

#include <QString>
#include <map>

#include "platform/base/Value.h"

// The demo's two data files. A fault in one keeps what was read before it.
namespace demo {

struct Setup {
  Value battlefield;  // with its list `objects`
  Value usersData = Value::List();
};

// The pages of each hint group, by the group's id.
using Tips = std::map<QString, Value>;

Setup ReadSetup(const QString& xml);
Tips ReadTips(const QString& xml);

}  // namespace demo
