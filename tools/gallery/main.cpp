// Draws every control of the kit into one picture: brindlefen-gallery docs/ui-kit.png

#include <QGuiApplication>
#include <cstdio>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pControls/cCheckBoxGroup.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cListMenu.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pControls/cScrollArea.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pControls/cSlider.h"
#include "brindlefen/pControls/cSwitcher.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pControls/cWindow.h"
#include "tools/scenario/TestClient.h"

namespace {

// A place on the sheet, under its heading.
cControlBase& Section(cControlBase& sheet, const QString& heading, Point at) {
  // The heading goes into the markup unescaped, so it has to be text from this program. The place
  // starts 18 below it: a section at {15, 100} has its heading at y 100 and its controls from y
  // 118, and the functions below draw from {0, 0} of their place.
  ui::Mini(sheet, Markup::Own("<font color='#9FD8FF'>" + heading + "</font>"), at);
  return *sheet.Add<cControlBase>({.x = at.x, .y = at.y + 18});
}

// The id is the number of rows before the new one is added, so the ids run from 0 in the order of
// the texts. The texts are escaped here, so a caller passes plain text and not markup.
ListItems Rows(const QStringList& texts) {
  ListItems rows;
  for (const QString& text : texts) rows.push_back({Markup::Escaped(text), {{"id", std::ssize(rows)}}});
  return rows;
}

void DrawTexts(cControlBase& place) {
  ui::Title(place, "Title");
  ui::Label(place, "Simple, <b>bold</b>, <u><a href='event:'>link</a></u>", {50, 3});
  ui::Mini(place, "Mini", {175, 5});
  ui::Input(place, {0, 28, 100, 0})->SetText("Input");
  ui::Input(place, {110, 28, 100, 0}, {}, true)->SetText("secret");
}

void DrawButtons(cControlBase& place) {
  double x = 0;
  for (const char* state : {"up", "over", "down", "disabled"}) {
    // The skin is set to each state's picture directly, as no mouse hovers over or presses a
    // button on the sheet. The state's name is both the caption and the file name, so it has to
    // match a picture. Steps of 85 leave 5 between buttons that are 80 wide.
    ui::TextButton(place, state, 80, {}, {x, 0})->SetSkin(QString("gui/buttons/empty/80/%1.png").arg(state));
    x += 85;
  }
  ui::OkButton(place, {}, {0, 28});
  ui::CancelButton(place, {}, {58, 28});
  place.Add<cButtonBuy>({.box = {.x = 116, .y = 28}})->SetButtonEnabled();
  ui::OkButton(place, {}, {174, 28})->SetButtonDisabled();
  ui::CancelButton(place, {}, {232, 28})->SetButtonDisabled();
  ui::CloseCross(place, {}, {300, 32});
}

void DrawChoices(cControlBase& place) {
  place.Add<cCheckbox>({.text = "Ticked", .isChecked = true});
  place.Add<cCheckbox>({.box = {.x = 90}, .text = "Unticked"});
  place.Add<cSwitcher>({.items = {{"RU", "ru"}, {"EN", "en"}}, .current = "en"})->SetX(210);
  place
      .Add<cCheckBoxGroup>(
          {.box = {.y = 26}, .groupName = "Group", .labels = {"One", "Two", "Three"}, .values = {0, 1, 2}})
      ->ShowGroup();
}

void DrawFrames(cControlBase& place) {
  for (int type = cBorder::TYPE_0; type <= cBorder::TYPE_13; ++type) {
    const double side = type == cBorder::TYPE_1 ? 96 : 56;
    // The width is read before the frame is added, so a frame's place depends on those already
    // there, and the loop has to add them one after another from left to right.
    const auto frame = place.Add<cControlBase>(
        {.x = type == 1 ? 0 : place.Width() + 10, .width = side, .height = side, .border = type});
    // The caption is the number behind the type, which lets a reader of the picture look the
    // border up in the code.
    ui::Center(*ui::Mini(*frame, Markup::Own(QString::number(type))), {0, 0, side, side});
  }
}

void DrawNumbers(cControlBase& place) {
  place.Add<cSlider>({.box = {.width = 200}, .currentValue = 50});
  // The value also sets the place: 0, 50 and 100 put the steppers at x 0, 80 and 160, so a further
  // value needs room between these.
  for (const int value : {0, 50, 100}) place.Add<cNumericStepper>({.box = {.x = value * 1.6, .y = 26}, .value = value});
}

void DrawPagers(cControlBase& place) {
  place.Add<cPager>({.box = {.width = 310}, .totalElements = 100})->Show(10);
  place.Add<cSimplePager>({.box = {.y = 28, .width = 310}})->Show();
}

void DrawLists(cControlBase& place) {
  const ListItems months = Rows({"January", "February", "March", "April", "May", "June", "July", "August"});
  place.Add<cScrollArea>({.box = {.width = 120}, .items = months, .def = 2});
  // The list's handler is called directly, since nothing on the sheet clicks it open.
  place.Add<cList>({.box = {.x = 130, .width = 100}, .items = months, .id = 1})->OnShowList();
  place.Add<cListMenu>({.title = "List menu", .items = {{"Look at it"}, {"Trade"}, {"Leave"}}})->SetX(255);
  // Eight copies of a text of 30 characters make 240, so that the label has lines to scroll
  // through.
  ui::Scroll(place, ui::Label(place, Markup::Own(QString("A text that scrolls by lines. ").repeated(8)), {370, 0}, 110),
             100);
}

void DrawGrid(cControlBase& place) {
  const auto grid = place.Add<cGrid>({.titles = {"Left", "Centre", "Right"},
                                      .cell = {.width = 100, .height = 24},
                                      .style = 0,
                                      .contentAlign = {Align::Left, Align::Center, Align::Right}});
  grid->ShowGrid();
  cGrid::Rows rows;
  // A row has one cell for each title, in the same order, as the titles and the alignments are
  // given by column. A fourth column would need an entry in both of those lists and a cell here.
  for (const Markup& name : {Markup("Wood"), Markup("Ore"), Markup("Gold")})
    rows.push_back({ui::CellText(name), ui::CellText("12"), ui::CellText("1`500")});
  grid->SetContent(rows);
}

void DrawItems(cControlBase& place) {
  cItemsControll::Items cells;
  for (const int position : {0, 1, 2, 3}) {
    // The position picks the picture as well: 0 to 3 give 101, 105, 109 and 113, and each of these
    // files has to exist among the item pictures.
    cells.push_back(New<cCommonItem>(place.GetMain(), {.p = {{"c", 1500}},
                                                       .box = {.width = 44, .height = 44},
                                                       .color = 0x000001,
                                                       .alpha = 0.4,
                                                       .position = position,
                                                       .image = QString("pics/items/%1.png").arg(101 + position * 4)}));
  }
  place.Add<cItemsControll>({.items = cells, .itemWidth = 44, .selectable = true});
  place.Add<cCommonItem>({.p = {{"c", 2'500'000}},
                          .box = {.x = 220, .width = 44, .height = 44},
                          .title = "Title",
                          .image = "pics/items/135.png"});
  ui::PriceRow(place, Value::List({{{"id", 31}, {"c", 2500}}, {{"id", 32}, {"c", 5}}}), {0, 55});
}

void DrawTabs(cControlBase& place) {
  // Three buttons of 88 take 264 of the panel's 300, so a fourth tab would need narrower buttons
  // or a wider panel.
  const auto tabs = place.Add<cTabPanel>({.box = {.width = 300, .height = 110}, .head_height = 30, .button_width = 88});
  for (const Markup& name : {Markup("First"), Markup("Second"), Markup("Third")})
    tabs->AddTab({.name = name, .content = ui::CellText(name)});
  // A tab is chosen only once all of them have been added.
  tabs->ShowTab(1);
}

void DrawWindows(cControlBase& place) {
  cMain& main = place.GetMain();
  // Builds a window around contents of a fixed size and returns it, so that the caller can go on
  // to change it, as the second one is minimised below. Only the height differs between the
  // windows, which stand in one column.
  const auto makeWindow = [&](double y) {
    const auto contents = New<cControlBase>(main);
    contents->ClipTo(260, 60);
    ui::Center(*ui::Label(*contents, "Contents"), {0, 0, 260, 40});
    return place.Add<cWindow>({.caption = "Window", .contents = contents, .box = {.y = y}});
  };
  makeWindow(0);
  const auto minimised = makeWindow(110);
  minimised->Minimize(minimised, {.text = "Minimised"});
  // The dialog is given to the main object and not to the place, so it needs the place's corner in
  // global coordinates. With the sheet at the origin that corner is at 370, 608, and the dialog
  // moves to 660, 608, to the right of the windows.
  const Point corner = place.LocalToGlobal();
  cDialog::ShowDialog(main, {.text = "A message dialog<br>asks a question.", .x = 0, .y = 0})
      ->MoveTo(corner + Point(290, 0));
}

void DrawTooltips(cControlBase& place) {
  for (const int type : {1, 2, 3}) {
    // The styles 1, 2 and 3 land at x 5, 85 and 165.
    place.AddChild(New<cTooltip>(place.GetMain(), {.text = Markup::Own(QString("Style %1").arg(type)), .type = type}),
                   type * 80 - 75, 4);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: brindlefen-gallery PICTURE.png\n", stderr);
    return 2;
  }
  // The platform is chosen while the application is constructed, so the variable has to be set
  // before that. "offscreen" lets the picture be drawn on a machine without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication application(argc, argv);
  // Declared after the application, the client is also destroyed before it, so Qt is there for as
  // long as the client lives.
  TestClient client({.start = "boot"});
  cMain& main = client.Main();
  // The sheet has a fixed size and an opaque ground, and the sections below are placed on it by
  // hand. Whoever adds a control or a section has to find free room within 1000 by 780 or enlarge
  // the sheet.
  const auto sheet = main.GetDialogSprite()->AddChild(
      New<cControlBase>(main, {.width = 1000, .height = 780, .backgroundColor = 0x20160E, .backgroundAlpha = 1}));

  DrawTexts(Section(*sheet, "cTextF", {15, 10}));
  DrawButtons(Section(*sheet, "cButton, cButtonOk, cButtonCancel, cButtonBuy", {260, 10}));
  DrawChoices(Section(*sheet, "cCheckbox, cSwitcher, cCheckBoxGroup", {640, 10}));
  DrawFrames(Section(*sheet, "cBorder, by type", {15, 100}));
  DrawNumbers(Section(*sheet, "cSlider, cNumericStepper", {15, 230}));
  DrawPagers(Section(*sheet, "cPager, cSimplePager", {280, 230}));
  DrawTooltips(Section(*sheet, "cTooltip", {750, 230}));
  DrawLists(Section(*sheet, "cScrollArea, cList, cListMenu, cScrollbar", {15, 320}));
  DrawGrid(Section(*sheet, "cGrid", {640, 320}));
  DrawItems(Section(*sheet, "cItemsControll, cCommonItem, ui::PriceRow", {15, 460}));
  DrawTabs(Section(*sheet, "cTabPanel", {15, 590}));
  DrawWindows(Section(*sheet, "cWindow, the minimise bar, cDialog", {370, 590}));
  // The wait has to stay between the drawing and the shot, which shows only what the client has
  // drawn by then.
  client.Wait(500);
  client.Shot(argv[1]);
  return 0;
}
