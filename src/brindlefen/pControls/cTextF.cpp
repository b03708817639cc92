#include "brindlefen/pControls/cTextF.h"

#include "brindlefen/cMain.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/PerRun.h"
#include "platform/text/Markup.h"
#include "platform/text/TextDocument.h"

namespace {

struct Holders {
  WeakRef<cTextF> chat;
  WeakRef<cTextF> current;
};

struct Preset {
  double size;
  Color color;
  Align align;
  AutoSize autoSize;
};

// By cTextF::Type.
constexpr Preset PRESETS[] = {
    {12, 0x000000, Align::Left, AutoSize::None}, {16, cTextF::GOLD, Align::Center, AutoSize::Center},
    {12, 0xFFFFFF, Align::Left, AutoSize::Left}, {10, 0xFFFFFF, Align::Left, AutoSize::Left},
    {12, 0xFFFFFF, Align::Left, AutoSize::None},
};

// The document's first `count` characters with their looks, and the ending after them in the looks of the first one
// left out, where the document is cut.
QString BeginningOf(const TextDocument& whole, int count, const QString& ending) {
  TextDocument beginning = whole;
  TextStyle style = whole.Spans()[whole.SpanAt(count)].style;
  // A picture or a rule stands for its placeholder alone.
  style.picture.clear();
  style.pictureSize = {};
  style.isRule = false;
  beginning.Replace(count, whole.Length(), ending, style);
  return ToMarkup(beginning);
}

}  // namespace

WeakRef<cTextF>& cTextF::chat() { return PerRun<Holders>().chat; }

WeakRef<cTextF>& cTextF::currentHoldingField() { return PerRun<Holders>().current; }

cTextF::cTextF(const Options& options) : isHolding_(options.holdFocus || options.type == TEXT_TYPE_INPUT) {
  const Preset& preset = PRESETS[options.type];
  const bool hasType = options.type != TEXT_TYPE_NONE;
  const bool isInput = options.type == TEXT_TYPE_INPUT;
  grows_ = hasType && !options.fixedSize && cUtils::GetMain().IsOnMobile();

  SetMasked(options.password);
  SetMultiline(options.multiline);
  SetEditable(isInput);
  SetSelectable(isInput || !hasType);
  SetMouseEnabled(options.mouseEnabled);
  if (!options.name.isEmpty()) SetName(options.name);
  if (isInput || options.background)
    SetBackground(options.backgroundColor && !isInput ? options.backgroundColor : FIELD_BACKGROUND);
  if (isInput || options.border) SetBorder(options.borderColor && !isInput ? options.borderColor : FIELD_LINE);

  SetDefaultFormat({.size = options.size.Or(preset.size) + (grows_ ? MOBILE_GROWTH : 0),
                    .color = options.color ? options.color : preset.color,
                    .align = options.align != Align::Unset ? options.align : preset.align});
  SetHtml(options.text);
  Resize(options.width != 0 ? options.width.Or(0) : TextWidth() + 6, options.height.Or(isInput ? 18 : Height()));
  SetWordWrap(options.wordWrap && (options.multiline || !isInput));
  MoveTo(options.x, options.y);
  if (!isInput) SetAutoSize(options.autoSize.value_or(preset.autoSize));

  if (!isHolding_) return;
  On(Event::RELEASE, Weak([this] { HoldFocus(); }));
  // However the field gets the keys, clicked, by Tab, from its window as it opens or back as a window above it closes,
  // it holds them: a focus that goes to nothing, as at a click on the top bar or on a panel that lies over its window,
  // comes back here rather than to a field that the player left before.
  On(Event::FOCUS_IN, Weak([this](const Event& event) {
       if (event.target == this) currentHoldingField() = this;
     }));
}

void cTextF::HoldFocus() {
  currentHoldingField() = this;
  TakeFocus();
}

void cTextF::SetWidth(double width) {
  SetWordWrap(true);
  SetFieldWidth(width);
}

void cTextF::KeepGrowthWithin(double width) {
  isGrowthKept_ = grows_ && TextWidth() + 2 * GUTTER > width;
  if (isGrowthKept_) ApplyFormat({.size = *DefaultFormat().size - MOBILE_GROWTH});
}

void cTextF::FitWithin(double width) {
  KeepGrowthWithin(width);
  const auto passes = [this, width] { return TextWidth() + 2 * GUTTER > width; };
  double size = *DefaultFormat().size - (isGrowthKept_ ? MOBILE_GROWTH : 0);
  const double least = size - MOST_NARROWING;
  // The width shrinks with the size: a text that would still be twice too wide at the least size is cut at any, and
  // is not laid out again at each.
  if ((TextWidth() + 2 * GUTTER) * least > 2 * width * size) return;
  while (passes() && size > least) ApplyFormat({.size = --size});
}

void cTextF::ElideWithin(double width) {
  ElideWhile([this, width] { return TextWidth() + 2 * GUTTER > width; });
}

void cTextF::ElideWithinHeight(double height) {
  ElideWhile([this, height] { return TextHeight() + 2 * GUTTER > height; });
}

void cTextF::ElideWhile(const std::function<bool()>& passes) {
  if (!passes()) return;
  TextDocument whole;
  AppendMarkup(whole, Html(), TextStyle().With(DefaultFormat()));
  const QString& text = whole.Text();
  const auto cut = [&](qsizetype count) {
    if (count > 0 && count < text.size() && text[count].isLowSurrogate()) --count;
    SetHtml(Markup::Own(BeginningOf(whole, static_cast<int>(count), QString(QChar(0x2026)))));  // its own, cut
  };
  // The longest beginning that fits with the ellipsis.
  qsizetype fits = 0;
  for (qsizetype low = 1, high = text.size() - 1; low <= high;) {
    const qsizetype middle = (low + high) / 2;
    cut(middle);
    if (passes()) {
      high = middle - 1;
    } else {
      fits = middle;
      low = middle + 1;
    }
  }
  cut(fits);
}

void cTextF::KeepWordsWhole() {
  if (BrokenWord().isEmpty()) return;
  double size = *DefaultFormat().size - (grows_ ? MOBILE_GROWTH : 0);
  ApplyFormat({.size = size});
  for (const double least = size - MOST_NARROWING; !BrokenWord().isEmpty() && size > least;)
    ApplyFormat({.size = --size});
}

Rect cTextF::UngrownBounds() const {
  const Rect local = LocalBounds();
  if (!grows_ || isGrowthKept_) return local;
  const double kept = 1 - MOBILE_GROWTH / *DefaultFormat().size;
  // A field that is larger than its text keeps its size.
  const auto ungrown = [kept](double field, double text) {
    return field <= text + 2 * GUTTER + 1 ? field - text * (1 - kept) : field;
  };
  return {local.x, local.y, ungrown(local.width, TextWidth()), ungrown(local.height, TextHeight())};
}
