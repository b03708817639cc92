#include "brindlefen/pControls/Ui.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pControls/cMarkupView.h"
#include "brindlefen/pControls/cMobileMenu.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/display/Stage.h"

namespace ui {
namespace {

constexpr int MOST_LAID_LINES = 200;  // of a question laid out whole

Ref<cTextF> AddText(cControlBase& parent, cTextF::Type type, const Markup& html, Point at, double width) {
  const auto text = New<cTextF>({.type = type, .text = html, .width = width, .wordWrap = width > 0});
  return parent.AddChild(text, at.x, at.y);
}

template <class Button>
Ref<cButton> AddFixedButton(cControlBase& parent, Callback<Event&> onClick, Point at) {
  const Ref<cButton> button = parent.Add<Button>({.box = {.x = at.x, .y = at.y}, .OnClick = std::move(onClick)});
  button->SetButtonEnabled();
  return button;
}

// The tooltip that an object shows at present.
struct Hint : Object {
  void Hide() const {
    if (shown) shown->Destroy();
  }

  WeakRef<cTooltip> shown;
};

}  // namespace

Ref<cTextF> Title(cControlBase& parent, const Markup& html, Point at, double width) {
  return AddText(parent, cTextF::TEXT_TYPE_TITLE, html, at, width);
}

Ref<cTextF> Label(cControlBase& parent, const Markup& html, Point at, double width) {
  return AddText(parent, cTextF::TEXT_TYPE_SIMPLE, html, at, width);
}

Ref<cTextF> Mini(cControlBase& parent, const Markup& html, Point at, double width) {
  return AddText(parent, cTextF::TEXT_TYPE_MINI, html, at, width);
}

Ref<cTextF> Centered(cControlBase& parent, cTextF::Type type, const Markup& html, double y, double width) {
  return parent.Add<cTextF>({.type = type, .text = html, .y = y, .width = width, .align = Align::Center});
}

Ref<cTextF> CenteredInert(cControlBase& parent, cTextF::Type type, const Markup& html, double y, double width) {
  return parent.Add<cTextF>(
      {.type = type, .text = html, .y = y, .width = width, .align = Align::Center, .mouseEnabled = false});
}

Ref<cTextF> GlowingText(cControlBase& parent, cTextF::Options options) {
  options.mouseEnabled = false;
  const auto text = parent.Add<cTextF>(options);
  text->AddFilter(GlowFilter{.color = 0, .blurX = 4, .blurY = 4, .strength = 6});
  return text;
}

Ref<cTextF> CellText(const Markup& html, double width) {
  cTextF::Options options{
      .type = cTextF::TEXT_TYPE_MINI, .text = html, .width = width, .align = Align::Center, .wordWrap = width > 0};
  const auto text = New<cTextF>(options);
  // A wrapped text that the larger letters of a mobile device would break into more lines keeps its size of elsewhere.
  if (width > 0 && cUtils::GetMain().IsOnMobile()) {
    options.fixedSize = true;
    const auto kept = New<cTextF>(options);
    if (kept->LineCount() < text->LineCount()) return kept;
  }
  return text;
}

Ref<cTextF> Input(cControlBase& parent, const Rect& box, const QString& name, bool password) {
  return parent.Add<cTextF>({.type = cTextF::TEXT_TYPE_INPUT,
                             .x = box.x,
                             .y = box.y,
                             .width = box.width,
                             .height = box.height,
                             .multiline = false,
                             .password = password,
                             .name = name});
}

void Countdown(cTextF& label, double seconds, std::int64_t since, Function<Markup(double)> format, Callback<> onEnd) {
  const auto left = [seconds, since] { return SecondsLeft(seconds, since); };
  label.SetHtml(format(left()));
  const auto tick = label.Weak([&label, left, format, onEnd, hasEnded = false]() mutable {
    if (hasEnded) return;
    const double shown = left();
    hasEnded = shown == 0;
    label.SetHtml(format(shown));
    if (hasEnded) onEnd();
  });
  cTimer::addFunction({.func = tick, .delay = std::ceil(left()) + 2}).Detach();
}

double SecondsLeft(double seconds, std::int64_t since) {
  return std::max(std::max(seconds, 0.0) - Round(static_cast<double>(Clock::Elapsed() - since) / 1000), 0.0);
}

Ref<Bitmap> Image(cControlBase& parent, const QString& path, Point at) {
  return parent.AddChild(New<Bitmap>(parent.GetMain().GetStore()->GetFromCache(cMain::GetImage(path)), true), at.x,
                         at.y);
}

Ref<Bitmap> LoadImage(cControlBase& parent, const QString& path, Point at, Callback<Bitmap&> onLoaded) {
  const auto bitmap = parent.AddChild(New<Bitmap>(Picture(), true), at.x, at.y);
  parent.GetMain().GetStore()->LoadImage(path, parent.Weak([bitmap, onLoaded](const Picture& picture) {
    bitmap->SetPicture(picture);
    onLoaded(*bitmap);
  }));
  return bitmap;
}

Ref<cButton> TextButton(cControlBase& parent, const QString& text, int width, Callback<Event&> onClick, Point at) {
  return parent.Add<cButton>({.box = {.x = at.x, .y = at.y, .width = width, .height = BUTTON_HEIGHT},
                              .text = text,
                              .textColor = cTextF::GOLD,
                              .align = true,
                              .skin = QString("gui/buttons/empty/%1/").arg(width),
                              .OnClick = std::move(onClick)});
}

Ref<cButton> SkinButton(cControlBase& parent, const QString& skin, Callback<Event&> onClick, Point at,
                        const Markup& tooltip) {
  // The skin's pictures give the size.
  return parent.Add<cButton>({.box = {.x = at.x, .y = at.y, .width = 1, .height = 1},
                              .skin = skin,
                              .tooltip = tooltip,
                              .OnClick = std::move(onClick)});
}

Ref<cButton> OkButton(cControlBase& parent, Callback<Event&> onClick, Point at) {
  return AddFixedButton<cButtonOk>(parent, std::move(onClick), at);
}

Ref<cButton> CancelButton(cControlBase& parent, Callback<Event&> onClick, Point at) {
  return AddFixedButton<cButtonCancel>(parent, std::move(onClick), at);
}

Ref<cButton> MaxButton(cControlBase& parent, Callback<Event&> onClick, Point at) {
  return SkinButton(parent, "gui/buttons/max/*.gif", std::move(onClick), at);
}

Ref<cButton> CloseCross(cControlBase& parent, Callback<Event&> onClick, Point at, const Markup& tooltip) {
  return SkinButton(parent, "gui/buttons/close/16/", std::move(onClick), at, tooltip);
}

Ref<cButton> OkCancelRow(cControlBase& parent, Point topCenter, Callback<Event&> onOk, Callback<Event&> onCancel) {
  CancelButton(parent, std::move(onCancel), topCenter + Point(5, 0));
  return OkButton(parent, std::move(onOk), topCenter - Point(59, 0));
}

void MinimizeButton(cControlBase& window, const DisplayObject& closeButton, const Markup& title, const QString& name,
                    ClassKey owner) {
  if (window.GetMain().IsOnMobile()) return;
  const auto minimize = window.Weak([&window, title, name] {
    const Value stored = cGameOptions::GetOption("minimize", name);
    window.Minimize(&window, {.text = title, .x = stored["x"].Number(), .y = stored["y"].Number(), .parentName = name});
  });
  const Rect close = closeButton.BoundsIn(window);
  SkinButton(window, "gui/checkbox/chat/order/on.png", minimize, {close.x - 29, Round(close.Center().y - 12)},
             _(owner, "Свернуть"));
}

Ref<cWindow> Framed(const Ref<cControlBase>& contents, Point margin, BoxOptions box,
                    const std::optional<Markup>& caption) {
  box.width = contents->Width() + margin.x;
  box.height = contents->Height() + margin.y;
  return New<cWindow>(contents->GetMain(),
                      {.caption = caption, .contents = contents, .flags = cWindow::FLAG_NEED_CENTER, .box = box});
}

Ref<cDialog> Message(cMain& main, const Markup& html, double height, Callback<> onOk) {
  return cDialog::ShowDialog(
      main,
      {.text = html, .height = height, .buttons = cDialog::BUTTON_OK, .isModalFull = true, .OnOk = std::move(onOk)});
}

Ref<cDialog> Confirm(cMain& main, const Markup& html, Callback<> onOk, double height) {
  return cDialog::ShowDialog(main, {.text = html, .height = height, .isModal = true, .OnOk = std::move(onOk)});
}

Ref<cDialog> Notice(cMain& main, const Markup& html, Point size) {
  return cDialog::ShowDialog(
      main, {.text = html, .width = size.x, .height = size.y, .buttons = cDialog::BUTTON_OK, .isModal = true});
}

Ref<cDialog> Ask(cMain& main, const Markup& html, Callback<> onOk, Point size) {
  return cDialog::ShowDialog(
      main, {.text = html, .width = size.x, .height = size.y, .isModalFull = true, .OnOk = std::move(onOk)});
}

void ShowInfoWindow(cMain& main, const Ref<cControlBase>& panel, bool staysOnScreen) {
  const auto window = New<cWindow>(main, {.contents = panel,
                                          .flags = cWindow::FLAG_NEED_CENTER,
                                          .box = {.width = panel->Width() + 30,
                                                  .height = panel->Height() + 40,
                                                  .shadow = true,
                                                  .isDraggable = true,
                                                  .OnEscClose = [] {}}});
  ShowBesidePointer(main, window);
  if (staysOnScreen) window->MoveTo(std::max(0.0, window->X()), std::max(0.0, window->Y()));
}

void Tooltip(cMain& main, DisplayObject& object, const cTooltip::Options& options, Point offset) {
  Tooltip(main, object, Unowned([text = options.text] { return text; }), options, offset);
}

void Tooltip(cMain& main, DisplayObject& object, Function<Markup()> text, const cTooltip::Options& options,
             Point offset) {
  const auto hint = New<Hint>();
  object.On(Event::ENTER, main.Weak([&main, hint, text, looks = options, offset](Event& event) mutable {
    hint->Hide();
    looks.text = text();
    if (looks.text.isEmpty()) return;
    const auto tooltip = New<cTooltip>(main, looks);
    tooltip->Show(event.stage + offset);
    hint->shown = tooltip;
  }));
  for (const EventType end : {Event::LEAVE, Event::REMOVED_FROM_STAGE})
    object.On(end, Unowned([hint] { hint->Hide(); }));
}

namespace {

// Where each line of the pieces begins, filling each as far as the room goes.
std::vector<std::size_t> LineStarts(const std::vector<LinePiece>& pieces, double room, double gap) {
  std::vector<std::size_t> starts;
  double x = 0;
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    const double width = pieces[index].object->Width();
    if (starts.empty() || (x > 0 && x + width > room)) {
      starts.push_back(index);
      x = 0;
    }
    x += width + gap;
  }
  return starts;
}

bool FitsIn(const std::vector<LinePiece>& pieces, double room, double gap, int lines) {
  const std::vector<std::size_t> starts = LineStarts(pieces, room, gap);
  if (static_cast<int>(starts.size()) > lines) return false;
  for (std::size_t line = 0; line < starts.size(); ++line) {
    const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : pieces.size();
    double width = -gap;
    for (std::size_t index = starts[line]; index < end; ++index) width += pieces[index].object->Width() + gap;
    if (width > room) return false;
  }
  return true;
}

// Narrows the pieces that can be, the widest first and all down to one width, until together in one line they take no
// more than `length`. The narrow ones keep their width and the rest share what is left; one that cannot narrow as far
// as asked keeps what it can, and the others share again without it.
void NarrowTo(const std::vector<LinePiece>& pieces, double length, double gap) {
  const auto widthOf = [](const LinePiece* piece) { return piece->object->Width(); };
  double fixed = pieces.empty() ? 0 : -gap;
  std::vector<const LinePiece*> narrowable;
  for (const LinePiece& piece : pieces) {
    fixed += gap;
    if (piece.narrow) {
      narrowable.push_back(&piece);
    } else {
      fixed += piece.object->Width();
    }
  }
  while (!narrowable.empty()) {
    std::ranges::sort(narrowable, {}, widthOf);
    double share = length - fixed;
    std::size_t first = 0;
    for (; first < narrowable.size(); ++first) {
      if (widthOf(narrowable[first]) * static_cast<double>(narrowable.size() - first) > share) break;
      share -= widthOf(narrowable[first]);
    }
    if (first == narrowable.size()) return;
    const double each = std::max(std::floor(share / static_cast<double>(narrowable.size() - first)), 0.0);
    for (std::size_t index = first; index < narrowable.size(); ++index) narrowable[index]->narrow(each);
    const auto stops = [&](const LinePiece* piece) { return widthOf(piece) > each; };
    if (std::ranges::none_of(narrowable, stops)) return;
    std::erase_if(narrowable, [&](const LinePiece* piece) {
      if (!stops(piece)) return false;
      fixed += widthOf(piece);
      return true;
    });
  }
}

}  // namespace

