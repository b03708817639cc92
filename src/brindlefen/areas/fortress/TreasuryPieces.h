#pragma once

#include "brindlefen/pControls/cWindow.h"

// What the crowns window and the treasury window share.
namespace fortress {

constexpr double TREASURY_GAP = 8, TREASURY_STEPPER_X = 110;

// A modal window larger than its contents by the margin: 40 for the crowns window, 30 for the treasury.
cWindow::Options TreasuryFrame(double width, double height, double margin);
// The headline, the small print under it and the close button; gives the lower edge.
double AddTreasuryHead(cWindow& window, cControlBase& contents, double width, const Markup& headline,
                       const Markup& print);
double AddTreasuryHeading(cControlBase& contents, const Markup& text, double y, double width);
// "Количество", a stepper from 0 to the amount, and "Взять", which works only while the stepper is above 0 and asks
// before it sends the take with its tribute.
double AddTakeBlock(cControlBase& contents, double y, double width, double amount, const char* question,
                    Callback<double> take);

}  // namespace fortress
