/*
 * Supplies small pieces of interface shared by the info panels: a bar with a hero link, portraits,
 * crests, a conditions button and framed menus. Most of them add children to a control that the
 * caller passes in. Pictures arrive later, through callbacks bound to that control.
 */
#include "brindlefen/areas/info/InfoUi.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cListMenu.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Numbers.h"

namespace info {

void HeroBar(cControlBase& parent, const Rect& box, const Markup& label, const Value& hero) {
  ui::Bar(parent, box);
  // Label and link share one holder, so that they can be centred as a unit. The centring must come
  // last, when the holder has both its parts.
  const auto pair = parent.Add<cControlBase>({});
  const auto caption =
      pair->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI, .text = label + ": ", .wordWrap = false, .fixedSize = true});
  pair->AddChild(parent.GetMain().GetData()->CreateHeroInfoSprite(hero), caption->Right(), 0);
  ui::Center(*pair, box);
}

QString UnitIconPath(const Value& unitType) { return ServerFile("pics/units/ico/tiny/", unitType.Text(), ".gif"); }

void AddSignedPortrait(cControlBase& area, const Value& portrait, const Value& signs) {
  // The signs are added when the portrait has loaded, which puts them above the picture. Until
  // then the area has neither border nor signs.
  const auto addSigns = [&area, signs] {
    area.SetBorder(11);
    const auto row = area.AddChild(area.GetMain().GetData()->MakeSignsSprite(signs));
    area.On(Event::OVER, area.Weak([row] { row->SetAlpha(0.5); }));
    area.On(Event::OUT, area.Weak([row] { row->SetAlpha(1); }));
  };
  ui::LoadImage(area, ServerFile("pics/units/heroes/p/", portrait.Text(), "_b.png"), {}, area.Weak(addSigns));
}

void LoadCrest(cControlBase& owner, const QString& crest, Callback<const Picture&> onLoaded) {
  // Without a crest nothing is loaded and `onLoaded` is not called.
  if (crest.isEmpty()) return;
  const cMain& main = owner.GetMain();
  // The clans' root is tried first, and the same path under the images' root is the fallback.
  cFileLoader::Load(ServerPath(main.GetClansRoot(), crest),
                    {.onSuccess = owner.Weak([onLoaded](const LoadedFile& file) { onLoaded(file.picture); }),
                     .backupURL = ServerPath(main.GetImagesRoot(true), crest)});
}

void ConditionsButton(cControlBase& parent, const Value& cond, Point at) {
  if (!cond["hero"].Exists()) return;
  const auto show = [&parent, cond] { parent.GetMain().GetData()->ShowConditionsWindow(cond["hero"]); };
  ui::SkinButton(parent, "gui/buttons/view/16/", parent.Weak(show), at, _<cGameData>("Условия"));
}

Ref<cControlBase> MakeInteractionList(cMain& main, const Markup& title,
                                      const std::vector<HeroMenuOptions::Element>& elements, double indent,
                                      bool closesOnChoice) {
  const auto frame = New<cControlBase>(main, {.shadow = true, .isDraggable = !main.IsOnMobile(), .OnEscClose = [] {}});
  cListMenu::Options options = {.title = title, .textSize = main.IsOnMobile() ? 16 : 11};
  for (const auto& element : elements) {
    // The frame is held by a plain pointer because its own list stores this callback; a counted
    // reference would make the frame keep itself alive. The action runs before Destroy, while the
    // callback's owner still exists.
    const auto choose = [frame = frame.Get(), action = element.Callback, closesOnChoice] {
      action();
      if (closesOnChoice) frame->Destroy();
    };
    // Entries whose `need` is false are left out here, so callers may pass their full set.
    if (element.need) options.items.push_back({element.text, frame->Weak(choose)});
  }
  const auto list = frame->AddChild(New<cListMenu>(main, options), indent, 0);
  // The indent is counted on both sides: a list 120 wide with an indent of 5 makes a frame of 130.
  frame->SetWidth(Round(list->LocalBounds().Right()) + 2 * indent);
  frame->SetHeight(list->LocalBounds().Bottom() + 5);
  frame->SetStoneBackground();
  frame->SetBorder(11);
  return frame;
}

// 0, negative numbers and NaN become "?", since the test is "not greater than 0". Values that are
// not numbers pass through unchanged.
Value ShownCount(const Value& count) { return count.IsNumber() && !(count.Number() > 0) ? Value("?") : count; }

}  // namespace info
