/*
 * Builds the dialogs for work on a hero's items, such as repairing, renaming, socketing, giving
 * away or adding to the shortcut panel. A handler registered in EnumerateItemServices receives the
 * payload p, takes the entries to show from p["l"] and hands a set of options to ShowItemPicker.
 * Where a record callback is given, it turns a raw entry into the record that the tooltip,
 * question, check and send callbacks read, so an extra field they need has to be put there first.
 * Extra controls are created by one callback and found again by name through the picker. The
 * callbacks outlast the handler's call, so they capture the fields of p they use instead of the
 * reference itself.
 */
#include "brindlefen/areas/hero/ServiceRules.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/hero/cItemPicker.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckbox.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Html.h"

// The item services: each opens a picker of the hero's items to which the service applies, and sends the service's
// command with the chosen item and the tool that offered it.
namespace {

// Names given to the extra controls when they are created. The question and send callbacks look
// the controls up by the same constants, so both sides must keep using one name.
constexpr auto NAME_FIELD = "name", SIGNATURE_BOX = "signature", RECIPIENT_FIELD = "recipient", TEXT_FIELD = "text";

// Looks the name up by the item's type id, so two items of one type read the same here. The name a
// player gave to a single item comes from GivenName.
Markup ItemName(const Value& record) { return NameOf("item", record["tid"]); }
QString GivenName(const Value& record) { return record["named"]["name"].Text(); }

// Of a socketed item: the levels its sockets take, and how many of them hold a stone.
Markup SocketsTooltip(const Value& record) {
  // An item whose record has no socket list gets an empty tooltip. Otherwise the first line gives
  // the level range and the second compares the length of the list with max_cnt: two entries with
  // a max_cnt of 3 read "2 / 3".
  const Value jewelry = record["jewelry"];
  if (!jewelry["list"].Exists()) return {};
  return _<cHero>("Уровни камней: от %0 до %1", {jewelry["lmin"], jewelry["lmax"]}) + "<br>" +
         _<cHero>("Инкрустировано: %0 / %1", {jewelry["list"].Size(), jewelry["max_cnt"]});
}

// Returns the bottom edge of the line, which the controls callbacks pass back in turn to tell the
// picker where their content ends.
double SmallLine(cControlBase& contents, const Markup& html, double y, double width) {
  return ui::CenteredInert(contents, cTextF::TEXT_TYPE_MINI, html, y, width)->Bottom();
}

// Escaping has to come first, or the line-break tags added here would be escaped too and show as
// text. The "\r\n" pair is replaced before the single characters so that it gives one break and
// not two; "a\r\nb\nc" becomes three lines.
Markup WithSeparatedLines(const QString& text) {
  return EscapeHtml(text).replace("\r\n", "<br>").replace(u'\n', "<br>").replace(u'\r', "<br>");
}

}  // namespace

// The handlers below all end here, so a change to how the picker is centred or created reaches
// every service at once.
void cHero::ShowItemPicker(const cItemPicker::Options& options) {
  ui::ShowCentered(main_, New<cItemPicker>(main_, options));
}

// Binds action keys to handlers. The keys are plain strings that do not follow the method names
// exactly, for example "make_hole_list" for ActionJewerlyHoleList, so renaming a method must leave
// its key as it is.
void cHero::EnumerateItemServices() {
  AddAction("drestore", &cHero::ActionDrestore);
  AddAction("items_for_restore", &cHero::ActionItemsForRestore);
  AddAction("remove_spells", &cHero::ActionRemoveSpells);
  AddAction("disassemble", &cHero::ActionDisassemble);
  AddAction("ungift", &cHero::ActionUnGift);
  AddAction("remove_item_name", &cHero::ActionRemoveItemName);
  AddAction("item_rename", &cHero::ActionItemRename);
  AddAction("medals_change", &cHero::ActionMedalsChange);
  AddAction("inlay_list", &cHero::ActionInlayList);
  AddAction("deinlay_list", &cHero::ActionDeInlayList);
  AddAction("make_hole_list", &cHero::ActionJewerlyHoleList);
  AddAction("gifts", &cHero::ActionGifts);
  AddAction("items_chose_list", &cHero::ActionItemsChoseList);
  AddAction("forshortcut", &cHero::ActionForShortcut);
}

