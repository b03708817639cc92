#pragma once

#include <QByteArray>

class Random;

namespace standin {

// A PNG picture of a few crooked digits. Nobody checks what is read from it.
QByteArray PaintCaptcha(Random& random);

}  // namespace standin
