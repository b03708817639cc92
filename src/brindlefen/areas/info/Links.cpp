/*
 * Builds a one-line label for a hero, guard or unit, a clan badge, and a modal window that asks to
 * confirm a price. Labels and badges are returned for the caller to place, while the dialog shows
 * itself and reports through a callback. A label picks both its name and its action by the sign of
 * the id. A badge is laid out at once and again when its crest arrives, since the crest takes room
 * from the name.
 */
#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/LinkRouter.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Numbers.h"

using namespace info;

namespace {

// The order of the tests decides: an oid wins over whatever id and name say, and a negative id is
// looked up under its positive number only when no name came with it, so -5 without a name gives
// hero 5 of the catalogue.
Markup ShownName(const Value& link, const Value& unitType) {
  const Value id = link["id"];
  if (link["oid"].Exists()) return _<cGameData>("Охрана");
  if (id.Number() < 0 && !link["name"].Truthy()) return NameOf("hero", -id.Number());
  if (id == 0) return unitType.Exists() ? NameOf("unit", unitType) : _<cGameData>("Разбойники");
  return markup::Plain(link["name"]);
}

}  // namespace

Ref<cControlBase> cGameData::CreateHeroInfoSprite(const Value& input) {
  const Value unitType = input["tid"].Exists() ? input["tid"] : input["thid"];
  const bool isGuard = input["oid"].Exists();
  const double level = input["level"].Number();
  Markup text = ShownName(input, unitType);
  // A level of 0 adds nothing, 12 adds [ 12 ], and a negative one shows [ ? ] in place of the
  // number.
  if (level != 0 && !isGuard) text += " [ " + (level < 0 ? Markup("?") : Markup::Escaped(NumberText(level))) + " ]";

  const auto line = New<cControlBase>(main_);
  line->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                     .text = text,
                     .size = input["font_size"].Number(10),
                     .color = static_cast<Color>(input["color"].Int()),
                     .wordWrap = false});
  if (isGuard) return line;

  line->On(Event::RELEASE, Weak([this, input, unitType](Event& event) {
             const bool withCtrl = main_.GetKeys(event).ctrl;
             // The event is stopped only inside a branch that acts, so a release without the
             // needed key is left to what holds the line. An id above 0 needs Ctrl unless
             // needCtrlKey is false; a unit with id 0 needs it regardless.
             if (input["id"].Number() > 0 && (withCtrl || input["needCtrlKey"] == false)) {
               event.Stop();
               if (!input["window"].Truthy()) return ShowHeroInteractionMenu(input["name"].Text());
               main_.Module<cHeroData>().CommandGetData(input);
             } else if (input["id"] == 0 && unitType.Exists() && withCtrl) {
               event.Stop();
               ShowUnitPanel({{"unit", {{"id", unitType}, {"count", input["l"]}}}, {"adds", Value::Record()}});
             }
           }));
  return line;
}

Ref<cControlBase> cGameData::MakeClanSprite(const Value& input) {
  const Rect box(0, 0, input["width"].Number(240), input["height"].Number(20));
  const auto badge = New<cControlBase>(main_, {.width = box.width, .height = box.height});
  if (input["background"].Truthy()) ui::Bar(*badge, box);
  badge->ClipTo(box.width + 1, box.height + 1);

  const auto group = badge->Add<cControlBase>({});
  const auto addText = [&](const Markup& html) {
    return group->Add<cTextF>(
        {.type = input["textType"].Text() == "mini" ? cTextF::TEXT_TYPE_MINI : cTextF::TEXT_TYPE_SIMPLE,
         .text = html,
         .x = group->ChildCount() > 0 ? group->Width() + 2 : 0,
         .size = input["size"].Number(),
         .wordWrap = false,
         .fixedSize = true});
  };
  const Value id = input["clan_id"];
  const bool hasClan = id.Truthy() && id != 0;
  // The prefix is the caller's own translated word.
  if (input["prefix"].Truthy()) addText(Markup::Own(input["prefix"].Text()));
  const auto name =
      addText(hasClan ? markup::Gold(input["clan_name"]) + " [ " + markup::Plain(input["clan_level"]) + " ] "
                      : _(this, id.Exists() ? "Монстрами" : "Монстры"));
  // A long name ends at the badge's edge, shown from its beginning.
  const auto place = [group, name, box, isCentered = input["align"] != false] {
    // The name is cut to the room right of its own X before the group is centred, because the cut
    // changes the group's width. With align false the group still goes through Center for its
    // height, and then just its X is put back to 0.
    ui::EndAtRoom(*name, box.width - name->X());
    ui::Center(*group, box);
    if (!isCentered) group->SetX(0);
  };
  place();
  if (!hasClan) return badge;
  // A badge that its holder answers for as a whole has no link of its own.
  const bool isLink = !input["inert"].Truthy();

  // The crest takes the name's place and the name moves to its right edge, so the room must be
  // worked out again: with a name at 62 in a badge 240 wide, a crest 20 wide moves it to 82 and
  // leaves 158 instead of 178.
  LoadCrest(*badge, input["crest"].Text(), Unowned([group, name, place](const Picture& picture) {
    const auto crest = group->AddChild(New<Bitmap>(picture), name->X(), 0);
    ui::CenterY(*crest, name->Height());
    name->SetX(crest->Right());
    place();
  }));
  if (!isLink) return badge;
  ui::HandCursor(main_, *name);
  name->On(Event::RELEASE, Weak([this, id](Event& event) {
             event.Stop();
             main_.Links().Open(link_kind::CLAN, {{"id", id}});
           }));
  return badge;
}

void cGameData::MakeBuyDialog(const Markup& title, const Value& price, Callback<> onOk) {
  constexpr double WIDTH = 350;
  const auto panel = New<cControlBase>(main_);
  double y = ui::Centered(*panel, cTextF::TEXT_TYPE_SIMPLE, title, 0, WIDTH)->Bottom();
  if (!price.IsEmpty()) {
    const auto row = ui::PriceRow(*panel, price, {0, y + 10});
    ui::CenterX(*row, WIDTH);
    y = row->Bottom();
  }
  const Callback<> close = ui::CloseHolder(*panel);
  // onOk runs before the window is closed; Cancel gets close alone and so leaves onOk uncalled.
  const auto buy = [onOk, close] {
    onOk();
    close();
  };
  ui::OkCancelRow(*panel, {WIDTH / 2, y + 20}, Unowned(buy), close);
  ui::ShowCentered(main_, ui::DraggableWindow(panel, {.isModal = true, .OnEscClose = [] {}}));
}