// Repairs one item with a number of tools of one type. The question names the tool by its type id,
// p["tid"], while the command needs the id of the tool itself, p["id"]; both are captured under
// the name "tool" in their own lambda.
void cHero::ActionDrestore(const Value& p) {
  // A payload without a count means that one tool is used. The same value goes into the question
  // and the command, so the number the player confirms is the number sent.
  const Value tools = p["c"].Exists() ? p["c"] : Value(1);
  ShowItemPicker({.title = _(this, "Выберите артефакт для восстановления прочности"),
                  .items = p["l"],
                  .record = Unowned([](const Value& art, int) {
                    const Value record = cItemPicker::Record(art);
                    // Puts the durability where the record keeps its count, as text: d of 12 and
                    // dmax of 40 give "12/40".
                    record.Set("c", art["d"].Text() + "/" + art["dmax"].Text());
                    return record;
                  }),
                  .answers = {{.question = Weak([this, tool = p["tid"], tools](const Value& record) {
                                 return _(this, "Вы действительно хотите восстановить прочность %0?",
                                          {ItemName(record)}) +
                                        "<br>" + _(this, "Используется") + ": " + NameOf("item", tool) + " x" +
                                        Markup::Escaped(Grouped(tools));
                               }),
                               .send = Weak([this, tool = p["id"], tools](const Value& record) {
                                 CommandDRestore(record["id"], tools, tool);
                               })}}});
}

// Brings back an item the hero has parted with. If it was sold, the question also lists what has
// to be given back, and the dialog grows to hold that list.
void cHero::ActionItemsForRestore(const Value& p) {
  const Markup note =
      _(this, "При восстановлении проданного артефакта потребуется вернуть полученные при продаже ресурсы.");
  const cItemPicker::Answer restore = {
      .question = Weak([this](const Value& record) {
        // Stays empty for an item without sale proceeds, so that %1 in the question adds nothing.
        // Otherwise it gets one line for each resource, with its name and amount.
        Markup resources;
        if (record["incomed_by_sell"].Exists()) {
          resources = "<br>" + _(this, "Потребуется вернуть") + ":<br>";
          for (const Value& resource : record["incomed_by_sell"])
            resources += NameOf("item", resource["tid"]) + " x" + markup::Plain(resource["c"]) + "<br>";
        }
        // The item name and the resource list are passed as arguments with their markup already in
        // them, so the translated phrase itself carries just the two placeholders.
        return _(this, "Восстановить артефакт?%0%1", {"<br><b>" + ItemName(record) + "</b><br>", resources});
      }),
      .send = Weak([this, tool = p["id"]](const Value& record) { CommandRestoreItem(record["id"], tool); }),
      .heightFor = [](const Value& record) { return record["incomed_by_sell"].Exists() ? 250.0 : 150.0; }};
  // The question height follows the same test as the resource list, 250 with proceeds and 150
  // without. If one of the two conditions changes, the other has to change with it.
  ShowItemPicker({.title = _(this, "Выберите артефакт для восстановления"),
                  .items = p["l"],
                  .inRow = cItemPicker::WIDE,
                  .leastCells = 21,
                  .glow = true,
                  .record = Unowned([](const Value& art, int) {
                    const Value record = cItemPicker::Record(art);
                    // Copied only when present, because the question and heightFor both take the
                    // existence of this field as the sign that the item was sold.
                    if (art["incomed_by_sell"].Exists()) record.Set("incomed_by_sell", art["incomed_by_sell"]);
                    return record;
                  }),
                  .tooltip = SocketsTooltip,
                  .controls = Unowned([note](cItemPicker&, cControlBase& contents, double y, double width) {
                    // The note is built once in the handler and captured by value, so this
                    // callback does not need the hero and is wrapped in Unowned. Picker callbacks
                    // that capture this go through Weak instead.
                    return SmallLine(contents, note, y, width);
                  }),
                  .answers = {restore}});
}