void FitLine(cControlBase& line, const std::vector<LinePiece>& pieces, double room, double gap, int lines) {
  int used = 1;
  while (used < lines && !FitsIn(pieces, room, gap, used)) ++used;
  // Lines broken between pieces hold less than their room each, so the narrowing asks for a little less each time.
  for (double length = room * used, step = room / 8; !FitsIn(pieces, room, gap, used) && length > 0; length -= step) {
    NarrowTo(pieces, length, gap);
  }

  const std::vector<std::size_t> starts = LineStarts(pieces, room, gap);
  std::vector<double> heights;
  for (std::size_t index = 0; index < starts.size(); ++index) {
    const std::size_t end = index + 1 < starts.size() ? starts[index + 1] : pieces.size();
    double height = 0;
    for (std::size_t piece = starts[index]; piece < end; ++piece) {
      height = std::max(height, pieces[piece].object->Height());
    }
    heights.push_back(height);
  }
  double top = std::floor((line.Height() - std::accumulate(heights.begin(), heights.end(), 0.0)) / 2);
  for (std::size_t index = 0; index < starts.size(); ++index) {
    const std::size_t end = index + 1 < starts.size() ? starts[index + 1] : pieces.size();
    double x = 0;
    for (std::size_t piece = starts[index]; piece < end; ++piece) {
      line.AddChild(pieces[piece].object, x, 0);
      CenterY(*pieces[piece].object, heights[index], top);
      x = pieces[piece].object->Right() + gap;
    }
    top += heights[index];
  }
}

