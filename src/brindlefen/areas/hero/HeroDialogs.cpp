/*
 * Turns server payloads about the hero into dialogs, windows and chat lines. The two checks ask
 * the player something and return the answer through cHero with the identifiers from the payload;
 * the picture check appears after a delay and is bounded in number. Parameter changes are written
 * to the chat, a loaded set is announced if the settings allow it, and the healing picker joins a
 * row of scrolls to a counting window. Handlers that run later hold copies of the payload values,
 * because the references passed in end with the call.
 */
#include "brindlefen/areas/hero/HeroDialogs.h"

#include "brindlefen/areas/hero/cCountWindow.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCapture.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Html.h"

namespace hero {
namespace {

// These numbers are sent to the server as the answer, so they must keep their values.
constexpr int ANSWER_OK = 0, ANSWER_CANCEL = 1;
constexpr double CAPTCHA_DELAY = 5;  // seconds
// The most picture checks open at once. A reply of thousands of them would otherwise cost a window each, though the
// player answers one at a time; further ones are not shown, as message boxes past their own bound are not.
constexpr int MOST_OPEN_CAPTCHAS = 32;
// Set on each picture window and looked for when the open ones are counted.
const QString CAPTCHA_NAME = "captcha";

// The first names the button to press.
Vars CheckValues(const Value& params) {
  // An even number asks for OK, an odd one for Cancel. It takes %0 in the text, so the payload's
  // own values begin at %1.
  Vars values = {params["t"].Long() % 2 == 0 ? Markup("OK") : Markup("Cancel")};
  const Value prefixes = params["vars_trans"];
  if (!prefixes.Exists()) {
    for (const Value& value : params["vars"]) values.push_back(value);
  }
  // Prefixes and values are paired by index. A prefix makes its value part of a catalogue key:
  // "a::" and 5 look up "a::5". An empty prefix passes the value through as it is.
  for (int index = 0; index < prefixes.Size(); ++index) {
    const Value value = params["vars"][index];
    if (value.Exists())
      values.push_back(prefixes[index].Truthy() ? Var(__(prefixes[index].Text() + value.Text())) : Var(value));
  }
  return values;
}

Markup CheckText(const Value& params) {
  const Markup title = NameOf("dialog", params["did"]);
  const QString key = "dialog::text::" + params["did"].Text();
  // A name that still contains its own key has no translation, so the title is left out. A missing
  // text gives a line saying that the writing is illegible.
  return (title.Html().contains("dialog::name::") ? Markup() : title + "\n\n") +
         (!HasCatalogueText(key) ? _<cHero>("Надпись неразборчива...") : __(key, CheckValues(params)));
}

bool AreEnoughCaptchasOpen(const Container& layer) {
  int count = 0;
  for (int index = 0; index < layer.ChildCount(); ++index) {
    // The name is tested first, so other windows on the layer do not raise the count.
    if (layer.ChildAt(index)->Name() == CAPTCHA_NAME && ++count >= MOST_OPEN_CAPTCHAS) return true;
  }
  return false;
}

void ShowCaptcha(cMain& main, const Value& params) {
  // Tested when the window is due and not when its timer is set, so checks that arrive together
  // are counted one after another as they open.
  if (AreEnoughCaptchasOpen(*main.GetDialogSprite())) return;
  constexpr double WIDTH = 300;
  const Markup request = _<cHero>("Введите текст с изображения");
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = 140});
  const auto picture =
      contents->Add<cCapture>({.box = {.x = (WIDTH - 128) / 2, .y = 8, .width = 128, .height = 52, .border = 9},
                               .request = main.GetServerRoot() + "php/kcaptcha/index.php"});
  ui::HandCursor(main, *picture);
  const auto field = ui::Input(*contents, {(WIDTH - 80) / 2, picture->Bottom() + 10, 80, 18});
  contents->ClipToContent();

  const auto window = New<cWindow>(main, {.caption = request,
                                          .contents = contents,
                                          .flags = cWindow::FLAG_NEED_CENTER,
                                          .box = {.width = 330, .height = 220, .shadow = true, .isModal = true}});
  // The window is captured by reference, not by an owning one: the button that keeps this handler
  // sits inside the window's contents, and ownership would close a circle that keeps the window
  // alive.
  const auto answer = window->Weak([&main, &window = *window, field, params, request] {
    const QString typed = field->Text();
    // An empty answer repeats the request and leaves the window open, with nothing sent.
    if (typed.isEmpty()) {
      ui::Message(main, request);
      return;
    }
    main.Module<cHero>().CommandBotCaptchaCheck(typed, params["id"], params["t"], params["tt"]);
    window.Destroy();
  });
  ui::OkButton(*contents, answer, {(WIDTH - ui::OK_BUTTON_WIDTH) / 2, field->Bottom() + 10});
  ui::Center(*window, {0, 0, cMain::WINDOW_WIDTH + main.CHAT_WIDTH, cMain::WINDOW_HEIGHT - cMain::TOP_HEIGHT});
  window->SetName(CAPTCHA_NAME);
  main.GetDialogSprite()->AddChild(window);
  // It comes unasked, perhaps while the player types in the chat, where the answer would be said aloud; a click on the
  // picture for another one leaves the keys here.
  field->HoldFocus();
}