// Returns a gift to its giver, with a checkbox that decides whether the signature is dropped. The
// signature text is carried over into the record so that the tooltip can show it before the player
// chooses.
void cHero::ActionUnGift(const Value& p) {
  ShowItemPicker(
      {.title = _(this, "Выберите подарок для возврата"),
       .items = p["l"],
       .glow = true,
       .record = Unowned([](const Value& art, int) {
         const Value record = cItemPicker::Record(art);
         // The tooltip reads this field from the record, not from the raw entry, so without this
         // copy the signature would not reach it.
         if (art["text"].Exists()) record.Set("text", art["text"]);
         return record;
       }),
       .tooltip =
           Unowned([](const Value& record) { return WithSeparatedLines(hero::WrapSignature(record["text"].Text())); }),
       .tooltipAlign = Align::Left,
       .controls = Weak([this](cItemPicker&, cControlBase& contents, double y, double width) {
         // Added under a name because the question and send callbacks get the picker and not this
         // pointer.
         const auto box =
             contents.Add<cCheckbox>({.text = _(this, "Удалить подпись при возврате"), .name = SIGNATURE_BOX});
         // Centring sets the horizontal place and SetY the vertical one; the returned bottom edge
         // then already includes y.
         ui::CenterX(*box, width);
         box->SetY(y);
         return box->Bottom();
       }),
       .answers = {{.question = Weak([this](const Value& record, cItemPicker& picker) {
                      // The box is read when the question is built, so the wording follows its
                      // current state. A box that cannot be found counts as unchecked, which means
                      // the signature is kept.
                      const auto box = picker.Control<cCheckbox>(SIGNATURE_BOX);
                      const bool drop = box && box->IsChecked();
                      return _(this, "Вернуть") + "<br>" + ItemName(record) + "<br>" + _(this, "дарителю?") +
                             "<br><br>" +
                             (drop ? _(this, "Подпись будет удалена") : _(this, "Подпись будет сохранена"));
                    }),
                    .send = Weak([this, tool = p["id"]](const Value& record, cItemPicker& picker) {
                      const auto box = picker.Control<cCheckbox>(SIGNATURE_BOX);
                      // Uses the same test as the question, so the flag sent matches the sentence
                      // the player confirmed.
                      CommandUnGift(record["id"], tool, box && box->IsChecked());
                    }),
                    .questionHeight = 180}}});
}

// Gives a named item another name through an input field above the answers. The field follows the
// selection: it starts with the first item's name and is refilled whenever another item is
// selected.
void cHero::ActionItemRename(const Value& p) {
  // Shared by the three callbacks below, which capture this small lambda by value. It looks the
  // field up again on each call rather than holding on to the control.
  const auto field = [](cItemPicker& picker) { return picker.Control<cTextF>(NAME_FIELD); };
  ShowItemPicker(
      {.title = _(this, "Выберите артефакт"),
       .items = p["l"],
       .glow = true,
       .controls = Weak([this, first = p["l"][0]](cItemPicker&, cControlBase& contents, double y, double width) {
         constexpr double FIELD_WIDTH = 180;
         const auto label = ui::Label(contents, _(this, "Имя") + ":");
         const auto input = ui::Input(contents, {0, y, FIELD_WIDTH, 18}, NAME_FIELD);
         input->SetWordWrap(false);
         // Shows the first entry's name before any selection has been reported; later changes come
         // from onSelect.
         input->SetText(GivenName(first));
         // Label, gap and field are centred as one row. With a label 30 wide and a width of 415,
         // the row is 30 + 5 + 180 = 215, the label starts at 100 and the field at 135.
         const double row = label->Width() + 5 + FIELD_WIDTH;
         label->MoveTo(std::round((width - row) / 2), y);
         input->SetX(label->Right() + 5);
         return input->Bottom();
       }),
       .onSelect = Unowned([field](const Value& record, cItemPicker& picker) {
         // Overwrites what was typed for the item selected before, so a half-written name is not
         // carried over to another item.
         if (const auto input = field(picker)) input->SetText(GivenName(record));
       }),
       .answers = {{.question = Weak([this, field](const Value& record, cItemPicker& picker) -> Markup {
                      const auto input = field(picker);
                      const QString typed = input ? input->Text() : QString();
                      // No question is made for an item without a given name, for an empty field
                      // or for a name left as it was. A missing field reads as empty text and
                      // falls under the same test.
                      if (!record["named"].Exists() || typed.isEmpty() || typed == GivenName(record)) return {};
                      return _(this, "Изменить у артефакта") + "<br>" + ItemName(record) + "<br><br>" +
                             _(this, "имя '%1'", {{}, markup::Plain(GivenName(record))}) + "<br><br>" +
                             _(this, "на '%2'?", {{}, {}, markup::Plain(typed)});
                    }),
                    .send = Weak([this, field, tool = p["id"]](const Value& record, cItemPicker& picker) {
                      CommandItemRename(record["id"], tool, field(picker)->Text());
                    }),
                    .questionHeight = 200}}});
}