Callback<double> ShortensName(cControlBase& piece, cTextF& text, const QString& name,
                              Function<Markup(const Markup&)> write) {
  // Once the name is down to its ellipsis, a narrower width changes nothing more.
  const auto isShortest = std::make_shared<bool>(false);
  return piece.Weak([piece = &piece, text = &text, name, write, isShortest](double width) {
    const auto shorten = [&](qsizetype count) {
      if (count > 0 && name[count - 1].isHighSurrogate()) --count;
      text->SetHtml(write(Markup::Escaped(name.left(count) + QChar(0x2026))));
    };
    if (*isShortest || piece->Width() <= width) return;
    // A line of many pieces asks each for less than its shortest: one measure tells so.
    shorten(0);
    *isShortest = piece->Width() > width;
    if (*isShortest) return;
    qsizetype fits = 0;
    for (qsizetype low = 1, high = name.size() - 1; low <= high;) {
      const qsizetype middle = (low + high) / 2;
      shorten(middle);
      if (piece->Width() > width) {
        high = middle - 1;
      } else {
        fits = middle;
        low = middle + 1;
      }
    }
    shorten(fits);
  });
}

void EndAtRoom(DisplayObject& line, double room) {
  line.SetClip({});
  const Rect bounds = line.LocalBounds();
  if (bounds.Right() > room) line.SetClip(Rect(0, 0, std::max(room, 0.0), bounds.Bottom()));
}

