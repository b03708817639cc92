/*
 * Exercises windows, dialogs, tooltips, tabs and the controls in them through a simulated client.
 * Controls go on the fixture's panel or on the layers of Main, the pointer and the keys act on the
 * screen, and the outcome is read from positions, visible text and the notes that handlers leave
 * in the order of their calls. Many of the points follow from the place and size that Open gives
 * its window.
 */
#include <QImage>

#include "brindlefen/pControls/Thumb.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cCapture.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pControls/cSlider.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pControls/cWindow.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/display/Bitmap.h"
#include "tests/brindlefen/pControls/KitTest.h"
#include "tools/scenario/Screen.h"

namespace {

const Target OK = Target::Picture("buttons/ok/"), CANCEL = Target::Picture("buttons/cancel/");

class Windows : public KitTest {
 protected:
  // The box is a copy: a caller chooses its flags and handlers, but its place is overwritten.
  // Contents of 300 by 160 under a head 40 high make a window from (100, 100) to (400, 300), which
  // the points pressed in the tests rely on.
  Ref<cWindow> Open(BoxOptions box) {
    const auto contents = New<cControlBase>(Main());
    contents->ClipTo(300, 160);
    box.x = box.y = 100;
    return panel->Add<cWindow>({.caption = "Caption", .contents = contents, .box = box});
  }
};

class MobileWindows : public KitTest {
 protected:
  MobileWindows() : KitTest("AND") {}
};

}  // namespace

TEST_F(Windows, AFrameFollowsItsTargetAndAControlNeverShrinks) {
  const auto control = panel->Add<cControlBase>({.width = 50, .height = 50, .border = cBorder::TYPE_1});
  // The child reaches from 20 to 120, so the control widens from 50 to 120 and keeps its height of
  // 50. The border follows, and stays above the child at index 1 though the child came later.
  const auto child = control->Add<cControlBase>({.x = 20, .width = 100, .height = 10});
  EXPECT_EQ(control->GetBorder()->LocalBounds(), Rect(0, 0, 120, 50));
  EXPECT_EQ(control->IndexOf(control->GetBorder()), 1);

  child->Destroy();
  control->SetHeight(10);
  EXPECT_EQ(control->LocalBounds(), Rect(0, 0, 120, 50));
  // Unlike the smaller height and the child's end, a clip does take size back, and the border goes
  // with it.
  control->ClipTo(40, 30);
  EXPECT_EQ(control->GetBorder()->LocalBounds(), Rect(0, 0, 40, 30));
  EXPECT_EQ(Open({})->LocalBounds(), Rect(0, 0, 300, 200));
}

TEST_F(Windows, AStoneBackgroundCoversItsControlWholeWhenItsSizeComesLater) {
  const auto made = panel->Add<cControlBase>({.x = 10, .y = 10, .width = 60, .height = 80});
  made->SetStoneBackground();
  const auto taller = panel->Add<cControlBase>({.x = 266, .y = 10, .width = 60});
  taller->SetStoneBackground();
  taller->SetHeight(80);
  const auto wider = panel->Add<cControlBase>({.x = 522, .y = 10, .height = 40});
  wider->SetStoneBackground();
  wider->SetWidth(60);
  wider->SetHeight(80);
  client.Settle();
  const QImage screen = client.Screen().Image();
  // Their lowest right corners show the stone, not what lies under them.
  const QRgb under = screen.pixel(700, 85);
  // Each control is 60 by 80 from y 10, so these points lie five pixels inside its lower right
  // corner. The last control ends at x 582, well short of the 700 that is compared with.
  for (const int x : {10, 266, 522}) EXPECT_NE(screen.pixel(x + 55, 85), under) << x;
}

TEST_F(Windows, DraggingKeepsToItsAreaAndAClickAloneCloses) {
  const auto window = Open({.isDraggable = true, .OnStopDrag = Note("stop"), .closeAfterMouseUp = true});
  client.Drag(Point(390, 290), Point(340, 300));
  EXPECT_EQ(window->Position(), Point(50, 110));
  // The move of (-335, -295) would take the window from (50, 110) to (-285, -185). It is held at
  // (-100, -67), so about a third of its 300 by 200 may pass the edge.
  client.Drag(Point(340, 300), Point(5, 5));
  EXPECT_EQ(window->Position(), Point(-100, -67));
  EXPECT_EQ(window->Alpha(), 1);
  EXPECT_FALSE(window->IsDestroyed());

  // The window now reaches to (200, 133), so the point is on it. A press and release without a
  // move closes it, and reports a third stop after those of the two drags.
  client.Click(Point(50, 50));
  EXPECT_TRUE(window->IsDestroyed());
  EXPECT_EQ(Notes(), "stop stop stop");
}