// Exchanges tournament wins for items. A cell stands for wins at one place of one tournament, but
// it is drawn as the item they can be turned into, since that is where its tid comes from.
void cHero::ActionMedalsChange(const Value& p) {
  const auto recordText = [](const Value& record) {
    // The %0 slot is filled with empty markup so that the place and the tournament name keep their
    // numbers %1 and %2. The tooltip and the question share this text.
    return _<cHero>("%0 За %1 место. %2", {Markup(), record["place"], NameOf("tournament", record["ttid"])});
  };
  ShowItemPicker({.title = _(this, "Выберите записи для преобразования"),
                  .items = p["l"],
                  .leastCells = 0,
                  .showCount = true,
                  .record = Unowned([](const Value& entry, int) {
                    // The record is built from scratch, as an entry describes wins and not an
                    // item. The win count appears twice: "c" holds it as text, and "wins" keeps
                    // the original value for the comparison in check. From p come the item's type,
                    // the wins it costs (c_out) and the number of items gained (c_in).
                    return Value{{"id", entry["ttid"]},        {"tid", entry["p"]["tid"]},    {"c", entry["c"].Text()},
                                 {"ttid", entry["ttid"]},      {"place", entry["place"]},     {"wins", entry["c"]},
                                 {"c_in", entry["p"]["c_in"]}, {"c_out", entry["p"]["c_out"]}};
                  }),
                  .tooltip = Unowned(recordText),
                  .tooltipAlign = Align::Left,
                  .info = Weak([this](const Value& record) {
                    // Passes on the type id alone, because the record's own id is the tournament's
                    // and does not identify an item.
                    main_.GetData()->ShowItemInfo({{"tid", record["tid"]}});
                  }),
                  .answers = {{.question = Weak([this, recordText](const Value& record) {
                                 // Reads as "c_out times this record into c_in of this item". The
                                 // last phrase continues the numbering at %2 and %3, hence its two
                                 // empty arguments.
                                 return _(this, "Преобразовать записи о победах на турнирах") + "<br>" +
                                        _(this, "%0 х%1", {recordText(record), record["c_out"]}) + "<br>" +
                                        _(this, "на") + "<br>" +
                                        _(this, "%2 х%3?", {{}, {}, ItemName(record), record["c_in"]});
                               }),
                               .send = Weak([this, tool = p["id"]](const Value& record) {
                                 // Here the tool goes first, and the entry is identified by
                                 // tournament and place together instead of by an item id.
                                 CommandMedalsChange(tool, record["ttid"], record["place"]);
                               }),
                               .check = Weak([this](const Value& record) {
                                 // Having just enough wins passes: with c_out of 5, five wins
                                 // return true, while four show the notice and return false.
                                 if (record["wins"].Number() >= record["c_out"].Number()) return true;
                                 ui::Notice(main_, _(this, "У героя пока не хватает таких побед"));
                                 return false;
                               })}}});
}

