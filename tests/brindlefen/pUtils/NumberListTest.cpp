#include <gtest/gtest.h>

#include "brindlefen/pUtils/NumberList.h"

namespace {

TEST(NumberList, ReadsTheNumbersOfACommaSeparatedText) {
  const struct {
    Value text;
    std::vector<int> numbers;
  } cases[] = {
      {"4,5", {4, 5}}, {" 12 ", {12}}, {"3,,4,", {3, 4}}, {7, {7}}, {"", {}}, {Value(), {}},
  };
  for (const auto& [text, numbers] : cases) EXPECT_EQ(NumberList(text), numbers) << text.Text().toStdString();
}

}  // namespace