void HandCursor(cMain& main, DisplayObject& object) {
  const Callback<Event&> follow = main.Weak([&main, isOver = false](Event& event) mutable {
    const bool wasOver = std::exchange(isOver, event.type == Event::ENTER);
    if (main.GetCursor() && (isOver || wasOver))
      main.GetCursor()->SetType(isOver ? cCursor::TYPE_POINTER : cCursor::TYPE_DEFAULT);
  });
  for (const EventType type : {Event::ENTER, Event::LEAVE, Event::REMOVED_FROM_STAGE}) object.On(type, follow);
}

void StopPresses(DisplayObject& object) {
  for (const EventType type : {Event::PRESS, Event::RELEASE}) object.On(type, [](Event& event) { event.Stop(); });
}

void BindSideKey(cMain& main, int key, Callback<> action) {
  if (main.GetMobileMenu()) main.GetMobileMenu()->SetOnClickFunc(key, std::move(action));
}

Ref<cScrollbar> Scroll(cControlBase& parent, const Ref<DisplayObject>& object, double height) {
  if (const auto text = object.As<TextField>()) {
    text->SetAutoSize(AutoSize::None);
    text->SetFieldHeight(height);
  } else {
    double width = object->Clip() ? object->Width() : object->LocalBounds().Right();
    // A column whose rows are made as they come into sight knows the width of those made alone: without a width of
    // its own it takes the room that its parent gives it, so that its later rows and its bar stand where the whole
    // list would have put them.
    if (const auto column = object.As<cLazyView>(); column && !column->Clip() && !column->HasWidth())
      width = std::max(width, parent.Width() - object->X());
    object->SetClip(Rect(0, 0, width, height));
  }
  if (!object->Parent()) parent.AddChild(object);
  return parent.Add<cScrollbar>({.target = object});
}

