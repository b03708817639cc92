/*
 * Shows the current world events as one long scrolling text that turns into an editable field when
 * the player starts typing. The constructor gathers the blocks in display order and ShowBlock
 * feeds them to a markup view, lists entry by entry. The blocks are kept, because StartTyping
 * later joins them through Text into the field that replaces the view. Both the view and the field
 * use the same link handler, and that swap happens once, since it destroys the view whose keys
 * trigger it.
 */
#include "brindlefen/areas/hero/cEventsWindow.h"

#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cMarkupView.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pUtils/EventLink.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/system/Browser.h"
#include "platform/text/TextMoves.h"

namespace {

constexpr double WIDTH = 600, HEIGHT = 500, BOX_WIDTH = 574, BUTTON_ROW = 30;

}  // namespace

markup::ListBlock cEventsWindow::MakeForumInfo(const Value& topics) {
  std::vector<Value> list = topics.Items();
  // Taken before the list is moved into the maker, which leaves the local list without a
  // dependable size.
  const int count = static_cast<int>(list.size());
  return {_<cHero>("Важные темы на форуме"), count, Unowned([list = std::move(list)](int index) {
            // The link carries the index from zero, as the link handler looks the topic up by it,
            // while the reader sees numbers from one: the first topic shows "1." and links to
            // "forum?n=0".
            const Markup link = markup::Link("forum?n=" + markup::Plain(index), _<cHero>("Читать"));
            return markup::Plain(index + 1) + ". " + markup::Plain(list[static_cast<std::size_t>(index)]["t"]) +
                   " <u>" + link + "</u><br>";
          })};
}

markup::ListBlock cEventsWindow::MakeMonstersAttackInfo(const Value& attacks) {
  std::vector<Value> list = attacks.Items();
  const int count = static_cast<int>(list.size());
  return {_<cHero>("Данные разведки о нападениях монстров"), count, Unowned([list = std::move(list)](int index) {
            const Value& attack = list[static_cast<std::size_t>(index)];
            Markup entry = _<cHero>("Нападение на") + " ";
            // The number selects both the wording and the field that names the place: 30 reads
            // `fid`, 31 to 36 read `rid`, and 101 to 109 read `fortress_id`. With 33 the entry
            // names a region; another number, such as 40, adds no place at all.
            const int target = attack["est"].Int();
            if (target == 30) {
              entry += _<cHero>("земли фракции") + " " + NameOf("fraction", attack["fid"]) + ". ";
            } else if (target >= 31 && target <= 36) {
              entry += NameOf("region", attack["rid"]) + ". ";
            } else if (target >= 101 && target <= 109) {
              entry += _<cHero>("крепость") + " " + NameOf("fortress", attack["fortress_id"]) + ". ";
            }
            // State -1 adds the expected time and 0 says that the attack is being repelled. A
            // missing or different state adds nothing, so the entry ends after the place.
            const int state = attack["s"].Int(1);
            if (attack["s"].Exists() && state == -1) {
              entry +=
                  _<cHero>("Ожидается в") + " " + Markup::Escaped(cTimer::GetFullTime(attack["d"].Number())) + ". ";
            } else if (attack["s"].Exists() && state == 0) {
              entry += _<cHero>("Отражается") + ".";
            }
            return entry + "<br>";
          })};
}

cEventsWindow::cEventsWindow(cMain& main, const Value& params)
    : cWindow(main, {.flags = FLAG_NEED_CENTER, .box = {.border = 3, .shadow = true, .isModal = true}}) {
  const Value data = params["data"];
  cHero::News& news = main.Module<cHero>().GetParts().news;
  // The order here is the order on the screen, and Text walks the same list, so the view and the
  // editable field agree.
  blocks_ = {MakeForumInfo(data["f"]),
             news.DescribeAstrologers(data["a"]),
             MakeMonstersAttackInfo(data["ma"]),
             news.DescribeCommonCause(data["cc"]),
             news.DescribeOpenVotes(data["v"]),
             news.DescribeOpenEvents(data["e"]),
             news.DescribeOpenTournaments(data["t"])};
  const auto contents = New<cControlBase>(main, {.width = WIDTH, .height = HEIGHT});
  contents_ = contents;
  const auto title = contents->Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_TITLE, .text = _(this, "События"), .size = 14, .wordWrap = false});
  ui::CenterX(*title, WIDTH);
  const double top = title->Bottom() + 5;
  // Shown as the input box shows it, until it is typed into.
  const auto like = New<cTextF>({.type = cTextF::TEXT_TYPE_INPUT, .size = 14, .fixedSize = true});
  // Takes the format of an input field and leaves 30 at the bottom for the button; StartTyping
  // computes the same height for its field, so the swap does not shift the layout.
  view_ = contents->Add<cMarkupView>({.width = BOX_WIDTH,
                                      .height = HEIGHT - top - BUTTON_ROW,
                                      .format = like->DefaultFormat(),
                                      .background = 0x342210,
                                      .border = 0x734A29});
  view_->MoveTo(0, top);
  for (const Block& block : blocks_) ShowBlock(block);
  bar_ = contents->Add<cScrollbar>({.target = view_});
  followLink_ = Unowned([topics = data["f"]](Event& event) {
    const auto [command, link] = EventLink::Parse(event.text);
    const QString address = topics[link["n"].Int()]["l"].Text();
    if (command == "forum" && (address.startsWith("http://") || address.startsWith("https://"))) Browser::Open(address);
  });
  view_->On(Event::LINK, followLink_);
  // Text still being composed by an input method arrives as PREEDIT rather than as a key press, so
  // both have to be able to start the typing.
  for (const EventType type : {Event::KEY_PRESS, Event::PREEDIT}) {
    view_->On(type, Weak([this](Event& key) {
                if (Types(key)) StartTyping(key);
              }));
  }
  ui::OkButton(*contents, Weak([this] { Destroy(); }), {(WIDTH - ui::OK_BUTTON_WIDTH) / 2, HEIGHT - ui::BUTTON_HEIGHT});
  contents->ClipTo(WIDTH, HEIGHT);
  ClipTo(WIDTH + 30, HEIGHT + 30);
  SetContents(contents);
}

