#pragma once

#include "brindlefen/cMain.h"
#include "brindlefen/pControls/LazyList.h"
#include "brindlefen/pControls/MadeLines.h"
#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pControls/cDialog.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cTextF.h"
#include "brindlefen/pControls/cTooltip.h"
#include "brindlefen/pControls/cWindow.h"
#include "brindlefen/pLocalization/Translate.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Filter.h"

class cScrollbar;

// What screens do again and again, each in one line. Whatever takes a parent adds what it makes to that parent.
namespace ui {

// Texts of one line, as wide as their words. With a width they wrap.
Ref<cTextF> Title(cControlBase& parent, const Markup& html, Point at = {}, double width = 0);
Ref<cTextF> Label(cControlBase& parent, const Markup& html, Point at = {}, double width = 0);
Ref<cTextF> Mini(cControlBase& parent, const Markup& html, Point at = {}, double width = 0);
// Wrapped text, centred in that width; and the same for a text that the pointer passes through to what lies under it.
Ref<cTextF> Centered(cControlBase& parent, cTextF::Type type, const Markup& html, double y, double width);
Ref<cTextF> CenteredInert(cControlBase& parent, cTextF::Type type, const Markup& html, double y, double width);
// A number or a word with a black glow, to lie over a picture; the pointer passes through it.
Ref<cTextF> GlowingText(cControlBase& parent, cTextF::Options options);
// A centred small text that has no parent yet, for a cell of a grid.
Ref<cTextF> CellText(const Markup& html, double width = 0);
// A line that the pointer presses, as a name that opens a hero's menu, ends at the edge of its room, that wide from its
// left edge: one that the server makes longer is clipped there, as a room of its own, so that what is seen of it is
// what takes the pointer, and a holder that centres it shows its beginning. Call it again when the line or its room
// changes.
void EndAtRoom(DisplayObject& line, double room);
// A piece of a line that FitLine lays out. `narrow`, where a piece has one, makes it at most that wide as far as it
// can, as a name shortened to an ellipsis is.
struct LinePiece {
  Ref<DisplayObject> object;
  Callback<double> narrow;
};
// Lays the pieces out in the line from its left edge, `gap` apart, in as few lines as hold them, up to `lines`, the
// lines together centred on its height. Where even those would pass `room`, the pieces that can be narrowed are, the
// widest first and all down to one width, so that every piece stands within the room: none is lost past its edge.
void FitLine(cControlBase& line, const std::vector<LinePiece>& pieces, double room, double gap = 0, int lines = 1);
// What narrows a piece that shows a name in its text, as a fighter's cell does: the name gives up its end to an
// ellipsis until the piece is no wider than asked, or only the ellipsis is left. `write` makes the text's markup from
// the name, whole or shortened and escaped, so that what stands round the name, as a level or a colour, stays.
Callback<double> ShortensName(cControlBase& piece, cTextF& text, const QString& name,
                              Function<Markup(const Markup&)> write);
// A one-line input field.
Ref<cTextF> Input(cControlBase& parent, const Rect& box, const QString& name = {}, bool password = false);
// Counts the seconds down, then calls back. `format` turns what is left into the text. The seconds are counted from
// `since` (Clock::Elapsed when the reply that gave them came), so that a label made later, as a row of a list that
// comes into sight, shows what it would show had it been made with the reply.
void Countdown(cTextF& label, double seconds, std::int64_t since, Function<Markup(double)> format,
               Callback<> onEnd = {});
// What is left now of so many seconds counted from `since`, in whole seconds, as a countdown shows it.
double SecondsLeft(double seconds, std::int64_t since);

// An interface picture by its gui path, and a picture that is loaded into the store when it is not there yet.
Ref<Bitmap> Image(cControlBase& parent, const QString& path, Point at = {});
Ref<Bitmap> LoadImage(cControlBase& parent, const QString& path, Point at = {}, Callback<Bitmap&> onLoaded = {});

// What a picture of a thing that cannot be had is drawn through: each channel becomes 0.3086 × red + 0.6094 × green
// + 0.082 × blue.
inline constexpr ColorMatrixFilter GREYSCALE{{0.3086, 0.6094, 0.082, 0, 0,  //
                                              0.3086, 0.6094, 0.082, 0, 0,  //
                                              0.3086, 0.6094, 0.082, 0, 0,  //
                                              0,      0,      0,     1, 0}};

// The height of the buttons below, and the width of OK and Cancel.
constexpr double BUTTON_HEIGHT = 24, OK_BUTTON_WIDTH = 54;
// The usual gold-labelled button, 24 high and 24, 54, 80, 120 or 270 wide.
Ref<cButton> TextButton(cControlBase& parent, const QString& text, int width, Callback<Event&> onClick, Point at = {});
// A button of its skin's size; see cButton::SetSkin.
Ref<cButton> SkinButton(cControlBase& parent, const QString& skin, Callback<Event&> onClick, Point at = {},
                        const Markup& tooltip = {});
// These come enabled.
Ref<cButton> OkButton(cControlBase& parent, Callback<Event&> onClick, Point at = {});
Ref<cButton> CancelButton(cControlBase& parent, Callback<Event&> onClick, Point at = {});
Ref<cButton> MaxButton(cControlBase& parent, Callback<Event&> onClick, Point at = {});
Ref<cButton> CloseCross(cControlBase& parent, Callback<Event&> onClick, Point at = {}, const Markup& tooltip = {});
// OK and Cancel side by side around that middle; gives the OK button.
Ref<cButton> OkCancelRow(cControlBase& parent, Point topCenter, Callback<Event&> onOk, Callback<Event&> onCancel);
// Left of the close button; it minimises the window to a bar whose place is kept under that name. Not on mobile
// devices. Its tooltip is translated for the owner.
void MinimizeButton(cControlBase& window, const DisplayObject& closeButton, const Markup& title, const QString& name,
                    ClassKey owner = nullptr);

// A window round the contents, larger by the margin.
Ref<cWindow> Framed(const Ref<cControlBase>& contents, Point margin, BoxOptions box = {},
                    const std::optional<Markup>& caption = {});

// A message with OK alone, modal over everything; and one modal over the game window alone.
Ref<cDialog> Message(cMain& main, const Markup& html, double height = 0, Callback<> onOk = {});
Ref<cDialog> Notice(cMain& main, const Markup& html, Point size = {});
// A question with OK and Cancel, modal over the game window; and one modal over everything.
Ref<cDialog> Confirm(cMain& main, const Markup& html, Callback<> onOk, double height = 0);
Ref<cDialog> Ask(cMain& main, const Markup& html, Callback<> onOk, Point size = {});

// The draggable window round an info panel, beside the pointer; unless told otherwise its top left corner stays on the
// screen.
void ShowInfoWindow(cMain& main, const Ref<cControlBase>& panel, bool staysOnScreen = true);

// Shown while the pointer is over the object, and never after the object has gone. The second form asks for its text
// at each entry, and shows nothing for an empty one.
void Tooltip(cMain& main, DisplayObject& object, const cTooltip::Options& options, Point offset = {5, -5});
void Tooltip(cMain& main, DisplayObject& object, Function<Markup()> text, const cTooltip::Options& options = {},
             Point offset = {5, -5});
// The cursor is the hand while it is over the object.
void HandCursor(cMain& main, DisplayObject& object);
// Presses and releases go no further, so the window below neither drags nor closes.
void StopPresses(DisplayObject& object);

// Gives a button of the mobile side menu an action, or with none disables it. Does nothing on a desktop.
void BindSideKey(cMain& main, int key, Callback<> action);

// Clips the object to that height and puts a scroll bar beside it, in the same parent.
Ref<cScrollbar> Scroll(cControlBase& parent, const Ref<DisplayObject>& object, double height);
// The same where the object is higher than that, so that what stands under it stays in its place; else it only adds
// an object that has no parent yet. A list whose rows are made as they come into sight is best added so, clipped
// before it is shown, so that only the rows in view are made at first.
void ScrollIfHigher(cControlBase& parent, const Ref<DisplayObject>& object, double height);
// A list that a screen lays out itself in a frame of fixed size, which drops none of what it was handed: an entry for
// each element, `pitch` from one row of entries to the next along the list and, `perRow` to a row, `step` apart across
// it, each where the maker puts it from its place. Where the entries pass the room the list scrolls within it: down,
// clipped to the room's length beside a bar (Scroll); `across`, clipped to its width between two arrows at its ends
// that move it along a view at a time (ScrollAcross). Each entry is made once, as its row comes into sight as a lazy
// list's rows do, so that a list of a hundred thousand opens as fast as one of ten; the maker is kept while the list
// lasts. Without a length, the room is what the nearest holder with a clip shows below or beside where the list stands,
// or else what reaches the screen's edge. Gives what stands in the parent at `at`: the list with its bar or its arrows,
// which names the list as one that it holds (SetHeld).
struct ListRoom {
  double pitch = 1;
  int perRow = 1;
  double step = 0;
  std::optional<double> length;
  bool across = false;
};
Ref<cControlBase> EveryEntry(cControlBase& parent, const Value& elements, Point at, const ListRoom& room,
                             Function<Ref<DisplayObject>(const Value&, int)> make);
Ref<cControlBase> EveryEntry(cControlBase& parent, int count, Point at, const ListRoom& room,
                             Function<Ref<DisplayObject>(int)> make);
// Clips the content to that width and puts it between two arrows that move it along a view at a time, so that the
// arrows and the content take the width together: the arrows stand in the holder that it gives back, at the content's
// place in the parent. A content of entries `pitch` apart, each `entry` wide, is shown in a view of whole entries and
// moved along by whole entries, so that each entry that one view cuts, another shows whole.
struct Entries {
  double pitch = 0;
  double entry = 0;
};
Ref<cControlBase> ScrollAcross(cControlBase& parent, const Ref<DisplayObject>& content, double width,
                               const Entries& entries = {});
// The elements of a row that nothing can move, as many rows of that pitch as its room holds whole, or as reach the
// screen's edge: a row that follows the pointer, as the battlefield's icons under Ctrl do, which no bar or arrow could
// be reached to scroll, or a row of signs laid over a portrait. No list that can scroll cuts what it was handed
// (EveryEntry, which a check of each holder's entries holds to), and the last screens that still call this for one
// are to move to it.
struct Whole {
  double pitch = 1;
  std::optional<double> room;
  int perRow = 1;
  bool across = false;
};
Value ShownWhole(const Value& elements, const Whole& whole);
// A question's lines from the top of the parent, centred in that width: a few lines laid out whole where they fit
// the room, more in a view of the room beside a bar, which makes and lays out only the lines in sight, so that a
// question lists every entry however many the server sends. Gives the bottom of what it made.
double QuestionText(cControlBase& parent, const MadeLines& lines, double width, double room);
// A row of resource pictures with their counts, from a list of {id, c}; without `showZero` a count of 0 shows no
// number.
Ref<cControlBase> PriceRow(cControlBase& parent, const Value& price, Point at = {}, bool showZero = true);

// Placing, on whole pixels.
void CenterX(DisplayObject& object, double width, double left = 0);
void CenterY(DisplayObject& object, double height, double top = 0);
void Center(DisplayObject& object, const Rect& area);
void PlaceBelow(DisplayObject& object, const DisplayObject& above, double gap = 0);
// Also centres it on the other's height.
void PlaceRightOf(DisplayObject& object, const DisplayObject& left, double gap = 0);
// Put a window on the dialog layer: in the middle of the game window, or of the game window and the chat column
// together.
void ShowCentered(cMain& main, const Ref<DisplayObject>& window);
void ShowOverClient(cMain& main, const Ref<DisplayObject>& window);

}  // namespace ui
