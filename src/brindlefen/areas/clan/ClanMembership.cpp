// The windows of joining and running a clan: the creation offer, the invitation, the refusal notice, the level-up
// window and the member options.

#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/areas/clan/cClanHeader.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cTimer.h"

namespace clan {

namespace {

// Builds the windows of clan membership, most of which end in a clan command sent on a click. The
// creation offer is returned as a page for the caller to place, a description above a price form,
// while the other entry points show their windows themselves. Values a command needs are copied
// into the callbacks, since the message is gone by the time of a click. The invitation and the
// refusal notice size and centre their own cWindow; the level-up window and the member options go
// through Window.
constexpr double PAGE_WIDTH = 700, OFFER_HEIGHT = 170;

// A hero's name that opens the hero menu.
Ref<cTextF> HeroLink(cClan& clan, cControlBase& parent, const Markup& before, const Value& name, double y,
                     double width) {
  const auto text =
      ui::Centered(parent, cTextF::TEXT_TYPE_SIMPLE,
                   before + markup::Colored(markup::GOLD, markup::Link("hero", markup::Plain(name))), y, width);
  // The text holds a single link, so the handler opens this hero's menu without looking at which
  // link was clicked.
  const QString hero = name.Text();
  text->On(Event::LINK, clan.Weak([&clan, hero] { clan.GetMain().GetData()->ShowHeroInteractionMenu(hero); }));
  return text;
}

}  // namespace

Ref<cControlBase> MakeClanDescription(cClan& clan, const Value& dialog) {
  const auto description = New<cControlBase>(clan.GetMain(), {.width = PAGE_WIDTH, .height = OFFER_HEIGHT});
  const auto text =
      ui::Centered(*description, cTextF::TEXT_TYPE_SIMPLE, __("dialog::text::" + dialog.Text()), 0, PAGE_WIDTH - 20);
  // The text is laid out first and centred after, because its height depends on how it wraps.
  ui::Center(*text, {0, 0, PAGE_WIDTH, OFFER_HEIGHT});
  return description;
}

Ref<cControlBase> MakeCreationOffer(cClan& clan, const Value& price, const Value& dialog) {
  const auto page = New<cControlBase>(clan.GetMain());
  page->AddChild(MakeClanDescription(clan, dialog));
  // The form starts where the description ends, as both are OFFER_HEIGHT high.
  page->AddChild(MakePriceSprite(clan, price), 0, OFFER_HEIGHT);
  return page;
}

Ref<cControlBase> MakePriceSprite(cClan& clan, const Value& price) {
  const auto form = New<cControlBase>(clan.GetMain(), {.width = PAGE_WIDTH, .height = OFFER_HEIGHT});
  ui::Centered(*form, cTextF::TEXT_TYPE_TITLE, _<cClan>("Создать клан?"), 0, PAGE_WIDTH);
  const auto label = ui::Label(*form, _<cClan>("Название"), {200, 40});
  const auto name = ui::Input(*form, {label->Right() + 10, 40, 200, 22}, "name");
  double x = 0;
  const auto cells = form->Add<cControlBase>({.y = 75});
  for (const Value& entry : price) {
    cells->Add<cCommonItem>({.p = {{"tid", entry["tid"]}, {"c", entry["c"]}},
                             .box = {.x = x, .width = 44, .height = 44},
                             .showCount = true,
                             .position = cCommonItem::BOTTOM_RIGHT,
                             .image = ServerFile("pics/items/", entry["tid"].Text(), ".png")});
    // Cells are 44 wide with a gap of 5, so three entries stand at 0, 49 and 98. The row is
    // centred after the loop, once its full width is known.
    x += 49;
  }
  ui::CenterX(*cells, PAGE_WIDTH);
  ui::OkButton(*form, clan.Weak([&clan, name = name.Get()] {
    // The name is read at the click. An empty one gives a message and sends nothing; otherwise the
    // command goes out without a further question, and the form is not closed here.
    const QString typed = name->Text();
    if (typed.isEmpty()) return void(ui::Message(clan.GetMain(), _<cClan>("Введите название клана")));
    clan.CommandClanCreate(typed);
  }),
               {PAGE_WIDTH / 2 - 27, 130});
  return form;
}

// Stacks the lines by passing each one's bottom on as the next one's top, then sizes the window
// from the last of them.
void ShowInviteWindow(cClan& clan, const Value& params) {
  constexpr double WIDTH = 260;
  cMain& main = clan.GetMain();
  const Value clanId = params["clan"]["cid"];
  const auto contents = New<cControlBase>(main, {.width = WIDTH});
  double y = HeroLink(clan, *contents, _<cClan>("Герой") + " ", params["ruler"]["hname"], 0, WIDTH)->Bottom();
  y = ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, _<cClan>("приглашает Вас в клан"), y, WIDTH)->Bottom();
  const auto name = ui::Centered(
      *contents, cTextF::TEXT_TYPE_SIMPLE,
      markup::Colored(markup::GOLD, markup::Link("clan", markup::Plain(params["clan"]["cname"]))), y, WIDTH);
  name->On(Event::LINK, clan.Weak([&clan, clanId] { clan.CommandClanGetInfo(clanId); }));
  const auto countdown = ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, "", name->Bottom() + 5, WIDTH);
  ui::Countdown(*countdown, params["time"].Number(), Clock::Elapsed(),
                Unowned([](double left) -> Markup { return markup::Plain(cTimer::NumberToTime(left)); }));

  // The handler for Escape is empty, so it sends neither an acceptance nor a refusal.
  const auto window = New<cWindow>(
      main,
      {.contents = contents, .box = {.width = WIDTH + 30, .shadow = true, .isDraggable = true, .OnEscClose = [] {}}});
  // The window holds the contents and thus the buttons, so their callbacks keep only a weak
  // reference to it; a strong one would form a cycle.
  const WeakRef<cWindow> weak = window;
  // Closes the window first, then sends exactly one of the two commands.
  const auto answer = [&clan, weak, clanId](bool join) {
    if (const auto shown = weak.Lock()) shown->Destroy();
    join ? clan.CommandClanJoin(clanId) : clan.CommandClanReject(clanId);
  };
  ui::OkCancelRow(*contents, {WIDTH / 2, countdown->Bottom() + 10}, clan.Weak([answer] { answer(true); }),
                  clan.Weak([answer] { answer(false); }));
  contents->SetHeight(countdown->Bottom() + 40);
  // The contents stand 15 in from the left and top. The window is 30 wider, which leaves 15 on the
  // right, and 40 higher, which leaves 25 below. The height must be set before the window is
  // centred.
  contents->MoveTo(15, 15);
  window->SetHeight(contents->Height() + 40);
  ui::ShowCentered(main, window);
}