// Takes stones out of an item. The player chooses between two answers, one that keeps the item and
// one that keeps the stones.
void cHero::ActionDeInlayList(const Value& p) {
  // Builds both answers, so that they differ just in button label, closing phrase and kind. The
  // inner lambdas copy what they need, since this helper and its arguments are gone by the time
  // they run.
  const auto answer = [this, tool = p["id"]](const QString& label, const Markup& keep, int kind) {
    return cItemPicker::Answer{
        .label = label,
        .question = Weak([this, keep](const Value& record) {
          return _(this, "Декрустировать артефакт %0%1", {"<br><br><b>" + ItemName(record) + "</b><br><br>", keep});
        }),
        .send = Weak([this, tool, kind](const Value& record) { CommandDeInlay(record["id"], tool, kind); }),
        .questionHeight = 200};
  };
  const Markup note = _(this, "Выберите атрефакт и укажите, что сохранить");
  // The two buttons send kind 0 to keep the item and kind 1 to keep the stones. The number is part
  // of the command, so the order of the buttons may change but not the pairing of phrase and kind.
  ShowItemPicker({.title = _(this, "Выберите артефакт для декрустации"),
                  .items = p["l"],
                  .inRow = cItemPicker::WIDE,
                  .leastCells = 21,
                  .glow = true,
                  .controls = Unowned([note](cItemPicker&, cControlBase& contents, double y, double width) {
                    return SmallLine(contents, note, y, width);
                  }),
                  .answers = {answer(_(this, "Артефакт"), _(this, "Сохранить артефакт"), 0),
                              answer(_(this, "Камни"), _(this, "Сохранить камни"), 1)}});
}

// Sends an item to another hero with a covering text. No tool takes part: the command consists of
// the item, the recipient and the text, the latter two read from the input fields when they are
// needed.
void cHero::ActionGifts(const Value& p) {
  constexpr double WIDTH = 300, HEIGHT = 400;
  // Gives empty text when the named field is not there, so the callers can use the result without
  // a check.
  const auto typed = [](cItemPicker& picker, const char* name) {
    const auto field = picker.Control<cTextF>(name);
    return field ? field->Text() : QString();
  };
  ShowItemPicker(
      {.title = _(this, "Выберите подарок"),
       .items = p["l"],
       .controls = Weak([this, recipient = p["n"]](cItemPicker&, cControlBase& contents, double y, double width) {
         // Laid out from top to bottom, each control placed from the edges of the one before it:
         // label and recipient on one row, then the heading, the text box and the small note.
         const auto label = ui::Label(contents, _(this, "Кому"), {10, y});
         const auto to = ui::Input(contents, {label->Right() + 5, y, 230, 18}, RECIPIENT_FIELD);
         // Fills in the recipient from the payload. The field stays editable, and what it holds
         // later is what the question shows and the command sends.
         to->SetText(recipient.Text());
         const auto textLabel =
             ui::CenteredInert(contents, cTextF::TEXT_TYPE_SIMPLE, _(this, "Текст"), to->Bottom() + 5, width);
         // Centred by hand: 270 wide within a width of 300 leaves 15 on each side. Automatic
         // sizing and wrapping are off, so the box keeps its 100 units of height and breaks lines
         // just where the player does.
         const auto text = contents.Add<cTextF>({.type = cTextF::TEXT_TYPE_INPUT,
                                                 .x = (width - 270) / 2,
                                                 .y = textLabel->Bottom() + 2,
                                                 .width = 270,
                                                 .height = 100,
                                                 .autoSize = AutoSize::None,
                                                 .wordWrap = false,
                                                 .multiline = true,
                                                 .name = TEXT_FIELD});
         // The recipient is written already: what the player types next is the gift's text.
         text->HoldFocus();
         return SmallLine(contents, _(this, "Старайтесь быть корректными и вежливыми в сопроводительном тексте"),
                          text->Bottom() + 5, width);
       }),
       .answers = {{.question = Weak([this, typed](const Value& record, cItemPicker& picker) {
                      // The recipient is free text and goes through markup::Plain. It sits at %1
                      // because the item name was already added in front of the phrase.
                      return _(this, "Вы действительно хотите подарить") + "<br>" + ItemName(record) + "<br>" +
                             _(this, "герою %1?", {{}, markup::Plain(typed(picker, RECIPIENT_FIELD))});
                    }),
                    .send = Weak([this, typed](const Value& record, cItemPicker& picker) {
                      // Brings line ends to a single "\r" before sending. The pair is replaced
                      // first, otherwise its "\n" would become a second "\r": "a\r\nb\nc" is sent
                      // as "a\rb\rc".
                      QString text = typed(picker, TEXT_FIELD);
                      text.replace("\r\n", "\r").replace(u'\n', u'\r');
                      CommandGift(record["id"], typed(picker, RECIPIENT_FIELD), text);
                    })}},
       .width = WIDTH,
       .height = HEIGHT});
}