// A drag ends wherever it is released, over a button that takes the release or over another window's scroll bar,
// whose track keeps its own release to itself, and its window is told, so that it stores where it now stands.
TEST_F(Windows, ADragEndsEvenOverWhatTakesTheRelease) {
  const auto window = Open({.isDraggable = true, .OnStopDrag = Note("stop")});
  const auto above = Main().GetAppSprite()->AddChild(New<cControlBase>(Main()));
  ui::TextButton(*above, "Above", 80, [] {}, {500, 500});
  const auto list = above->Add<cControlBase>({.x = 600, .y = 100, .width = 100, .height = 300});
  list->Add<cControlBase>({.width = 100, .height = 3000});
  list->ClipTo(100, 300);
  const auto bar = above->Add<cScrollbar>({.target = list});
  client.Settle();

  client.Drag(Point(390, 290), "Above");
  const Point dropped = window->Position();
  client.Hover(Point(200, 200));
  EXPECT_EQ(window->Position(), dropped);
  EXPECT_EQ(window->Alpha(), 1);
  EXPECT_EQ(Notes(), "stop");

  // Both ends are worked out from where things stand now, as the first drag moved the window. The
  // list is unscrolled, so its thumb is at the top and the middle of the bar is track.
  client.Drag(window->LocalToGlobal(Point(150, 190)), bar->LocalToGlobal(Point(Thumb::SIZE / 2, bar->Height() / 2)));
  const Point overBar = window->Position();
  EXPECT_NE(overBar, dropped);
  client.Hover(Point(300, 300));
  EXPECT_EQ(window->Position(), overBar);
  EXPECT_EQ(window->Alpha(), 1);
  EXPECT_EQ(Notes(), "stop");
}

TEST_F(Windows, AModalWindowBlocksWhatIsBelowUntilEscClosesIt) {
  ui::TextButton(*panel, "Below", 80, Note("below"), {500, 500});
  const auto window = Open({.isModal = true, .isDraggable = true, .OnEscClose = Note("closed")});
  ui::Input(*window, {20, 100, 100, 0});
  // Leaves no note: the modal window blocks the button although (500, 500) is outside its frame.
  // Its own field still takes the focus and the keys, and esc closes the window from there.
  client.Click("Below");
  client.Click(Target::Input(0));
  client.Type("kept");
  client.See("kept");
  client.Key("esc");
  client.Click("Below");
  EXPECT_EQ(Notes(), "closed below");
}

TEST_F(Windows, TeardownAtAnyMomentLeavesNothing) {
  const auto leftovers = [this] {
    client.Wait(1000);
    return std::tuple(DisplayObject::LiveCount(), Main().ListenerCount(), Stage::Get().ListenerCount(),
                      cTimer::GetEntryCount());
  };
  // The pointer starts where each round will release it, so that hovering adds no difference
  // between the counts.
  client.Hover(Point(700, 500));
  const auto before = leftovers();
  // Each round ends in the middle of another press: on the window's body, on the slider, and on a
  // button with a tooltip. The window is held weakly, so that the test's own reference doesn't
  // keep it among the live objects.
  for (const Target& held : {Target(Point(380, 280)), Target::Picture("scroll/slider").Nth(0), Target("Tip")}) {
    const WeakRef window = Open({.isModalFull = true, .isDraggable = true, .OnEscClose = [] {}});
    window->Add<cSlider>({.box = {.y = 40, .width = 100}});
    ui::TextButton(*window.Lock(), "Tip", 80, {}, {0, 60})->SetTooltip("A tooltip");
    ui::Countdown(*ui::Label(*window.Lock(), "", {0, 90}), 100, Clock::Elapsed(),
                  [](double left) -> Markup { return Markup::Own(cTimer::GetTime(left)); });
    client.Press(held);
    // The panel is emptied right after this, with no settling between. The empty notes at the end
    // show that a destroyed item's handler isn't called.
    window->Add<cCommonItem>({.image = "pics/items/101.png", .onLoaded = Note("loaded")});
    cMain::ClearTarget(panel);
    client.Release(Point(700, 500));
    EXPECT_EQ(leftovers(), before);
  }
  EXPECT_EQ(Notes(), "");
}

TEST_F(Windows, AMinimisedWindowsBarKeepsItsPlace) {
  const auto window = Open({});
  ui::MinimizeButton(*window, *ui::CloseCross(*window, {}, {270, 10}), "Bar", "help");
  client.Click(Target::Picture("order/on"));
  client.NotSee("Caption");
  // The bar opens at the window's (100, 100), and the drag by (100, 300) brings it to the (200,
  // 400) that is stored under the name help. Minimised again, it returns there.
  client.Drag(Point(110, 110), Point(210, 410));
  client.Click(Target::Picture("order/off"));
  client.See("Caption");
  client.ExpectOption("minimize", "help", {{"x", 200}, {"y", 400}});

  client.Click(Target::Picture("order/on"));
  EXPECT_GT(client.Locate("Bar").y, 400);
  window->Destroy();
  client.NotSee("Bar");
}