// The block, preceded by a line break, as paragraphs of the box: a list's heading with its first entry, then each
// entry, made as it comes into sight.
void cEventsWindow::ShowBlock(const Block& block) {
  if (const auto* html = std::get_if<Markup>(&block)) {
    // Markup that is already whole is split into paragraphs, so that the view handles it in pieces
    // as it does the lists.
    for (const Markup& paragraph : cMarkupView::Paragraphs("<br>" + *html)) view_->Append(paragraph);
    return;
  }
  const markup::ListBlock& list = std::get<markup::ListBlock>(block);
  // At least one paragraph is asked for, so that an empty list still shows its heading. With three
  // entries, index 0 gives the heading and entry 0, and indexes 1 and 2 give one entry each.
  view_->AppendMade(std::max(list.Count(), 1), Unowned([list](int index) {
                      return index == 0 ? "<br>" + list.Heading() + list.Entries(0, 1) : list.Entries(index, index + 1);
                    }));
}

// The text of the box as one field shows it.
Markup cEventsWindow::Text() const {
  Markup html;
  for (const Block& block : blocks_) {
    const auto* list = std::get_if<markup::ListBlock>(&block);
    // The leading break and the order must match what ShowBlock puts in the view, or the selection
    // carried over by StartTyping would fall on other characters.
    html += "<br>" + (list ? list->Whole() : std::get<Markup>(block));
  }
  return html;
}

// A key that changes a text, as an input box takes it.
bool cEventsWindow::Types(const Event& key) {
  // An empty composition changes no text and does not start the typing.
  if (key.type == Event::PREEDIT) return !key.text.isEmpty();
  const int shortcut = text_moves::ShortcutOf(key);
  // Among shortcuts, paste and cut count as typing. Others, such as copy, stay with the view even
  // if the key carries text, which is why this test comes before the one on the text.
  if (shortcut != 0) return shortcut == 'V' || shortcut == 'X';
  return key.keyCode == KEY_BACKSPACE || key.keyCode == KEY_DELETE || key.keyCode == KEY_ENTER || !key.text.isEmpty();
}

// The box becomes one editable field of the whole text, showing the same lines with the same selection, and the key
// goes to it.
void cEventsWindow::StartTyping(const Event& key) {
  // The selection and the scroll place have to be read while the view still exists; it is
  // destroyed below.
  const cMarkupView::Places places = view_->PlacesInText();
  const Point place = view_->Position();
  const double height = HEIGHT - place.y - BUTTON_ROW;
  const auto box = contents_->Add<cTextF>({.type = cTextF::TEXT_TYPE_INPUT,
                                           .text = Text(),
                                           .x = place.x,
                                           .y = place.y,
                                           .width = BOX_WIDTH,
                                           .height = height,
                                           .size = 14,
                                           .autoSize = AutoSize::None,
                                           .fixedSize = true});
  // The scrollbar goes along with the view it is attached to, and both members become null, so no
  // reference to the destroyed controls remains here. The field gets a scroll of its own.
  std::exchange(bar_, nullptr)->Destroy();
  std::exchange(view_, nullptr)->Destroy();
  ui::Scroll(*contents_, box, height);
  box->On(Event::LINK, followLink_);
  box->SetSelection(places.anchor, places.caret);
  box->SetScrollLine(box->LineOf(places.topBegin) + places.topLine + 1);
  box->HoldFocus();
  Event typed = key;
  // The copy is meant for the field alone. If it bubbled, the controls above would receive a
  // second event for a single key.
  typed.bubbles = false;
  // Sent last, when the field has its selection and focus, so the first key acts where the player
  // had the caret instead of being lost.
  box->Dispatch(typed);
}
