/*
 * Builds text areas and their font buttons, and keeps the chosen size in the "chat" options. A
 * click asks for the current area, ChangedFontSize works out and stores the new size, and the
 * overload of ChangeFontSize for that kind of area applies it. A size beyond the limit changes
 * neither the option nor the area.
 */
#include "brindlefen/areas/chat/TextTools.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cMarkupView.h"
#include "brindlefen/pUtils/cGameOptions.h"

namespace chat {
namespace {

constexpr double FALLBACK_SIZE = 12;
// What the kit adds to the size of a text on a mobile device.
constexpr double MOBILE_EXTRA = 2;

// The new size as the device shows it, once it is stored; none past the option's limits.
std::optional<double> ChangedFontSize(cMain& main, std::optional<double> shown, const FontSizeOption& option,
                                      int step) {
  // The area shows the stored size plus the mobile extra, so the extra is taken off again before
  // the limits are checked and the size is stored. On a mobile device a shown 14 and a step of 1
  // store 13 and return 15.
  const double changed = shown.value_or(FALLBACK_SIZE) + step;
  const double size = changed - (main.IsOnMobile() ? MOBILE_EXTRA : 0);
  // Only the limit in the step's direction counts, so a size that is already out of range can
  // still be moved back: with a most of 16, a stored 20 can go down to 19.
  if (step < 0 ? size < option.least : size > option.most) return std::nullopt;
  cGameOptions::SetOptions("chat", {{option.key, size}});
  return changed;
}

void ChangeFontSize(cMain& main, cTextF& area, const FontSizeOption& option, int step) {
  TextFormat format = area.DefaultFormat();
  format.size = ChangedFontSize(main, format.size, option, step);
  if (!format.size) return;
  area.SetDefaultFormat(format);
  // The default format serves text set later; what the area already holds has to be given the size
  // separately.
  area.ApplyFormat({.size = format.size});
  // Lets listeners for scrolling follow the new extent of the text.
  area.Dispatch(Event::SCROLL);
}

void ChangeFontSize(cMain& main, cMarkupView& area, const FontSizeOption& option, int step) {
  if (const std::optional<double> size = ChangedFontSize(main, area.FontSize(), option, step)) area.SetFontSize(*size);
}

// Takes a function that returns the area instead of the area itself, so a click acts on the one
// that is current then, even if the owner has replaced it. The result is dereferenced without a
// test, so the function must return an area whenever a button can be clicked.
template <class Area>
std::array<Ref<cButton>, 2> AddButtons(cControlBase& parent, Point at, const FontSizeOption& size,
                                       Function<Ref<Area>()> area) {
  const auto add = [&](const char* skin, const char* tooltip, int step, Point place) {
    const auto change =
        parent.Weak([&parent, size, area, step] { ChangeFontSize(parent.GetMain(), *area(), size, step); });
    return ui::SkinButton(parent, skin, change, place, _(nullptr, tooltip));
  };
  return {add("gui/buttons/font/down/", "Уменьшить размер шрифта", -1, at),
          add("gui/buttons/font/up/", "Увеличить размер шрифта", 1, at + Point(TOOL_PITCH, 0))};
}

}  // namespace

// Without a usable number in the options the size is 12.
double FontSizeOption::Stored() const { return Real(cGameOptions::GetOption("chat", key).Number()).Or(FALLBACK_SIZE); }

Ref<cTextF> AddTextArea(cControlBase& parent, const Rect& box, const FontSizeOption& size) {
  const auto area = parent.Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                        .x = box.x,
                                        .y = box.y,
                                        .width = box.width - SCROLL_BAR_WIDTH,
                                        .height = box.height,
                                        .size = size.Stored(),
                                        .autoSize = AutoSize::None});
  area->SetSelectable(true);
  return area;
}

std::array<Ref<cButton>, 2> AddFontSizeButtons(cControlBase& parent, Point at, const FontSizeOption& size,
                                               Function<Ref<cTextF>()> area) {
  return AddButtons(parent, at, size, std::move(area));
}

std::array<Ref<cButton>, 2> AddViewFontSizeButtons(cControlBase& parent, Point at, const FontSizeOption& size,
                                                   Function<Ref<cMarkupView>()> view) {
  return AddButtons(parent, at, size, std::move(view));
}

// The pointer's place is read once, when the question opens; the dialog does not follow it.
void AskAtPointer(cMain& main, const Markup& html, Callback<> onOk) {
  const Point pointer = main.LocalPointer();
  cDialog::ShowDialog(
      main,
      {.text = html, .height = 120, .isModalFull = true, .x = pointer.x, .y = pointer.y, .OnOk = std::move(onOk)});
}

}  // namespace chat