Markup ChangeText(double change) {
  // The sign is written here and the number is taken without its own, so a change of -1500 gets
  // one red minus before the grouped 1500.
  return Markup(change > 0 ? "<FONT COLOR='#22FF22'>+" : "<FONT COLOR='#FF2222'>-") +
         Markup::Escaped(cUtils::GetSeparatedText(std::abs(change))) + "</FONT>";
}

constexpr double SCROLL_CELL = 44, SCROLL_GAP = 20;

// Choosing a scroll gives the window's stepper a new maximum and sets it back to 1, so a count
// chosen for one scroll does not carry over to another.
Ref<cItemsControll> AddScrolls(cCountWindow& window, const Value& scrolls) {
  cMain& main = window.GetMain();
  const auto limitCount = window.Weak(
      [&window](const Value& count) { window.GetStepper().SetParams({.maxValue = count.Number(), .value = 1}); });
  const auto showInfo = window.Weak([&main](const Value& scroll) { main.GetData()->ShowItemInfo(scroll); });
  const auto row = window.GetDetails().Add<cItemsControll>({.itemWidth = SCROLL_CELL,
                                                            .itemHeight = SCROLL_CELL,
                                                            .indent = SCROLL_GAP,
                                                            .selectable = true,
                                                            .callBack = limitCount,
                                                            .ctrlClick = showInfo});
  // Cells are made on demand after this function returns, so the list is owned jointly with the
  // handler that reads it.
  const auto offered = std::make_shared<const std::vector<Value>>(scrolls.Items());
  row->SetLazyItems({.count = static_cast<int>(offered->size())}, window.Weak([&main, offered](int index) {
    const Value& scroll = offered->at(index);
    return New<cCommonItem>(main, {.p = scroll,
                                   .box = {.width = SCROLL_CELL, .height = SCROLL_CELL},
                                   .image = ServerFile("pics/items/", scroll["tid"].Text(), ".png"),
                                   .tooltip = NameOf("item", scroll["tid"])});
  }));
  return row;
}

}  // namespace

void ActionBotCheck(cMain& main, const Value& params) {
  // The outer lambda may use references, as it is called before the function returns. The handler
  // it gives back outlives the call and therefore copies the payload and the button.
  const auto answer = [&](int button) {
    return main.Weak(
        [&main, params, button] { main.Module<cHero>().CommandBotCheck(params["id"], params["t"], button); });
  };
  // A payload without a modal flag gives a modal dialog; the flag has to be present and false to
  // turn that off.
  const auto dialog = cDialog::ShowDialog(main, {.text = CheckText(params),
                                                 .width = params["width"].Number(350),
                                                 .height = params["height"].Number(220),
                                                 .isModal = !params["modal"].Exists() || params["modal"].Truthy(),
                                                 .OnOk = answer(ANSWER_OK),
                                                 .OnCancel = answer(ANSWER_CANCEL)});
  // No dialog may come back, and then there is no text to listen to for links.
  if (!dialog) return;
  dialog->GetText()->On(Event::LINK,
                        main.Weak([&main](const Event& event) { main.Module<cHero>().LinkHandler(event.text); }));
}

void ActionBotCaptchaCheck(cMain& main, const Value& params) {
  const auto show = main.Weak([&main, params] { ShowCaptcha(main, params); });
  // Detached because the entry is not stored anywhere, and the timer has to outlive this function.
  cTimer::addFunction({.interval = CAPTCHA_DELAY, .func = show, .delay = 1}).Detach();
}

