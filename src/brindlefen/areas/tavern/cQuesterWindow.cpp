/*
 * Builds a quest giver's window: a narrow column with portrait, name and story on the left, and an
 * empty bordered area on the right. The area is filled from outside through GetQuestArea, so this
 * window knows nothing of quests or pages.
 */
#include "brindlefen/areas/tavern/cQuesterWindow.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cBorder.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/display/Bitmap.h"

namespace {

// The area starts at 640 - 480 = 160, which leaves 40 pixels beside the column of 120.
constexpr Point CONTENTS{640, 550}, PORTRAIT{58, 64}, QUEST_AREA{480, 490};
constexpr double MARGIN = 30, COLUMN = 120, GAP = 10;

}  // namespace

cQuesterWindow::cQuesterWindow(cMain& main, const Value& quester, Callback<> onClose)
    : cWindow(main, {.flags = FLAG_NEED_CENTER,
                     .box = {.width = CONTENTS.x + MARGIN, .height = CONTENTS.y + MARGIN, .shadow = true}}) {
  const auto contents = New<cControlBase>(main, {.width = CONTENTS.x, .height = CONTENTS.y});
  const auto title = ui::CenteredInert(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Квестовые задания"), 0, CONTENTS.x);

  const double top = title->Bottom() + GAP;
  const auto portrait = contents->Add<cControlBase>({.width = PORTRAIT.x, .height = PORTRAIT.y});
  portrait->MoveTo({(COLUMN - PORTRAIT.x) / 2, top});
  // The picture is centred and the border drawn only when the image arrives; until then the
  // portrait is an unframed space that already holds its place in the column.
  ui::LoadImage(*portrait, ServerFile("pics/units/heroes/p/", quester["pic"].Text(), "_b.png"), {},
                portrait->Weak([&portrait = *portrait](Bitmap& picture) {
                  ui::Center(picture, {0, 0, PORTRAIT.x, PORTRAIT.y});
                  portrait.SetBorder(1);
                }));
  const auto name = contents->Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_TITLE, .text = NameOf("quester", quester["id"]), .size = 14, .wordWrap = false});
  // The name does not wrap, so its width is limited to the column before it is centred there.
  name->KeepGrowthWithin(COLUMN);
  name->MoveTo({0, portrait->Bottom() + GAP});
  ui::CenterX(*name, COLUMN);
  ui::Mini(*contents, TextOf("quester", quester["id"]), {0, name->Bottom() + GAP}, COLUMN);

  questArea_ = contents->Add<cControlBase>({.width = QUEST_AREA.x, .height = QUEST_AREA.y, .border = 1});
  questArea_->MoveTo({CONTENTS.x - QUEST_AREA.x, top});
  // Clipping keeps content taller or wider than the area from being drawn over the rest of the
  // window.
  questArea_->ClipTo(QUEST_AREA.x, QUEST_AREA.y);

  ui::CancelButton(*contents, Weak([this, onClose] {
    onClose();
    Destroy();
  }),
                   {CONTENTS.x - ui::OK_BUTTON_WIDTH, 0});
  SetContents(contents);
}
