#pragma once

#include <QImage>
#include <vector>

#include "tools/content/art/Palette.h"

// Changed copies of pictures.
namespace art {

// The smallest rectangle that holds all visible pixels.
QRect VisibleBounds(const QImage& image);
QImage Trimmed(const QImage& image);
// As large as fits the size with its proportions kept.
QImage Fitted(const QImage& image, QSize size);
QImage Turned(const QImage& image, double degreesClockwise);
// Keeps light and shade, and moves the colours towards one.
QImage Tinted(const QImage& image, Rgb color, double share = 1);
QImage Dimmed(const QImage& image, double brightness);
QImage Greyed(const QImage& image);
QImage Silhouette(const QImage& image, Rgb color, double opacity = 1);
// With a line of one pixel around what is visible, and larger by that line.
QImage Outlined(const QImage& image, Rgb color = INK, double opacity = 0.6);
// Equal cells row by row; a null picture leaves its cell empty.
QImage Sheet(const std::vector<QImage>& cells, QSize cell, int inRow);

}  // namespace art