void ScrollIfHigher(cControlBase& parent, const Ref<DisplayObject>& object, double height) {
  if (object->Height() > height) {
    Scroll(parent, object, height);
  } else if (!object->Parent()) {
    parent.AddChild(object);
  }
}

namespace {

constexpr double LIST_SLACK = 0.5;
constexpr double ARROW = 16, ARROW_GAP = 2;

// The room that the nearest holder with a clip leaves the list from where it stands in the parent, along the way it
// runs, or else that reaches the screen's edge.
double RoomFrom(const cControlBase& parent, Point at, bool across) {
  double start = across ? at.x : at.y;
  for (const Container* holder = &parent; holder; holder = holder->Parent().Get()) {
    if (const std::optional<Rect>& clip = holder->Clip()) return (across ? clip->Right() : clip->Bottom()) - start;
    start += across ? holder->X() : holder->Y();
  }
  return (across ? cMain::WINDOW_WIDTH : cMain::WINDOW_HEIGHT) - start;
}

// The entries of a list that a screen lays out itself, rows of a list that comes into sight as every list's rows do,
// each entry made once and kept: so a list of a hundred thousand opens as fast as one of ten. An entry that its screen
// takes away, as a page that is hidden, is gone: it is not made again, and the holder no longer counts it once the
// list has shown where it stood.
class EntryList : public cControlBase {
 public:
  EntryList(cMain& main, int count, const ListRoom& room, Function<Ref<DisplayObject>(int)> make)
      : cControlBase(main), room_(room), make_(std::move(make)), made_(std::max(count, 0)), wasMade_(made_.size()) {
    room_.pitch = std::max(room_.pitch, 1.0);
    room_.perRow = std::max(room_.perRow, 1);
  }

  // Tells the holder of the entries that are left, each where it stands, and keeps it told.
  void TellHolder(cControlBase& holder, double step) {
    holder_ = Ref<cControlBase>(&holder);
    step_ = step;
    TellHolder();
  }