void ShowRejectedNotice(cClan& clan, const Value& params) {
  constexpr double WIDTH = 260;
  cMain& main = clan.GetMain();
  const auto contents = New<cControlBase>(main, {.width = WIDTH});
  const double y = HeroLink(clan, *contents, _<cClan>("Герой") + " ", params["hero"]["name"], 0, WIDTH)->Bottom();
  const auto line = ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, _<cClan>("отказался вступить в клан"), y, WIDTH);
  const auto window = New<cWindow>(
      main,
      {.contents = contents, .box = {.width = WIDTH + 30, .shadow = true, .isDraggable = true, .OnEscClose = [] {}}});
  const WeakRef<cWindow> weak = window;
  // Closing needs nothing from the clan, so this callback is not tied to it.
  ui::OkButton(*contents, Unowned([weak] {
    if (const auto shown = weak.Lock()) shown->Destroy();
  }),
               {WIDTH / 2 - 27, line->Bottom() + 10});
  contents->SetHeight(line->Bottom() + 40);
  contents->MoveTo(15, 15);
  window->SetHeight(contents->Height() + 40);
  ui::ShowCentered(main, window);
}

// At the highest level the window shows one centred line. In the other states it shows an
// explanation, the members with their readiness, and the button, which works only in the state
// CLAN_LEVELUP_STATE_CAN.
Ref<cControlBase> ShowLevelupWindow(cClan& clan, const Value& params) {
  constexpr double WIDTH = 460, HEIGHT = 400;
  cMain& main = clan.GetMain();
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  if (params["state"].Int() == cClan::CLAN_LEVELUP_STATE_UNAVAILABLE) {
    const auto text =
        ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, _<cClan>("Клан достиг максимального уровня"), 0, WIDTH);
    ui::CenterY(*text, HEIGHT);
  } else {
    const auto explanation = contents->Add<cTextF>(
        {.type = cTextF::TEXT_TYPE_SIMPLE, .text = __("dialog::text::" + params["did"].Text()), .width = WIDTH - 20});
    // The parts share a fixed height of 400: the explanation scrolls within 100, the table starts
    // at 110 and scrolls within 250, so it ends at 360, and the button stands at 370.
    ui::Scroll(*contents, explanation, 100);
    const auto grid =
        New<cGrid>(main, {.titles = {"#", _<cClan>("Герой"), _<cClan>("Готов")}, .columnsWidth = {30, 300, 80}});
    grid->ShowGrid();
    grid->SetLazyContent(params["members"], clan.Weak([&clan](const Value& member, int index) {
      const bool ready = member["ok"].Truthy();
      return cGrid::Row{
          ui::CellText(markup::Plain(QString::number(index + 1))), CreateHeroInfoSprite(clan, member, 300),
          ui::CellText(markup::Colored(ready ? 0x55FF55 : 0xFF5555, ready ? _<cClan>("Да") : _<cClan>("Нет")))};
    }));
    contents->AddChild(grid, 10, 110);
    ui::Scroll(*contents, grid, HEIGHT - 150);
    const auto raise = ui::TextButton(*contents, _<cClan>("Поднять уровень"), 120, clan.Weak([&clan] {
      ui::Confirm(clan.GetMain(), _<cClan>("Поднять уровень клана?"), clan.Weak([&clan] { clan.CommandLevelup(); }));
    }),
                                      {WIDTH / 2 - 60, HEIGHT - 30});
    raise->SetEnabled(params["state"].Int() == cClan::CLAN_LEVELUP_STATE_CAN);
  }
  return Window(clan, contents, _<cClan>("Увеличение уровня клана"), {.isModal = true});
}

