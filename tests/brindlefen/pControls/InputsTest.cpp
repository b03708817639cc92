/*
 * Drives buttons, check boxes, switchers, sliders, steppers, forms and text fields as a user
 * would, through a simulated client, and then checks their values and pictures. Each test puts its
 * controls on the fixture's panel or builds them loose, and points at them by label, picture or
 * position. Handlers made by Note record words in the order in which they run; Notes returns these
 * and starts afresh, so every check covers only what happened since the one before. The mobile
 * fixture repeats the setup with another start argument, for the side keys and the larger labels.
 */
#include "brindlefen/pControls/cCheckBoxGroup.h"
#include "brindlefen/pControls/cFormRegistration.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pControls/cSlider.h"
#include "brindlefen/pControls/cSwitcher.h"
#include "tests/brindlefen/pControls/KitTest.h"

namespace {

using Inputs = KitTest;

// The tests on this fixture rely on the side keys and on labels that grow by MOBILE_GROWTH.
struct MobileInputs : KitTest {
  MobileInputs() : KitTest("AND") {}
};

}  // namespace

TEST_F(Inputs, AButtonTellsClicksFromCtrlClicksAndIsDeafWhenDisabled) {
  const auto button = panel->Add<cButton>({.box = {.x = 100, .y = 100, .width = 80, .height = 24},
                                           .text = "Press",
                                           .skin = "gui/buttons/empty/80/",
                                           .tooltip = "Hint",
                                           .OnClick = Note("click"),
                                           .OnCtrlClick = Note("ctrl")});
  client.Click("Press");
  // With Ctrl held only the second handler runs; if both did, an extra "click" would stand in the
  // notes. The third note comes from the Enter key on the focused button.
  client.Click("Press", {.ctrl = true});
  button->Focus();
  client.Key("enter");
  EXPECT_EQ(Notes(), "click ctrl click");

  button->SetEnabled(false);
  client.Click("Press");
  client.Key("enter");
  client.See(Target::Picture("80/disabled"));
  client.NotSee("Hint");
  EXPECT_EQ(Notes(), "");

  button->SetEnabled(true);
  button->RemoveFromParent();
  panel->AddChild(button);
  // Takes the pointer off the button first, so that the next hover enters it anew. The hint has to
  // come back after the button was disabled, removed and added again.
  client.Hover(Point(5, 5));
  client.Hover("Press");
  client.See("Hint");
  client.Click("Press");
  client.NotSee(Target::Picture("80/disabled"));
  EXPECT_EQ(Notes(), "click");
}

// As a window that a press closes leaves its release to what lay under it, a release counts as a click only where
// its press landed too.
TEST_F(Inputs, AButtonClicksOnlyOnAReleaseWhosePressLandedOnIt) {
  panel->Add<cButton>({.box = {.x = 100, .y = 100, .width = 80, .height = 24},
                       .text = "Press",
                       .skin = "gui/buttons/empty/80/",
                       .OnClick = Note("click")});
  const Point outside(20, 20);
  client.Press(outside);
  client.Release("Press");
  client.Press("Press");
  client.Release(outside);
  // The same gesture as the first one, now after a press on the button that ended outside. A
  // button that still remembered that press would take this release for a click.
  client.Press(outside);
  client.Release("Press");
  EXPECT_EQ(Notes(), "");
  client.Press("Press");
  client.Release("Press");
  client.Click("Press");
  EXPECT_EQ(Notes(), "click click");
}

TEST_F(Inputs, AGroupKeepsExactlyOneBoxTicked) {
  const auto group =
      panel->Add<cCheckBoxGroup>({.labels = {"a", "b", "c"}, .values = {0, 2, ""}, .Callback = Note("chosen")});
  group->ShowGroup();
  const Target ticked = Target::Picture("checkbox/on"), unticked = Target::Picture("checkbox/off");
  client.Click(ticked);
  EXPECT_EQ(group->GetValue(), 0);
  // Boxes b and c are unticked, and the first of them is b, whose value is 2.
  client.Click(unticked.Nth(0));
  client.See(ticked, 1);
  EXPECT_EQ(group->GetValue(), 2);

  // No box has the value 7, so none is ticked, yet the group still gives the last value it had.
  group->SetValue(7);
  client.NotSee(ticked);
  EXPECT_EQ(group->GetValue(), 2);
  EXPECT_EQ(Notes(), "chosen chosen");
}