  int Count() const { return static_cast<int>(made_.size()); }
  int Rows() const { return (Count() + room_.perRow - 1) / room_.perRow; }
  // Where the entry stands, made or not: made, as it is; else in its place at the size of the first.
  Rect Area(int entry) const {
    if (entry < 0 || entry >= Count()) return {};
    if (const Ref<DisplayObject> made = made_[entry].Lock()) {
      return made->Parent().Get() == this ? made->BoundsIn(*this) : Rect();
    }
    const Point place = Place(entry);
    return {place.x, place.y, first_.width, first_.height};
  }
  // How far along the list the first entry reaches.
  double EntryLength() const { return room_.across ? first_.Right() : first_.Bottom(); }
  // The length of all the rows along the list, the last as long as the first entry.
  double Length() const { return Rows() == 0 ? 0 : (Rows() - 1) * room_.pitch + EntryLength(); }
  // The most of the list that a room of that length shows with each row in it whole.
  double WholeRowsWithin(double length) const {
    const double rows = std::floor((length - EntryLength()) / room_.pitch);
    return rows < 0 ? length : rows * room_.pitch + EntryLength();
  }

  // The first entry, which gives the size of those not yet made, and the list of the rows, each as long as the first
  // entry reaches, that makes the others as they come into sight.
  void MakeFirst() {
    if (Count() == 0) return;
    Make(0);
    if (IsDestroyed()) return;
    if (const Ref<DisplayObject> made = made_[0].Lock()) first_ = made->BoundsIn(*this);
    // The list is as long as all that it will hold, so that what moves it reaches the last.
    const auto extent = Add<cControlBase>({});
    extent->IgnoreMouse();
    const double side =
        std::max(room_.perRow > 1 ? (room_.perRow - 1) * room_.step + (room_.across ? first_.Bottom() : first_.Right())
                                  : (room_.across ? first_.Bottom() : first_.Right()),
                 1.0);
    room_.across ? extent->ClipTo(std::max(Length(), 1.0), side) : extent->ClipTo(side, std::max(Length(), 1.0));
    rows_ = std::make_unique<LazyList>(
        *this, LazyList::Options{.count = Count(),
                                 .perRow = room_.perRow,
                                 .makeRow = Weak([this](int row) { MakeRow(row); }),
                                 .pitch = room_.pitch,
                                 .gap = std::max(room_.pitch - EntryLength(), 0.0),
                                 .across = room_.across,
                                 .shown = Weak([this](int first, int last) { ForgetGone(first, last); })});
  }

  // Makes what is in sight once the list stands in its clip.
  void MakeInSight() {
    if (rows_) rows_->Update();
  }

 private:
  void MakeRow(int row) {
    for (int entry = row * room_.perRow; entry < std::min((row + 1) * room_.perRow, Count()); ++entry) {
      if (!wasMade_[entry]) Make(entry);
      if (IsDestroyed()) return;
    }
  }

  // The entries of the rows in sight that were made and are no more.
  void ForgetGone(int first, int last) {
    for (int entry = first * room_.perRow; entry < std::min(last * room_.perRow, Count()); ++entry) {
      if (!made_[entry] && wasMade_[entry]) Forget(entry);
    }
  }

  void Forget(int entry) {
    const auto place = std::ranges::lower_bound(gone_, entry);
    if (place != gone_.end() && *place == entry) return;
    gone_.insert(place, entry);
    TellHolder();
  }

  void TellHolder() {
    const Ref<cControlBase> holder = holder_.Lock();
    if (!holder) return;
    // The nth entry that is left stands past as many that are gone as come before it.
    holder->SetHeld({.handed = Count() - static_cast<int>(gone_.size()),
                     .content = Ref<DisplayObject>(this),
                     .entry = Weak([this](int left) {
                       int entry = left;
                       for (const int gone : gone_) entry += gone <= entry ? 1 : 0;
                       return Area(entry);
                     }),
                     .step = step_});
  }

  Point Place(int entry) const {
    const double along = (entry / room_.perRow) * room_.pitch, side = (entry % room_.perRow) * room_.step;
    return room_.across ? Point{along, side} : Point{side, along};
  }

  // What the maker gives stands at its place, moved by as much as the maker put it off its origin.
  void Make(int entry) {
    const Ref<DisplayObject> object = make_(entry);
    if (!object || IsDestroyed()) return;
    made_[entry] = object;
    wasMade_[entry] = true;
    const Point place = Place(entry);
    AddChild(object, place.x + object->X(), place.y + object->Y());
  }

