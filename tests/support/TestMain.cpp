#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/base/PerRun.h"

namespace {

// Gives every test a fresh run: a new clock, stage and class-level state.
class RunEnder : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { EndRun(); }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("TZ", "UTC");
  testing::InitGoogleTest(&argc, argv);
  const QGuiApplication application(argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new RunEnder);
  return RUN_ALL_TESTS();
}