TEST_F(Inputs, ASwitcherReportsOnlyAnotherItem) {
  panel->Add<cSwitcher>({.items = {{"RU", "ru"}, {"EN", "en"}},
                         .current = "ru",
                         .Callback = client.Weak([this](const Value& value) { Note(value.Text())(); })});
  // Clicks on the item already chosen, here the first RU and the second EN, report nothing.
  for (const char* text : {"RU", "EN", "EN", "RU"}) client.Click(text);
  EXPECT_EQ(Notes(), "en ru");
}

TEST_F(Inputs, ASliderFollowsItsTrackThumbArrowsAndWheel) {
  const auto slider = panel->Add<cSlider>({.box = {.width = 200}, .currentValue = 50});
  const Target thumb = Target::Picture("scroll/slider");
  // At 50 of 100 the thumb's middle lies in the middle of the 200 pixel slider: 92 to its left
  // edge and 8 more.
  EXPECT_EQ(client.Locate(thumb).x, 92 + 8);
  // The pointer ends far past the track, and the value stops at 100.
  client.Drag(thumb, Point(700, 300));
  EXPECT_EQ(slider->GetCurrentValue(), 100);
  // At the top this arrow has no effect, the left one gives 99 and the wheel 98. Had the first
  // click gone on to 101, the result would be 99.
  client.Click(Target::Picture("right/16"));
  client.Click(Target::Picture("left/16"));
  client.Wheel(thumb, 1);
  EXPECT_EQ(slider->GetCurrentValue(), 98);
  client.Click(Point(16 + 54, 8));
  EXPECT_EQ(slider->GetCurrentValue(), 25);
  client.Click(Point(16 + 31, 8));
  EXPECT_EQ(slider->GetCurrentValue(), 0);

  // With no range left, arrow and wheel must change nothing and report nothing. The handler is
  // added after SetParams, so a change made by that call would not be noted.
  slider->SetParams({.maxValue = 0});
  slider->On(cSlider::CHANGE_VALUE, Note("changed"));
  client.Click(Target::Picture("right/16"));
  client.Wheel(thumb, -1);
  EXPECT_EQ(Notes(), "");
}

TEST_F(Inputs, AStepperClampsAndItsHandlersMayReadIt) {
  const auto stepper = panel->Add<cNumericStepper>({.value = 95});
  // Reads the stepper from inside its own change event; four notes for four changes show that the
  // reading sets off no further event.
  stepper->On(cNumericStepper::CHANGE_VALUE, client.Weak([&] { Note(QString::number(stepper->GetValue()))(); }));
  // Selects the whole text from its end to its start, so that typing replaces it.
  const auto retype = [this](const QString& text) {
    client.Click(Target::Input(0));
    client.Key("end");
    client.Key("shift+home");
    client.Type(text);
  };
  client.Wheel(Target::Input(0), 1, {.ctrl = true});
  client.See(Target::Picture("up_disabled"));
  // The letter is dropped and leaves 50, from which the click goes down to 49. Typing alone notes
  // nothing here, as 50 is absent from the notes.
  retype("5x0");
  client.Click(Target::Picture("stepper/down_"));
  retype("500");
  client.Key("enter");
  // A minus sign alone counts as 0.
  retype("-");
  EXPECT_EQ(stepper->GetValue(), 0);
  EXPECT_EQ(Notes(), "100 49 100 0");
}