  ListRoom room_;
  Function<Ref<DisplayObject>(int)> make_;
  std::vector<WeakRef<DisplayObject>> made_;
  std::vector<bool> wasMade_;  // entries made, some of which may be gone
  std::vector<int> gone_;      // in order
  Rect first_;
  std::unique_ptr<LazyList> rows_;
  WeakRef<cControlBase> holder_;
  double step_ = 0;
};

// The width of the view between the arrows and how far a press moves the content along it.
struct AcrossView {
  double view, by;
};
AcrossView ViewAcross(double width, const Entries& entries) {
  const double view = std::max(width - 2 * (ARROW + ARROW_GAP), ARROW);
  if (entries.pitch <= 0 || entries.entry <= 0) return {view, view};
  // As many whole entries as the room holds, at least one; a press moves the content by those that follow the first,
  // so that every stop starts at an entry.
  const double more = std::max(std::floor((view - entries.entry) / entries.pitch + 1e-9), 0.0);
  return {std::max(more * entries.pitch + entries.entry, ARROW), std::max(more, 1.0) * entries.pitch};
}

}  // namespace

Ref<cControlBase> EveryEntry(cControlBase& parent, int count, Point at, const ListRoom& room,
                             Function<Ref<DisplayObject>(int)> make) {
  const auto holder = parent.Add<cControlBase>({.x = at.x, .y = at.y});
  const auto list = holder->AddChild(New<EntryList>(parent.GetMain(), count, room, std::move(make)));
  list->MakeFirst();
  const double length = std::floor(room.length ? *room.length : RoomFrom(parent, at, room.across));
  const bool isStepped = list->Length() > length + LIST_SLACK && room.across;
  const Entries entries{.pitch = room.pitch, .entry = list->EntryLength()};
  list->TellHolder(*holder, isStepped ? ViewAcross(length, entries).by : 0);
  // The clip goes on before the rest are made, so that only those in sight are.
  if (isStepped) {
    ScrollAcross(*holder, list, length, entries);
  } else if (list->Length() > length + LIST_SLACK) {
    // The view shows whole rows.
    Scroll(*holder, list, std::max(list->WholeRowsWithin(length), cScrollbar::ShortestHeight()));
  }
  if (!list->IsDestroyed()) list->MakeInSight();
  return holder;
}

Ref<cControlBase> EveryEntry(cControlBase& parent, const Value& elements, Point at, const ListRoom& room,
                             Function<Ref<DisplayObject>(const Value&, int)> make) {
  const auto items = std::make_shared<const std::vector<Value>>(elements.Items());
  return EveryEntry(parent, static_cast<int>(items->size()), at, room,
                    Unowned([items, make](int index) { return make(items->at(index), index); }));
}

Ref<cControlBase> ScrollAcross(cControlBase& parent, const Ref<DisplayObject>& content, double width,
                               const Entries& entries) {
  const Rect bounds = content->LocalBounds();
  const auto strip = parent.Add<cControlBase>({.x = content->X(), .y = content->Y()});
  const AcrossView across = ViewAcross(width, entries);
  const double view = across.view, by = across.by;
  // The content moves along within a window of that width between the arrows, as a grid cell's content moves within
  // its cell.
  const auto window = strip->Add<cControlBase>({.x = ARROW + ARROW_GAP});
  window->ClipTo(view, bounds.Bottom());
  window->AddChild(content, 0, 0);
  const double farthest = std::max(bounds.Right() - view, 0.0);
  const auto left = SkinButton(*strip, "gui/buttons/left/16/", {});
  const auto right = SkinButton(*strip, "gui/buttons/right/16/", {}, {ARROW + ARROW_GAP + view + ARROW_GAP, 0});
  // An arrow is switched off where it can move the content no further: the left one at the start, the right one at
  // the end.
  const auto showEnds = [content, farthest, left = WeakRef<cButton>(left), right = WeakRef<cButton>(right)] {
    if (left) left->SetEnabled(content->X() < 0);
    if (right) right->SetEnabled(content->X() > -farthest);
  };
  const auto step = [content, farthest, showEnds](double distance) {
    const double x = Clamp(std::round(content->X() - distance), -farthest, 0.0);
    if (x == content->X()) return;
    content->SetX(x);
    showEnds();
    content->Dispatch(Event::SCROLL);
  };
  left->SetOnClickFunc(Unowned([step, by] { step(-by); }));
  right->SetOnClickFunc(Unowned([step, by] { step(by); }));
  for (const Ref<cButton>& arrow : {left, right}) {
    CenterY(*arrow, bounds.Bottom());
    arrow->SetMoves(content);
  }
  showEnds();
  return strip;
}