// Lets the player take one entry from an offered list. A click on a cell leads straight to the
// question, and the choice is sent as a position in the list, not as an item id.
void cHero::ActionItemsChoseList(const Value& p) {
  ShowItemPicker(
      {.title = _(this, "Выбирайте"),
       .items = p["l"],
       .leastCells = 0,
       .record = Unowned([](const Value& art, int number) {
         const Value record = cItemPicker::Record(art);
         for (const char* key : {"cid", "cn", "cl", "cr"}) record.Remove(key);
         record.Set("time", art["time"]);
         // Keeps the entry's number as passed by the picker. It is what the send callback returns
         // with the offer's id, so the list must reach the picker in its received order.
         record.Set("number", number);
         return record;
       }),
       .answers = {{.question = Weak([this](const Value& record) {
                      Markup text = _(this, "Взять?") + "<br>" +
                                    markup::Colored(markup::GOLD, ItemName(record) + " x" + markup::Plain(record["c"]));
                      // The remaining text is complete without a time; when there is one, it is
                      // formatted, trimmed and put in brackets on a line of its own.
                      if (record["time"].Exists())
                        text += "<br>( " + Markup::Escaped(cTimer::GetTime(record["time"].Number()).trimmed()) + " )";
                      return text;
                    }),
                    .send = Weak([this, offer = p["id"]](const Value& record) {
                      CommandChooseFromList(offer, record["number"]);
                    })}},
       .answerOnClick = true,
       .closeButton = true,
       .isDraggable = true,
       .width = 280,
       .height = 180});
}

// Adds items to the shortcut panel. The picker stays open after an answer, so several items can be
// added in a row, and the command needs nothing but the item's id.
void cHero::ActionForShortcut(const Value& p) {
  ShowItemPicker({.title = _(this, "Для быстрого доступа"),
                  .items = p["l"],
                  .leastCells = 0,
                  .visibleRows = 6,
                  .record = Unowned([](const Value& art, int) {
                    const Value record = cItemPicker::Record(art);
                    // Drops the count, as the question and the command concern the item itself and
                    // not an amount of it.
                    record.Remove("c");
                    return record;
                  }),
                  .answers = {{.question = Weak([this](const Value& record) {
                                 return _(this, "Добавить") + "<br>" + markup::Colored(markup::GOLD, ItemName(record)) +
                                        "<br>" + _(this, "на панель?");
                               }),
                               .send = Weak([this](const Value& record) { CommandAddShortcut(record["id"]); })}},
                  .answerOnClick = true,
                  .closeButton = true,
                  .keepOpen = true});
}

