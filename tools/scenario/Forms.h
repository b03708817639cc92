#pragma once

#include <QStringList>

#include "platform/base/Geometry.h"
#include "platform/base/Value.h"

// Reading and comparing what scenario files say. A form that is not as it should be throws StepFailure.
namespace scenario {

// A record with no keys but these; a name that ends in "?" may be left out.
void CheckKeys(const Value& form, const QStringList& keys);
QString TextOf(const Value& form);
double NumberOf(const Value& form);
bool FlagOf(const Value& form);
// [x, y]
Point PointOf(const Value& form);

// Records match as subsets at every depth, lists element by element, and 2 equals "2".
bool Matches(const Value& expected, const Value& actual);

// What the server sends, as JSON, with each element {"repeat": N, "of": element} of a list, at any depth, replaced by N
// copies of the element; in the n-th copy (from 1) a text "$n" is the number n, and "$n" within a longer text is its
// digits. So a case gives a window a list of a hundred thousand elements without a file of that size.
QString RepeatedJson(const Value& form);
// Whether a list's element is such a form.
bool IsRepeat(const Value& element);

// For failure lines: "a" | "b", cut short when it gets long.
QString Listed(const QStringList& texts);
QString Quoted(const QString& text);

}  // namespace scenario