namespace {

Value FirstOf(const Value& elements, int most) {
  if (elements.Size() <= most) return elements;
  Value first = Value::List();
  for (const Value& element : elements) {
    if (first.Size() == most) break;
    first.Push(element);
  }
  return first;
}

}  // namespace

Value ShownWhole(const Value& elements, const Whole& whole) {
  const double pitch = std::max(whole.pitch, 1.0);
  const double screen = whole.across ? cMain::WINDOW_WIDTH : cMain::WINDOW_HEIGHT;
  const double rows = whole.room ? std::floor(std::max(*whole.room, 0.0) / pitch) : std::ceil(screen / pitch);
  return FirstOf(elements, static_cast<int>(std::min(rows * std::max(whole.perRow, 1), 1e9)));
}

double QuestionText(cControlBase& parent, const MadeLines& lines, double width, double room) {
  if (lines.Count() <= MOST_LAID_LINES) {
    const auto whole = Centered(parent, cTextF::TEXT_TYPE_SIMPLE, lines.Joined("<br>"), 0, width);
    if (whole->Height() <= room) return whole->Bottom();
    whole->Destroy();
  }
  const auto like = New<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE, .align = Align::Center});
  const auto view = parent.Add<cMarkupView>({.width = width, .height = room, .format = like->DefaultFormat()});
  lines.AppendTo(*view);
  parent.Add<cScrollbar>({.target = view});
  return room;
}

Ref<cControlBase> PriceRow(cControlBase& parent, const Value& price, Point at, bool showZero) {
  const auto row = New<cControlBase>(parent.GetMain());
  double x = 0;
  for (const Value& part : price) {
    const auto cell =
        row->Add<cCommonItem>({.p = {{"c", part["c"].Number()}},
                               .box = {.width = 30, .height = 18},
                               .showCount = showZero,
                               .image = ServerFile("gui/resource/", part["id"].Or(part["tid"]).Text(), ".gif"),
                               .fromCache = true});
    cell->SetX(Round(x - cell->LocalBounds().x));
    x += cell->Width() + 5;
  }
  return parent.AddChild(row, at.x, at.y);
}

void CenterX(DisplayObject& object, double width, double left) {
  object.SetX(Round(left + (width - object.Width()) / 2));
}

void CenterY(DisplayObject& object, double height, double top) {
  object.SetY(Round(top + (height - object.Height()) / 2));
}

void Center(DisplayObject& object, const Rect& area) {
  CenterX(object, area.width, area.x);
  CenterY(object, area.height, area.y);
}

void PlaceBelow(DisplayObject& object, const DisplayObject& above, double gap) {
  object.SetY(Round(above.Bottom() + gap));
}

void PlaceRightOf(DisplayObject& object, const DisplayObject& left, double gap) {
  object.SetX(Round(left.Right() + gap));
  CenterY(object, left.Height(), left.Y());
}

void ShowCentered(cMain& main, const Ref<DisplayObject>& window) {
  Center(*window, {0, 0, cMain::WINDOW_WIDTH, cMain::WINDOW_HEIGHT});
  main.GetDialogSprite()->AddChild(window);
}

void ShowOverClient(cMain& main, const Ref<DisplayObject>& window) {
  Center(*window, {0, 0, cMain::WINDOW_WIDTH + main.CHAT_WIDTH, cMain::WINDOW_HEIGHT});
  main.GetDialogSprite()->AddChild(window);
}

}  // namespace ui
