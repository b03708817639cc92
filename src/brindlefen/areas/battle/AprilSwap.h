#pragma once

#include <QString>

namespace battle {

// On the first of April a stack takes the looks of any other of its build; on other days its own model code.
QString ReplaceUnitCodeForJoke(const QString& code);

}  // namespace battle