TEST_F(Windows, ADialogAnswersOnceAndAfterItHasClosed) {
  const auto open = [this](int buttons) {
    return cDialog::ShowDialog(Main(), {.text = "Question",
                                        .buttons = buttons,
                                        .name = "only",
                                        .OnOk = Note("ok"),
                                        .OnCancel = Note("cancel"),
                                        .OnEscClose = Note("esc")});
  };
  open(0);
  // While a dialog of that name is open, a second call gives nothing. An answer closes the first
  // and frees the name for the calls below.
  EXPECT_FALSE(open(0));
  client.Key("enter");
  open(cDialog::BUTTON_YES | cDialog::BUTTON_NO);
  client.Click(CANCEL);
  open(cDialog::BUTTON_OK);
  client.NotSee(CANCEL);
  // Esc runs its own handler and not the one for cancel. In the next dialog enter answers ok
  // though no such button is shown, so four dialogs leave four notes.
  client.Key("esc");
  open(cDialog::BUTTON_NO);
  client.NotSee(OK);
  client.Key("enter");
  EXPECT_EQ(Notes(), "ok cancel esc ok");
  client.NotSee("Question");
}

TEST_F(Windows, ADialogGrowsWithItsTextAndStaysOnTheScreen) {
  const auto dialog =
      cDialog::ShowDialog(Main(), {.text = Markup::Own(QString("line<br>").repeated(20) + "last"), .x = 790, .y = 20});
  EXPECT_EQ(dialog->Position(), Point(490, 20));
  EXPECT_GT(client.Locate(OK).y - 12, client.Locate("last").y);
  EXPECT_LT(client.Locate(OK).y, dialog->Bottom());
}

TEST_F(Windows, ATooltipAvoidsTheEdgesAndEndsWithItsObject) {
  const auto tooltip = New<cTooltip>(Main(), {.text = "two<br>lines", .width = 300});
  tooltip->Show({990, 5});
  // With no room to the right of 990, it goes left of the point with a gap of 15. The width of 300
  // is a limit, which the short text doesn't fill.
  EXPECT_EQ(tooltip->Position(), Point(990 - tooltip->Width() - 15, 5));
  EXPECT_LT(tooltip->Width(), 60);
  client.Hover("lines");
  client.NotSee("lines");
  // Too wide for either side of the point, it keeps to the screen, and clear of the pointer as it moves on the button.
  const auto button = ui::TextButton(*panel, "Wide", 80, Unowned([] {}), {560, 400});
  button->SetTooltip(Markup::Own(QString("wide ").repeated(100)));
  for (const double across : {20, 30, 40}) {
    client.Hover(button->StageBounds().TopLeft() + Point(across, 12));
    client.See("wide wide");
  }
  const Ref<cTooltip> wide = button->GetToolTip();
  ASSERT_GT(wide->Width(), 600);
  EXPECT_EQ(wide->X(), 0);
  button->Destroy();

  const auto label = ui::Label(*panel, "Spot", {200, 200});
  ui::Tooltip(Main(), *label, {.text = "Hint"});
  client.Hover("Spot");
  client.See("Hint");
  // The test's reference keeps the label alive, so leaving its parent is enough to end the hint.
  label->RemoveFromParent();
  client.NotSee("Hint");
}

TEST_F(Windows, ATooltipGoesWhenItsButtonIsPressedOrAWindowComesOverIt) {
  // Each window stands clear of the pointer, so that the pointer never leaves what it rests on.
  const auto openWindow = [this](const QString& caption, Point at) {
    const auto contents = New<cControlBase>(Main());
    contents->ClipTo(300, 160);
    Main().GetDialogSprite()->AddChild(
        New<cWindow>(Main(), {.caption = Markup::Own(caption), .contents = contents, .box = {.x = at.x, .y = at.y}}));
  };
  ui::TextButton(*panel, "Ask", 80, Unowned([openWindow] {
    openWindow("Answer", {100, 100});
  }),
                 {300, 500})
      ->SetTooltip("What the button does");
  client.Hover("Ask");
  client.See("What the button does");
  client.Press("Ask");
  client.NotSee("What the button does");
  client.Release("Ask");
  client.See("Answer");
  client.Hover("Ask");
  client.NotSee("What the button does");

  const auto label = ui::Label(*panel, "Spot", {500, 300});
  ui::Tooltip(Main(), *label, {.text = "A hint that reaches to the right"});
  client.Hover("Spot");
  openWindow("Far from the hint", {0, 0});
  client.See("A hint that reaches to the right");
  // This window spans 560 to 860 across and 150 to 350 down: over the right part of the hint, but
  // not over the pointer on the label. The one before ends at (300, 200) and so leaves the hint
  // shown.
  openWindow("Over the hint", {560, 150});
  client.NotSee("A hint that reaches to the right");
}

