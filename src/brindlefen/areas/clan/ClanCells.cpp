// The small pieces that several clan screens share: their window frame, clan names, heads and heroes.

#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/pControls/cButton.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cCursor.h"
#include "brindlefen/pLocalization/LevelPhrase.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Numbers.h"

namespace clan {

// Wraps a page in the clan screens' common frame. The caller's box options stay, except for the
// size and the shadow, which are set here. The page gets 15 pixels at the left, right and bottom
// and 35 at the top for the caption, so a page 470 wide makes a window 500 wide.
Ref<cWindow> Window(cClan& clan, const Ref<cControlBase>& contents, const Markup& caption, BoxOptions box,
                    Callback<> onClose) {
  box.width = contents->Width() + 30;
  box.height = contents->Height() + 50;
  box.shadow = true;
  const auto window = New<cWindow>(clan.GetMain(), {.caption = caption, .contents = contents, .box = box});
  contents->MoveTo(15, 35);
  // The window owns the cross and the cross its callback, so a strong reference here would keep
  // the window alive for good.
  const WeakRef<cWindow> weak = window;
  ui::CloseCross(*window, Unowned([weak, onClose] {
    if (const auto shown = weak.Lock()) shown->Destroy();
    // Runs even if the window has already gone.
    onClose();
  }),
                 {box.width - 26, 10});
  ui::ShowCentered(clan.GetMain(), window);
  return window;
}

Ref<cControlBase> MakeClanSprite(cClan& clan, const Value& record, double width) {
  cMain& main = clan.GetMain();
  const auto cell = New<cControlBase>(main, {.width = width, .height = 30});
  cell->ClipTo(width, 30);
  // A record without a name gives a blank cell of full size that reacts to nothing, so the layout
  // around it keeps its shape.
  if (!record["name"].Exists()) return cell;
  const auto name =
      cell->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                         .text = markup::Gold(record["name"]) + " [ " + markup::Plain(record["level"]) + " ] ",
                         .wordWrap = false});
  ui::Center(*name, {0, 0, width, 30});
  const QString crest = record["crest"].Text();
  if (record["crest"].Exists() && !crest.isEmpty()) {
    // The crest may arrive after the cell has gone. The callback is therefore bound to the cell,
    // which also owns the name, and can hold both as bare pointers.
    cFileLoader::Load(ServerPath(main.GetClansRoot(), crest),
                      {.onSuccess = cell->Weak([cell = cell.Get(), name = name.Get()](const LoadedFile& file) {
                         const auto picture = cell->AddChild(New<Bitmap>(file.picture, true));
                         // Makes room for the crest at the left. With a crest 20 wide, a name at
                         // 100 moves to 120 and the crest takes 98 to 118, two pixels before it.
                         name->SetX(Round(name->X() + picture->Width() / 2 + 10));
                         picture->MoveTo(name->X() - 2 - picture->Width(), Round((30 - picture->Height()) / 2));
                       }),
                       .backupURL = ServerPath(main.GetImagesRoot(true), crest)});
  }
  const Value id = record["cid"];
  cell->On(Event::PRESS, clan.Weak([&clan, id] { clan.CommandClanGetInfo(id); }));
  cell->On(Event::ENTER, clan.Weak([&main] { main.GetCursor()->SetType(cCursor::TYPE_POINTER); }));
  cell->On(Event::LEAVE, clan.Weak([&main] { main.GetCursor()->SetType(cCursor::TYPE_DEFAULT); }));
  // A cell removed under the pointer may get no LEAVE, and the hand cursor would then stay on.
  cell->On(Event::REMOVED_FROM_STAGE, clan.Weak([&main] { main.GetCursor()->SetType(cCursor::TYPE_DEFAULT); }));
  return cell;
}

Ref<cControlBase> MakeRulerInfo(cClan& clan, const Value& record) {
  const auto cell = New<cControlBase>(clan.GetMain(), {.width = 200, .height = 30});
  const auto text =
      cell->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                         .text = markup::Plain(record["hname"]) + " [" + markup::Plain(record["hlevel"]) + "]",
                         .wordWrap = false});
  ui::Center(*text, {0, 0, 200, 30});
  ui::HandCursor(clan.GetMain(), *text);
  const QString name = record["hname"].Text();
  // The handler sits on the text and not on the cell, so the blank space beside the words does not
  // open the menu.
  text->On(Event::RELEASE, clan.Weak([&clan, name] { clan.ShowHeroMenu(name); }));
  return cell;
}

// Differs from MakeRulerInfo in adding the hero's catalogue name, found by `thid`, and in fitting
// the text to a width that the caller sets.
Ref<cControlBase> CreateHeroInfoSprite(cClan& clan, const Value& member, double width) {
  const auto cell = New<cControlBase>(clan.GetMain(), {.width = width, .height = 30});
  cell->ClipTo(width, 30);
  const auto text =
      cell->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                         .text = markup::Plain(member["hname"]) + ", " +
                                 LevelPhrase(NameOf("hero", member["thid"]), markup::Plain(member["hlevel"])),
                         .wordWrap = false});
  text->KeepGrowthWithin(width);
  ui::EndAtRoom(*text, width);
  ui::CenterY(*text, 30);
  ui::HandCursor(clan.GetMain(), *text);
  const QString name = member["hname"].Text();
  text->On(Event::RELEASE, clan.Weak([&clan, name] { clan.ShowHeroMenu(name); }));
  return cell;
}

Ref<cControlBase> GetWarButton(cClan& clan, const Value& record) {
  const auto cell = New<cControlBase>(clan.GetMain());
  // The whole record is kept for the dialog, which reads `cid` and `name` from it.
  ui::SkinButton(*cell, "gui/buttons/diplomacy/", clan.Weak([&clan, record] { MakeDiplomacy(clan, record); }), {},
                 _<cClan>("Установить отношения с кланом"));
  return cell;
}

}  // namespace clan