// Uses the picker's own records as they are. The tool's id is captured for the command, while the
// question names just the item.
void cHero::ActionRemoveSpells(const Value& p) {
  ShowItemPicker({.title = _(this, "Выберите артефакт для удаления заклинаний"),
                  .items = p["l"],
                  .answers = {{.question = Weak([this](const Value& record) {
                                 return _(this, "Вы действительно хотите удалить заклинания из") + "<br><br>" +
                                        ItemName(record) + "?";
                               }),
                               .send = Weak([this, tool = p["id"]](const Value& record) {
                                 CommandRemoveItemSpells(record["id"], tool);
                               })}}});
}

// Follows the same pattern as removing spells: the question names the item to be destroyed, and
// the command takes the item first and the tool second.
void cHero::ActionDisassemble(const Value& p) {
  ShowItemPicker(
      {.title = _(this, "Выберите артефакт для разрушения"),
       .items = p["l"],
       .answers = {
           {.question = Weak([this](const Value& record) {
              return _(this, "Вы действительно хотите разрушить") + "<br><br>" + ItemName(record) + "?";
            }),
            .send = Weak([this, tool = p["id"]](const Value& record) { CommandDisassemble(record["id"], tool); })}}});
}

// Takes the given name off an item. The question shows both the type's name and the given one, so
// the player can see which of several similar items is meant.
void cHero::ActionRemoveItemName(const Value& p) {
  ShowItemPicker(
      {.title = _(this, "Выберите артефакт"),
       .items = p["l"],
       .glow = true,
       .answers = {
           {.question = Weak([this](const Value& record) -> Markup {
              // An item without a given name has nothing to remove, so its question stays empty,
              // as in ActionItemRename.
              if (!record["named"].Exists()) return {};
              return _(this, "Вы действительно хотите лишить") + "<br><br>" + ItemName(record) + "<br><br>" +
                     _(this, "всего, что связано с его именем") + "<br><br>" + markup::Plain(GivenName(record)) + "?";
            }),
            .send = Weak([this, tool = p["id"]](const Value& record) { CommandRemoveItemName(record["id"], tool); }),
            .questionHeight = 200}}});
}

// Sets a stone into an item. The payload describes the stone twice over: p["j"] supplies the text
// shown in the question, and p["id"] identifies it in the command.
void cHero::ActionInlayList(const Value& p) {
  ShowItemPicker(
      {.title = _(this, "Выберите артефакт для инкрустации"),
       .items = p["l"],
       .inRow = cItemPicker::WIDE,
       .leastCells = 21,
       .glow = true,
       .tooltip = SocketsTooltip,
       .answers = {{.question = Weak([this, jewel = p["j"]](const Value& record) {
                      // The stone's description is put under the item's name, which is why this
                      // question is given a height of 310, the tallest in these dialogs.
                      return _(this, "Инкрустировать артефакт %0 драгоценным камнем %1",
                               {"<br><br><b>" + ItemName(record) + "</b><br><br>",
                                "<br><br>" + main_.GetData()->MakeJewelryText(jewel)});
                    }),
                    .send = Weak([this, tool = p["id"]](const Value& record) { CommandInlay(record["id"], tool); }),
                    .questionHeight = 310}}});
}

// Adds a socket to an item. The limit from p["max"] is shown as a note and is not compared with
// the chosen item here.
void cHero::ActionJewerlyHoleList(const Value& p) {
  const Markup limit = _(this, "Максимальное количество отверстий: %0", {p["max"]});
  ShowItemPicker(
      {.title = _(this, "Выберите артефакт"),
       .items = p["l"],
       .inRow = cItemPicker::WIDE,
       .leastCells = 21,
       .glow = true,
       .controls = Unowned([limit](cItemPicker&, cControlBase& contents, double y, double width) {
         return SmallLine(contents, limit, y, width);
       }),
       .answers = {
           {.question = Weak([this](const Value& record) {
              return _(this, "Добавить отверстие для драгоценного камня в %0?", {"<br><br>" + ItemName(record)});
            }),
            .send = Weak([this, tool = p["id"]](const Value& record) { CommandMakeJewerlyHole(record["id"], tool); }),
            .questionHeight = 150}}});
}
