// The clan's objects on the world map: their list, the renaming of one, and its guard.

#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/areas/clan/cGuardEditor.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"

namespace clan {

namespace {

// The object's region and cell.
Markup ObjectPlace(const Value& object) {
  // Yields for example "Region (x:12, y:7)", with the region's name looked up by rid and the
  // cell's numbers passed through markup::Plain.
  return NameOf("region", object["rid"]) + " (x:" + markup::Plain(object["x"]) + ", y:" + markup::Plain(object["y"]) +
         ")";
}

// The object's type, and below it in a smaller font its place.
Markup ObjectTitle(const Value& object) {
  return NameOf("object", object["tid"]) + "<br><FONT SIZE='-2'>" + ObjectPlace(object) + "</FONT>";
}

// "Название объекта:", the name as typed, and OK, which renames.
double AddNameLine(cClan& clan, cControlBase& contents, const Value& object, double y, double width) {
  // y moves to 6 below the place line, so the label, the input and OK all hang from that line's
  // real bottom.
  y = ui::Centered(contents, cTextF::TEXT_TYPE_MINI, ObjectPlace(object), y, width)->Bottom() + 6;
  const auto label = ui::Label(contents, _<cClan>("Название объекта:"), {0, y + 3});
  // The input takes what the label leaves. Its right edge falls at width - 70 and OK starts at
  // width - 54, so with a width of 380 the input ends at 310 and the button begins at 326.
  const auto name = ui::Input(contents, {label->Right() + 6, y, width - label->Right() - 76, 22}, "name");
  name->SetText(object["name"].Text());
  // Only the id is copied for the handler, because the object reference belongs to this call and
  // the click comes later.
  const Value objectId = object["oid"];
  // The name is read when OK is pressed, not when the line is built, so the command carries the
  // text as it stands then.
  ui::OkButton(contents, clan.Weak([&clan, name = name.Get(), objectId] {
    clan.CommandObjectRename({{"oid", objectId}, {"name", name->Text()}});
  }),
               {width - 54, y});
  // The row is 22 high and 10 more are left free, so the result is the y at which the caller can
  // place its next control.
  return y + 32;
}

}  // namespace

Ref<cControlBase> ShowObjectsList(cClan& clan, const Value& params) {
  constexpr double WIDTH = 640;
  cMain& main = clan.GetMain();
  const auto contents = New<cControlBase>(main, {.width = WIDTH});
  double y = ui::Centered(*contents, cTextF::TEXT_TYPE_MINI,
                          _<cClan>("Здесь можно редактировать объекты, принадлежащие клану."), 0, WIDTH)
                 ->Bottom() +
             5;
  // The button sends the command for the objects again and does not touch this grid. WIDTH / 2 -
  // 40 centres its 80.
  ui::TextButton(*contents, _<cClan>("Обновить"), 80, clan.Weak([&clan] { clan.CommandClanObjects(); }),
                 {WIDTH / 2 - 40, y});
  y += 32;
  const auto grid = New<cGrid>(main, {.titles = {_<cClan>("Объект"), _<cClan>("Охрана"), _<cClan>("Управление")},
                                      .cell = {.height = 50},
                                      .columnsWidth = {240, 290, 90}});
  grid->ShowGrid();
  // Rows are built from the records of "l" by this callback, which may run after the function has
  // returned. It therefore captures main, an alias of the object from GetMain, and no local of
  // this function.
  grid->SetLazyContent(params["l"], clan.Weak([&clan, &main](const Value& object) {
    const QString name = object["name"].Text();
    // An unnamed object gets no gold line and no empty break, so its cell starts with the type.
    const Markup text = (name.isEmpty() ? Markup() : markup::Gold(name) + "<br>") + ObjectTitle(object);
    const auto control = New<cControlBase>(main);
    const Value objectId = object["oid"];
    ui::SkinButton(*control, "gui/buttons/battle/ready/", clan.Weak([&clan, objectId] {
      clan.CommandObjectData({{"oid", objectId}});
    }));
    // The order of the cells must follow the titles above: object, guard, control.
    return cGrid::Row{ui::CellText(text, 230),
                      main.GetData()->MakeObjectArmySprite({{"army", object["army"]}, {"needTitle", false}}), control};
  }));
  contents->AddChild(grid, 0, y);
  // The view is 350 high, which is seven rows of 50, and the window keeps that height however many
  // objects the list has.
  ui::Scroll(*contents, grid, 350);
  contents->SetHeight(y + 350);
  return Window(clan, contents, _<cClan>("Объекты на карте"), {.isModal = true});
}

// The height is simply what AddNameLine returns, as the dialog holds nothing else. The callback
// given to Window requests the objects list again.
Ref<cControlBase> ShowObjectRenameDialog(cClan& clan, const Value& params) {
  constexpr double WIDTH = 380;
  const Value object = params["o"];
  const auto contents = New<cControlBase>(clan.GetMain(), {.width = WIDTH});
  contents->SetHeight(AddNameLine(clan, *contents, object, 0, WIDTH));
  return Window(clan, contents, NameOf("object", object["tid"]), {.isModal = true},
                clan.Weak([&clan] { clan.CommandClanObjects(); }));
}

// The name line comes first because its result is the top of the guard editor, whose bottom in
// turn gives the window's height. The editor receives the whole params, not just the object.
Ref<cControlBase> ShowObjectArmyDialog(cClan& clan, const Value& params) {
  const Value object = params["o"];
  const auto contents = New<cControlBase>(clan.GetMain(), {.width = 500});
  const double y = AddNameLine(clan, *contents, object, 0, 500);
  const auto editor = contents->AddChild(New<cGuardEditor>(clan.GetMain(), clan, params), 0, y);
  contents->SetHeight(editor->Bottom());
  return Window(clan, contents, NameOf("object", object["tid"]), {.isModal = true},
                clan.Weak([&clan] { clan.CommandClanObjects(); }));
}

}  // namespace clan