TEST_F(Inputs, ADisabledStepperTakesNoInputThroughItsParts) {
  const auto stepper = panel->Add<cNumericStepper>({.value = 5});
  stepper->SetEnabled(false);
  client.Click(Target::Picture("stepper/up_"));
  client.Click(Target::Input(0));
  client.Type("9");
  // The Tab key tries to reach the text field by keyboard after the click on it has failed.
  client.Key("tab");
  client.Type("9");
  EXPECT_EQ(stepper->GetValue(), 5);

  stepper->SetEnabled(true);
  client.Click(Target::Picture("stepper/up_"));
  EXPECT_EQ(stepper->GetValue(), 6);
}

TEST_F(MobileInputs, TheSideKeysStepTheLatestControlUntilItEnds) {
  const auto slider = panel->Add<cSlider>({.box = {.width = 200}});
  const auto stepper = panel->Add<cNumericStepper>({.box = {.y = 100}});
  const Target up = Target::Picture("mobilemenu/up/");
  client.Click(up);
  // Brings the slider into use, so the next two presses step it to 2. After Destroy a press no
  // longer reaches it, though its value can still be read through the reference held here.
  client.Click(Point(20, 8));
  client.Click(up);
  client.Click(up);
  slider->Destroy();
  client.Click(up);
  EXPECT_EQ(stepper->GetValue(), 1);
  EXPECT_EQ(slider->GetCurrentValue(), 2);

  stepper->SetEnabled(false);
  client.Click(up);
  EXPECT_EQ(stepper->GetValue(), 1);
}

TEST_F(MobileInputs, AButtonsLabelGrowsOnlyWhileItStaysInsideTheButton) {
  // The measuring fields use fixedSize to keep exactly the size asked for, also on this fixture
  // where text grows.
  const QString text = "Information";
  const auto widthAt = [&](double size) {
    return New<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                        .text = Markup::Own(text),
                        .size = size,
                        .wordWrap = false,
                        .fixedSize = true})
        ->TextWidth();
  };
  const double desktop = widthAt(14), grown = widthAt(14 + cTextF::MOBILE_GROWTH);
  // Were both widths equal, the checks below could not tell a grown label from a plain one.
  ASSERT_LT(desktop, grown);
  const auto labelWidth = [&](double buttonWidth) {
    return panel->Add<cButton>({.box = {.width = buttonWidth, .height = 24}, .text = text, .fontSize = 14})
        ->GetLabel()
        ->TextWidth();
  };
  EXPECT_EQ(labelWidth(grown + 10), grown);
  // Halfway between the two widths the grown text would stick out, so the label keeps its size of
  // 14.
  EXPECT_EQ(labelWidth((desktop + grown) / 2), desktop);
  // A check box's label stands beside its box, however narrow the box is.
  EXPECT_EQ(panel->Add<cCheckbox>({.box = {.width = 16, .height = 16}, .text = text, .fontSize = 14})
                ->GetLabel()
                ->TextWidth(),
            grown);
}

TEST_F(Inputs, AFormIsReadByItsControlsNames) {
  // The argument is what an input left blank gives, as "email" does below. The typed tag comes
  // back as it was typed.
  cFormRegistration form("none");
  form.Registr(ui::Input(*panel, {0, 0, 100, 0}, "username"));
  form.Registr(ui::Input(*panel, {0, 30, 100, 0}, "email"));
  form.Registr(panel->Add<cCheckbox>({.box = {.y = 60}, .isChecked = true, .name = "agree"}));
  client.Click(Target::Input(0));
  client.Type("<b>knight");
  EXPECT_TRUE(form.GetComponentsData().SameAs({{"agree", true}, {"email", "none"}, {"username", "<b>knight"}}));
}