TEST_F(MobileWindows, ATouchOnAButtonShowsItsTooltipUntilAWindowComesOverIt) {
  int presses = 0;
  ui::TextButton(*panel, "Ask", 80, Unowned([&presses] { ++presses; }), {300, 500})->SetTooltip("What the button does");
  // One touch both presses the button and shows its tooltip, whereas a mouse press hides it.
  client.Click("Ask");
  EXPECT_EQ(presses, 1);
  client.See("What the button does");
  const auto contents = New<cControlBase>(Main());
  contents->ClipTo(400, 200);
  Main().GetDialogSprite()->AddChild(New<cWindow>(Main(), {.contents = contents, .box = {.x = 250, .y = 350}}));
  client.NotSee("What the button does");
}

TEST_F(Windows, APictureThatTheServerDrawsStandsInTheMiddleOfItsFrame) {
  const QString path = "php/kcaptcha/index.php";
  // The answer is set before the control that requests it is made. A picture of 120 by 44 in a
  // frame of 128 by 52 leaves (128 - 120) / 2 = 4 at each side and (52 - 44) / 2 = 4 above and
  // below.
  client.Server().SetFile(path, client.Server().FileFrom(Value{{"picture", Value::List({120, 44})}}));
  const auto check = panel->Add<cCapture>(
      {.box = {.width = 128, .height = 52, .border = cBorder::TYPE_9}, .request = Main().GetServerRoot() + path});
  client.Settle();
  Ref<Bitmap> picture;
  for (const Ref<DisplayObject>& child : check->Children()) picture = child.As<Bitmap>() ? child.As<Bitmap>() : picture;
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->BoundsIn(*check), Rect(4, 4, 120, 44));
  EXPECT_EQ(check->LocalBounds(), Rect(0, 0, 128, 52));
}

TEST_F(Windows, ACaptionOfSeveralLinesMakesItsHeadTaller) {
  for (const bool isCentred : {false, true}) {
    for (const QString& caption : {QString("One line"), QString("First line<br>Second line<br>Third line")}) {
      const auto contents = New<cControlBase>(Main(), {.width = 200, .height = 60});
      contents->ClipTo(200, 60);
      const auto window = panel->Add<cWindow>(
          {.caption = Markup::Own(caption), .contents = contents, .flags = isCentred ? cWindow::FLAG_NEED_CENTER : 0});
      Ref<TextField> head;
      for (const Ref<TextField>& field : scenario::VisibleOfType<TextField>()) {
        // The parent check passes over fields deeper in the window. Only the caption's first line
        // is compared, since the field's text doesn't hold the break tags.
        if (field->Parent() == window && field->Text().startsWith(caption.section("<br>", 0, 0))) head = field;
      }
      ASSERT_TRUE(head);
      EXPECT_GE(head->Y(), 0);
      EXPECT_LE(head->Y() + head->Height(), contents->Y());
      if (!caption.contains("<br>")) EXPECT_EQ(contents->Y(), 40);
      window->Destroy();
    }
  }
}

TEST_F(Windows, HidingTabsMovesTheCurrentOneAndClosesTheGap) {
  const auto tabs = panel->Add<cTabPanel>({});
  for (const QString name : {"A", "B", "C"})
    tabs->AddTab({.name = Markup::Own("Tab " + name),
                  .content = ui::CellText(Markup::Own("Page " + name)),
                  .callBack = Note(name)});
  // Adding a tab opens it, so the last one shows, but its callback isn't run: the notes at the end
  // hold just the B of the click.
  client.See("Page C");
  const Point slot = client.Locate("Tab B");
  client.Click("Tab B");
  tabs->SetTabContent(2, ui::CellText("New C"));
  client.NotSee("New C");

  // B is the current tab, so hiding it moves the choice to A, and C slides into B's slot. The new
  // page of C waits until A is hidden too.
  tabs->SetTabVisible(1, false);
  client.See("Page A");
  EXPECT_NEAR(client.Locate("Tab C").x, slot.x, 1);
  tabs->SetTabVisible(0, false);
  client.See("New C");
  // No tab is left in sight after this, so B becomes the current one as soon as it is shown again,
  // without its callback.
  tabs->SetTabVisible(2, false);
  tabs->SetTabVisible(1);
  client.See("Page B");
  EXPECT_EQ(Notes(), "B");
}
