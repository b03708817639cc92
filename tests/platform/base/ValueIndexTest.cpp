/*
 * Compares ValueIndex with Value::Find, which serves as the reference: for every container and
 * needle both must answer with the same element. The fields and needles mix numbers, texts that
 * look like numbers, booleans, null, absent values and containers, since loose equality across
 * kinds is where an index by key could differ from a walk.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Value.h"
#include "platform/base/ValueIndex.h"

namespace {

// Every kind of field, each kind twice so that the first must win, and elements that have no such field.
Value Fields() {
  // One list under two elements, to be found by a handle to that same list, while the needle
  // Value::List({1}) has equal content but is another list.
  const Value shared = Value::List({1});
  Value list = Value::List();
  const Value fields[] = {"05", 5,     "5",  true, nullptr, "",    "x", 0,      shared, NAN, "1e400",
                          -0.0, "5.0", "05", 5,    Value(), false, "x", shared, "  7 ", 7,   "00000000000000000000001"};
  // The position in "at" makes twins differ, so the JSON shows which of them was found.
  for (int index = 0; index < std::ssize(fields); ++index) list.Push({{"k", fields[index]}, {"at", index}});
  list.Push(3);
  list.Push(nullptr);
  list.Push(Value::Record());
  return list;
}

TEST(ValueIndex, FindsWhatALookAtEachElementFinds) {
  const Value list = Fields();
  // A record is searched through its values, here in an order other than the list's.
  const Value record = {{"a", list[2]}, {"b", list[6]}, {"c", list[0]}};
  const Value needles[] = {5,
                           "5",
                           "5.0",
                           "05",
                           " 5",
                           1,
                           true,
                           false,
                           0,
                           -0.0,
                           "",
                           " ",
                           Value(),
                           nullptr,
                           "x",
                           "y",
                           NAN,
                           "NaN",
                           INFINITY,
                           "1e400",
                           7,
                           "7",
                           1e-300,
                           list[8]["k"],
                           Value::List({1}),
                           list,
                           1.0,
                           "1"};
  for (const Value& container : {list, record, Value::List(), Value(4)}) {
    const ValueIndex index(container, "k");
    for (const Value& needle : needles) {
      SCOPED_TRACE(needle.ToJson().toStdString() + " in " + container.ToJson().toStdString());
      const Value expected = container.Find("k", needle);
      const Value found = index.Find(needle);
      EXPECT_EQ(found.ToJson(), expected.ToJson());
      // Equal JSON could come from a copy; containers are equal here just when they are the same
      // one.
      EXPECT_TRUE(found == expected);
    }
  }
}

}  // namespace
