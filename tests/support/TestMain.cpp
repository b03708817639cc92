#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/base/PerRun.h"
#include "platform/base/Ref.h"
#include "tools/fakes/Fakes.h"

namespace {

// Gives every test a fresh run: a new clock, stage, fake services and class-level state. None of it may stay.
class FreshRun : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    objectsBefore_ = Object::LiveCount();
    Fakes::Get();
  }
  void OnTestEnd(const testing::TestInfo&) override {
    EndRun();
    EXPECT_LE(Object::LiveCount(), objectsBefore_) << "objects outlive their run, probably in a circle of references";
  }

  int objectsBefore_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("TZ", "UTC");
  // Some tests run cases in copies of this process, which would wait forever for the threads in which newer Qt
  // converts large pictures: a copy has none of them.
  qputenv("QT_NO_GUI_THREADPOOL", "1");
  testing::InitGoogleTest(&argc, argv);
  const QGuiApplication application(argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
  return RUN_ALL_TESTS();
}