// Shows the rows the viewer may use. A leader looking at another member gets role, note and
// expulsion at 0, 30 and 60; a leader looking at himself gets the note first. The caller keeps
// held between calls, and a window still open from the last call is closed, so two never stand
// side by side.
void ShowMemberOptions(cClan& clan, const Value& member, WeakRef<cControlBase>& held) {
  constexpr double WIDTH = 400, ROW = 30;
  if (const auto open = held.Lock()) open->Destroy();
  cMain& main = clan.GetMain();
  const Value heroId = member["hid"];
  const QString name = member["hname"].Text();
  const bool isViewer = heroId.Int() == clan.GetHeroId();
  const bool isLeader = clan.IsClanLeader();
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = 130});
  double y = 0;
  // Adds a label and returns the row's top for its controls, moving y on by 30. It captures by
  // reference, so it must not be kept for later.
  const auto row = [&](const char* label) {
    ui::Label(*contents, _<cClan>(label), {0, y + 3}, 150);
    const double top = y;
    y += ROW;
    return top;
  };
  const auto button = [&](const char* text, double top, Callback<Event&> onClick) {
    ui::TextButton(*contents, _<cClan>(text), 80, std::move(onClick), {WIDTH - 80, top});
  };
  const auto plainName = markup::Plain(name);

  if (isLeader && !isViewer) {
    const double top = row("Роль в клане");
    ListItems roles;
    // Walks the ids one by one, so every number between the two ends has to be a role with a
    // clanrole::name text.
    for (int role = cClan::CLAN_ROLE_ID_MEMBER; role <= cClan::CLAN_ROLE_ID_SUB_RULER; ++role) {
      roles.push_back({__("clanrole::name::" + QString::number(role)), {{"id", role}}});
    }
    const auto list = contents->Add<cList>(
        {.box = {.x = 150, .y = top, .width = 160}, .items = roles, .numItems = 5, .id = member["role"].Int()});
    button("Назначить", top, clan.Weak([&clan, list = list.Get(), heroId, plainName] {
      // Role and question are fixed at the click, so the command matches what was asked.
      const int role = list->GetId().toInt();
      Markup question =
          _<cClan>("Назначить герою %0 роль\n%1?", {plainName, markup::Plain(list->GetCurrentItemName())});
      if (role == cClan::CLAN_ROLE_ID_RULER) {
        question += "\n" + _<cClan>("Внимание! Наделяя другого героя правами главы клана, Ваш герой их утрачивает.");
      }
      ui::Confirm(clan.GetMain(), question, clan.Weak([&clan, heroId, role] {
        // Handing over the leadership drops the viewer's leader flags just before the command goes
        // out. Declining the question leaves them untouched.
        if (role == cClan::CLAN_ROLE_ID_RULER) clan.DropLeaderFlags();
        clan.CommandSetRole(heroId, role);
      }));
    }));
  }
  if (isLeader) {
    const double top = row("Описание героя");
    const auto note = ui::Input(*contents, {150, top, 160, 22}, "note");
    note->SetText(member["note"].Text());
    button("Сохранить", top, clan.Weak([&clan, note = note.Get(), heroId] {
      // The text goes out as typed, so an empty field sends an empty note.
      const QString text = note->Text();
      ui::Confirm(clan.GetMain(), _<cClan>("Сохранить описание героя") + "?",
                  clan.Weak([&clan, heroId, text] { clan.CommandSetHeroNote(heroId, text); }));
    }));
  }
  if (isLeader && !isViewer) {
    button("Исключить", row("Исключить героя из клана"), clan.Weak([&clan, heroId] {
      ui::Confirm(clan.GetMain(), _<cClan>("Исключить из клана") + "?",
                  clan.Weak([&clan, heroId] { clan.CommandKick(heroId); }));
    }));
  }
  // This row asks IsReallyClanLeader, while the others ask IsClanLeader. A viewer for whom only
  // the second holds sees both the note row and this one.
  if (!clan.IsReallyClanLeader() && isViewer) {
    button("Покинуть", row("Покинуть клан"), clan.Weak([&clan] {
      ui::Confirm(clan.GetMain(), _<cClan>("Покинуть клан") + "?", clan.Weak([&clan] { clan.CommandExit(); }));
    }));
  }
  const auto window = Window(clan, contents, markup::Plain(name), {.isModal = true, .OnEscClose = [] {}});
  // The reference is weak, so a window the player has closed leaves nothing to destroy on the next
  // call.
  held = window;
}

}  // namespace clan
