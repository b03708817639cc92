#pragma once

#include "brindlefen/pUtils/cUtils.h"

// A number of the server's with its thousands set apart.
inline QString Grouped(const Value& number) { return cUtils::GetSeparatedText(number.Number()); }
