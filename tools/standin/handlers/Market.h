#pragma once

#include "tools/standin/Call.h"

namespace standin {

// The market building's answer: the window with the first page of lots.
void SendMarket(Call& call);

}  // namespace standin
