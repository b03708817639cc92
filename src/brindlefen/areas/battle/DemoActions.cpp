// The two actions that only the demonstration battle sends.

#include "brindlefen/areas/battle/BattleActions.h"
#include "brindlefen/areas/battle/cBattle.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cWindow.h"
#include "platform/base/Numbers.h"

namespace battle {
namespace {

constexpr double HINT_WIDTH = 300;
constexpr double MARGIN = 15;

void ShowHint(cBattleScene& scene, const Value& params, const Markup& caption, const Markup& hint, Done done) {
  const double width =
      params["width"].Number() > 0 ? Clamp(params["width"].Number(), 60, cMain::WINDOW_WIDTH) : HINT_WIDTH;
  const auto contents = New<cControlBase>(scene.main);
  const auto title =
      contents->Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE, .text = caption, .width = width, .mouseEnabled = false});
  const auto text = contents->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                           .text = hint,
                                           .y = title->Bottom() + 6,
                                           .width = width,
                                           .align = Align::Left,
                                           .mouseEnabled = false});
  const auto ok = ui::OkButton(*contents, {}, {0, text->Bottom() + 10});
  ui::CenterX(*ok, width);

  const auto window = New<cWindow>(scene.main, {.contents = contents,
                                                .flags = cWindow::FLAG_NEED_CENTER,
                                                .box = {.width = width + 2 * MARGIN,
                                                        .height = contents->Height() + 2 * MARGIN,
                                                        .shadow = true,
                                                        .isModal = params["modal"].Int() != 0,
                                                        .isDraggable = true}});
  ui::Center(*window, {0, 0, cMain::WINDOW_WIDTH, cMain::WINDOW_HEIGHT - cMain::TOP_HEIGHT});
  if (params["x"].Int() != 0) window->SetX(params["x"].Int());
  if (params["y"].Int() != 0) window->SetY(params["y"].Int());
  scene.main.GetDialogSprite()->AddChild(window);
  std::erase_if(scene.hints, [](const WeakRef<cControlBase>& hint) { return !hint; });
  scene.hints.emplace_back(window);

  // A continuation counts only once, so for a hint that does not hold the playback this second call does nothing.
  ok->SetOnClickFunc(window->Weak([&window = *window, done] {
    window.Destroy();
    done();
  }));
  if (params["queue"] != 1) done();
}

// A hint in a batch of the server's: its caption and its text are text.
void ActionDemoHint(cBattleScene& scene, const Value& params, Done done) {
  ShowHint(scene, params, Markup::Escaped(params["title"].Text()), Markup::Escaped(params["text"].Text()), done);
}

void ActionMakeCloseDemoButton(cBattleScene& scene, const Value&) {
  scene.RequireField();
  const auto close =
      ui::CancelButton(*scene.battleWindow, scene.Weak([&module = scene.module] { module.CloseDemo(DEMO_ABANDONED); }));
  close->MoveTo(cMain::WINDOW_WIDTH - close->Width() - 6, 6);
}

}  // namespace

void ActionOwnDemoHint(cBattleScene& scene, const Value& params, Done done) {
  // The demo's hints file is markup of the game's own content, as the help's tips are.
  ShowHint(scene, params, Markup::Own(params["title"].Text()), Markup::Own(params["text"].Text()), done);
}

Actions DemoActions() { return {{"a100", ActionDemoHint}, {"a101", ActionMakeCloseDemoButton}}; }

}  // namespace battle