void ActionParamChange(cMain& main, const Value& params) {
  cHero::Chat& chat = main.Module<cHero>().GetParts().chat;
  // Read once, so all lines from one payload carry the same time.
  const Markup time = Markup::Escaped(cTimer::GetClockTime(cUtils::GetServerNow()));
  for (const Value& entry : params["list"]) {
    const QString key = "param::name::" + entry["p"].Text();
    // A parameter without a name in the catalogue is passed over without a line.
    if (!HasCatalogueText(key)) continue;
    // An entry with a duration uses the longer line. The duration is passed in either case, but
    // the shorter line has no %3 to show it.
    const char* line =
        entry["t"].Truthy()
            ? "<FONT COLOR='#CCCCCC'>%0</FONT> У героя изменился параметр: <FONT COLOR='#DAA520'>%1</FONT> на %2. Срок "
              "эффекта: %3"
            : "<FONT COLOR='#CCCCCC'>%0</FONT> У героя изменился параметр: <FONT COLOR='#DAA520'>%1</FONT> на %2";
    chat.WriteInChat(_<cHero>(line, {time, __(key), ChangeText(entry["c"].Number()),
                                     Markup::Escaped(cTimer::NumberToDate(entry["t"].Number()))}) +
                     "\n");
  }
}

void ShowSetLoaded(cMain& main, cSavedSetBar::Kind kind, const Value& set) {
  // By kind.
  constexpr std::array NOTICES{"Набор артефактов #%0 загружен", "Набор навыков #%0 загружен",
                               "Набор заклинаний #%0 загружен"};
  if (!cGameOptions::GetOption("settings", "systemMessages").Truthy()) return;
  // The notices stand in the order of the kinds; at() throws for a kind beyond them instead of
  // reading past the array.
  Markup text = _<cHero>(NOTICES.at(kind), {set});
  if (const QString name = cSavedSetBar::GetSetName(main, kind, set.Int()); !name.isEmpty()) {
    // The name is plain text joined to markup, so it is escaped first.
    text += "<br>" + EscapeHtml(name);
  }
  cDialog::ShowDialog(main, {.text = text, .buttons = cDialog::BUTTON_OK});
}

void ShowHealScrolls(cMain& main, const Value& params) {
  constexpr double LEAST_WIDTH = 270, HEIGHT = 182, EDGE = 10, FRAME = 20;
  // One row of every scroll: the picker widens to hold a row longer than it as far as the game window holds whole
  // cells, and a longer row is moved along by its arrows.
  const double most = cMain::WINDOW_WIDTH - FRAME - 2 * EDGE + SCROLL_GAP;
  // A cell and its gap take 64. In a wide enough game window 5 scrolls give a row of 320 and a
  // width of 320 - 20 + 20 = 320, while 3 give 192 and the least width of 270 applies. The last
  // cell needs no gap after it, which is why one gap is added to the bound above and taken off
  // again below.
  const double row = std::min(params["s"].Size() * (SCROLL_CELL + SCROLL_GAP),
                              std::floor(most / (SCROLL_CELL + SCROLL_GAP)) * (SCROLL_CELL + SCROLL_GAP));
  const Point size{std::max(LEAST_WIDTH, row - SCROLL_GAP + 2 * EDGE), HEIGHT};
  const Value stack = main.Module<cHero>().GetUnitBySlotNumber(params["u"]["s"]);
  // The stack may no longer be in its slot, and then no picker opens.
  if (!stack.Exists()) return;
  // The window needs its handler before the cells exist, and the cells need the window. The
  // handler therefore shares this holder, which is filled once they are made. The reference in it
  // is weak, so the handler does not own a part of its own window.
  const auto scrolls = std::make_shared<WeakRef<cItemsControll>>();
  // Gives back whether a scroll was chosen; without one no command is sent.
  const auto heal = main.Weak([&main, scrolls, stackId = params["u"]["id"]](double count) {
    const Value scroll = (*scrolls)->GetCurrentItemData();
    if (scroll.Exists()) main.Module<cHero>().CommandHealByScroll(stackId, scroll["tid"], count);
    return scroll.Exists();
  });
  // The maximum of 1 holds until a chosen scroll brings its own.
  const auto window = New<cCountWindow>(main, {.size = size,
                                               .title = _<cHero>("Выберите свиток для лечения"),
                                               .subject = NameOf("unit", stack["tid"]),
                                               .maxValue = 1,
                                               .OnOk = heal});
  const auto cells = AddScrolls(*window, params["s"]);
  *scrolls = cells;
  const double room = size.x - 2 * EDGE;
  // Five cells take 5 * 44 + 4 * 20 = 300, exactly the room in a window 320 wide, so the half
  // pixel keeps rounding from bringing in the arrows for a row that fits.
  if (cells->Width() > room + 0.5) {
    ui::CenterX(
        *ui::ScrollAcross(window->GetDetails(), cells, room, {.pitch = SCROLL_CELL + SCROLL_GAP, .entry = SCROLL_CELL}),
        size.x);
  } else {
    ui::CenterX(*cells, size.x);
  }
  ui::ShowCentered(main, window);
}

}  // namespace hero
