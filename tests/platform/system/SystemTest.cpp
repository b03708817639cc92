/*
 * Tries the parts that deal with the machine around the program: the web browser, the C library's
 * heap, a page counter, other running instances and the frame rate. Opened addresses and sent
 * requests end in the fakes, where the tests look them up, while the heap and the instance channel
 * are the real ones. The frame meter follows the Clock, which its tests move by hand.
 */
#include <QByteArray>
#include <QCoreApplication>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/net/PageViewTracker.h"
#include "platform/system/Browser.h"
#include "platform/system/FrameMeter.h"
#include "platform/system/Memory.h"
#include "platform/system/RealInstanceChannel.h"
#include "tests/support/EventLoop.h"
#include "tools/fakes/Fakes.h"

namespace {

TEST(Browser, OpensOnlyWebAddresses) {
  // The scheme is compared without regard to case, the address is passed on unchanged, and "http:"
  // alone names no site.
  for (const QString address : {"file:///etc/passwd", "javascript:alert(1)", "--help", "http:", "HTTPS://site/a?b"}) {
    Browser::Open(address);
  }
  EXPECT_EQ(Fakes::Get().system.openedAddresses, QStringList{"HTTPS://site/a?b"});
}

TEST(Memory, GivesBackThePagesOfManySmallBlocksFreedTogether) {
#if defined(__GLIBC__)
  if (HeapIsSanitized()) GTEST_SKIP() << "the sanitizer's allocator keeps what is freed";
  // The second window takes the pages that were given back after the first, and closes before the next call.
  std::vector<QByteArray> held;
  for (int window = 0; window < 2; ++window) {
    std::vector<QByteArray> blocks(40000, QByteArray(1000, '\0'));
    // The copies share one buffer until detach() gives each its own, about 40 MB in 40000 small
    // blocks.
    for (QByteArray& block : blocks) block.detach();
    // Still held above them, as the rest of the program would be.
    held.emplace_back(1000, 'x');
    blocks = {};
    const std::size_t before = ResidentBytes();
    GiveBackFreedPages();
    // 20 << 20 is 20 MiB, about half of what the blocks held, which leaves room for other changes
    // in memory use.
    EXPECT_LT(ResidentBytes() + (20 << 20), before) << "window " << window;
  }
#else
  GTEST_SKIP() << "other C libraries hand pages back in their own way";
#endif
}

TEST(PageViewTracker, ReportsOnlyToAServiceThatIsSet) {
  PageViewTracker("", "G-1").Report("/GAME/menu");
  PageViewTracker("https://count.example/hit", "G-1").Report("/GAME/menu");
  const auto& sent = Fakes::Get().http.sent;
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].request.url, "https://count.example/hit?id=G-1&page=%2FGAME%2Fmenu");
}

TEST(RealInstanceChannel, FindsAnotherInstanceOnlyWhileItRuns) {
  const QString name = "_Test" + QString::number(QCoreApplication::applicationPid());
  const auto heard = std::make_shared<QStringList>();
  RealInstanceChannel second;
  const auto isDelivered = [&](const QString& method) {
    const auto answer = std::make_shared<std::optional<bool>>();
    // The answer comes through a callback, so the lambda runs the event loop until it is there.
    second.Send(name, method, method + "\n12:00", Unowned([answer](bool delivered) { *answer = delivered; }));
    RunEventsUntil([&] { return answer->has_value(); });
    return answer->value();
  };

  {
    RealInstanceChannel first;
    ASSERT_TRUE(first.Listen(name, "Check", Unowned([heard](const QString& argument) { *heard << argument; })));
    EXPECT_FALSE(second.Listen(name, "Check", {}));
    // Sent first, so that a method nobody listens for would, if it were heard, stand ahead of
    // "Check" in the list.
    isDelivered("Quit");
    EXPECT_TRUE(isDelivered("Check"));
    RunEventsUntil([&] { return !heard->empty(); });
    EXPECT_EQ(*heard, QStringList{"Check\n12:00"});
  }
  // The first channel ended with its block, and its hold on the name ended with it.
  EXPECT_FALSE(isDelivered("Check"));
  EXPECT_TRUE(second.Listen(name, "Check", {}));
}

TEST(FrameMeter, AveragesTheTicksOfItsLastSamplesOffTheDisplay) {
  Stage::Get().SetFrameRate(20);
  const auto meter = New<FrameMeter>({.sampleCount = 4});
  EXPECT_EQ(meter->AverageFrameRate(), 20);
  Clock::Advance(4000);
  Stage::Get().SetFrameRate(10);
  Clock::Advance(2000);
  // With one sample a second the last four are 20, 20, 10 and 10, which average 15; three seconds
  // later all four are 10.
  EXPECT_NEAR(meter->AverageFrameRate(), 15, 0.5);
  Clock::Advance(3000);
  EXPECT_NEAR(meter->AverageFrameRate(), 10, 0.5);
}

TEST(FrameMeter, DrawsItsGraphAgainOnlyWhenItsLineMoves) {
  Stage::Get().SetFrameRate(10);
  Stage::Get().AddChild(New<FrameMeter>({.sampleCount = 4}));
  // Four samples of a steady rate fill the graph (the first counts from the start), and one more leaves its line where
  // it was.
  Clock::Advance(5500);
  // Render() settles what is outstanding, so that NeedsRender() afterwards tells of new changes
  // alone.
  Stage::Get().Render();
  Clock::Advance(1000);
  EXPECT_FALSE(Stage::Get().NeedsRender());
  // Against a higher rate the samples lie lower.
  Stage::Get().SetFrameRate(20);
  Clock::Advance(1000);
  EXPECT_TRUE(Stage::Get().NeedsRender());
}

}  // namespace
