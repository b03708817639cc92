// The dialog in which a clan's leader offers another clan war, a map attack or a treaty.

#include "brindlefen/areas/clan/ClanRules.h"
#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/pUtils/Markup.h"

namespace clan {

namespace {

// One block of the dialog. The texts are kept untranslated and pass through the translation when
// the dialog is built, which lets the table be constexpr. In a question %0 is the clan's name,
// while in the map attack's explanation %0 and %1 are names from the catalogue.
struct Section {
  const char* title;
  const char* explanation;
  const char* button;
  const char* question;
  int relation;  // -1 for the map attack
};

// The order here is the order on the screen. MakeDiplomacy loops over the table, so another
// relation needs just another entry; a negative number is taken for the map attack.
constexpr Section SECTIONS[] = {
    {"Клановая война",
     "Клановая война позволяет героям воюющих кланов нападать друг на друга на карте мира без ограничений. Её "
     "наличие обязательно для осады Крепостей и атаки Шахт, находяшихся под контролем игроков.",
     "Объявить войну", "Объявить войну клану %0?", RELATION_WAR},
    {"Нападение на клановую карту",
     "Позволяет героям клана напасть на клановую карту указанного клана. Нападение становится возможным через сутки "
     "после объявления и продолжается два часа. Для перемещения на карту используется %0 или %1. Требует наличия "
     "объявленной клановой войны на всё время нападения.",
     "Объявить нападение на клановую карту", "Объявить нападение на карту клана %0?", -1},
    {"Договор о ненападении",
     "Договор о ненападении позволяет героям кланов находиться на одной клетке карты мира без начала битвы.",
     "Предложить договор о ненападении", "Предложить договор о ненападении клану %0?", RELATION_PIECE},
    {"Договор о совместном имуществе",
     "Договор о совместном владении клановым имуществом включает в себя договор о ненападении. Кроме того, герои "
     "кланов, заключивших такой договор, могут пользоваться клановым имуществом обоих кланов: телепорты, объекты во "
     "Владениях и т.п.",
     "Предложить договор о совместном имуществе", "Предложить договор о совместном имуществе клану %0?",
     RELATION_JOINT},
};

}  // namespace

// Stacks the blocks from top to bottom, with y carrying the lower end of each part to the next.
// Pressing a button only opens a question, and the command is sent from its confirmation.
void MakeDiplomacy(cClan& clan, const Value& record) {
  // The window's size, frame and caption included.
  constexpr double WIDTH = 500, HEIGHT = 550;
  cMain& main = clan.GetMain();
  const Value clanId = record["cid"];
  const Markup name = markup::Plain(record["name"]);
  // Window adds these 30 pixels back, so the page is 470 wide in a window of 500.
  const auto contents = New<cControlBase>(main, {.width = WIDTH - 30});
  const double width = contents->Width();
  double y = 0;
  for (const Section& section : SECTIONS) {
    y = ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE, _<cClan>(section.title), y, width)->Bottom() + 4;
    // Only the map attack's text has placeholders to fill.
    const Markup explanation = section.relation < 0
                                   ? _<cClan>(section.explanation, {NameOf("object", 271), NameOf("item", 1550)})
                                   : _<cClan>(section.explanation);
    y = ui::Centered(*contents, cTextF::TEXT_TYPE_MINI, explanation, y, width)->Bottom() + 6;
    const Markup question = _<cClan>(section.question, {name});
    const int relation = section.relation;
    // The button is centred at (470 - 270) / 2 = 100. Both callbacks are bound to the clan module,
    // since it may go away while the dialog or the question is open.
    ui::TextButton(*contents, _<cClan>(section.button), 270, clan.Weak([&clan, question, clanId, relation] {
      ui::Confirm(clan.GetMain(), question, clan.Weak([&clan, clanId, relation] {
        // The map attack has a command of its own; the others send their relation with the common
        // one.
        relation < 0 ? clan.CommandClanWarsMapAttack(clanId) : clan.CommandClanWarsCall(clanId, relation);
      }));
    }),
                   {(width - 270) / 2, y});
    y += 40;
  }
  // The page is at least 500 high, which with Window's 50 gives 550. Longer translations make the
  // window grow.
  contents->SetHeight(std::max(y, HEIGHT - 50));
  Window(clan, contents, _<cClan>("Отношения с кланом") + " " + name, {.isModal = true});
}

}  // namespace clan