TEST_F(Inputs, ALineTooLongForItsWidthEndsInAnEllipsisAfterTheLongestBeginningThatFits) {
  const auto line = [](const QString& text) {
    return New<cTextF>({.type = cTextF::TEXT_TYPE_MINI, .text = Markup::Own(text), .wordWrap = false});
  };
  // A field needs its text's width and a gutter on both sides.
  const auto room = [](const Ref<cTextF>& field) { return field->TextWidth() + 2 * TextField::GUTTER; };

  const auto fitting = line("Воевода 7");
  const double width = room(fitting);
  fitting->ElideWithin(width);
  EXPECT_EQ(fitting->ShownText(), "Воевода 7");

  for (const QString& unit : {QString("7"), QString::fromUtf8("😀")}) {
    const auto field = line("Воевода " + unit.repeated(200));
    field->ElideWithin(width + 40);
    const QString shown = field->ShownText();
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    const QString kept = shown.chopped(1);
    EXPECT_TRUE(("Воевода " + unit.repeated(200)).startsWith(kept)) << shown.toStdString();
    // The emoji takes two UTF-16 units, and a cut between them would leave half a character.
    EXPECT_FALSE(kept.back().isHighSurrogate());
    EXPECT_LE(room(field), width + 40);
    // One unit more would not fit, so the beginning kept is the longest possible.
    EXPECT_GT(room(line(kept + unit + QChar(0x2026))), width + 40);
  }
}

// A name that the server makes longer than its column ends at the column's edge, shown from its beginning; what is seen
// of it takes the pointer, and what lies past the edge does not.
TEST_F(Inputs, ANameLongerThanItsRoomEndsAtItsEdgeWhereItStillTakesThePointer) {
  const auto cell = panel->Add<cControlBase>({.x = 100, .y = 100, .width = 150, .height = 30});
  const auto name = New<cTextF>(
      {.type = cTextF::TEXT_TYPE_MINI, .text = Markup::Own(QString("Долгоимённый ").repeated(10)), .wordWrap = false});
  name->On(Event::CLICK, Note("name"));
  ui::EndAtRoom(*name, 150);
  cell->AddChild(name);
  // Centring goes by the cut width of 150, which gives 0. The full width would push the start of
  // the name out to the left.
  ui::CenterX(*name, 150);
  EXPECT_EQ(name->X(), 0);
  EXPECT_EQ(name->Width(), 150);
  client.Click(Point(110, 108));
  // The cell covers 100 to 250, so this click falls on the part of the name that is cut off.
  client.Click(Point(300, 108));
  EXPECT_EQ(Notes(), "name");

  // Given room enough, it is whole again.
  ui::EndAtRoom(*name, 5000);
  EXPECT_FALSE(name->Clip());
  EXPECT_GT(name->Width(), 150);
  client.Click(Point(300, 108));
  EXPECT_EQ(Notes(), "name");
}

TEST_F(Inputs, AnElidedLineKeepsItsColoursAndItsEllipsisTakesTheColourWhereItIsCut) {
  const auto line = [](const QString& html) {
    return New<cTextF>({.type = cTextF::TEXT_TYPE_MINI, .text = Markup::Own(html), .wordWrap = false});
  };
  const auto colours = [](const QString& gold, const QString& red) {
    return "<FONT COLOR='#FFE794'>" + gold + "</FONT><FONT COLOR='#FF0000'>" + red + "</FONT>";
  };
  const double width = line("Добрыня 7777")->TextWidth() + 2 * TextField::GUTTER;
  // Cut within the gold name, and within the red part after it.
  for (const auto& [gold, red] : {std::pair{QString("Добрыня").repeated(20), QString("7")},
                                  std::pair{QString("Добрыня "), QString("7").repeated(200)}}) {
    const auto field = line(colours(gold, red));
    field->ElideWithin(width);
    const QString shown = field->ShownText();
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    const QString kept = shown.chopped(1);
    ASSERT_TRUE((gold + red).startsWith(kept)) << shown.toStdString();
    // The ellipsis goes inside the colour where the cut falls; a cut exactly between the two names
    // puts it in the red part.
    const QString expected = kept.size() < gold.size() ? colours(kept + QChar(0x2026), "")
                                                       : colours(gold, kept.mid(gold.size()) + QChar(0x2026));
    // The expected markup passes through a field as well, so both sides are in the form that a
    // field writes.
    EXPECT_EQ(field->Html(), line(expected)->Html());
  }
}
