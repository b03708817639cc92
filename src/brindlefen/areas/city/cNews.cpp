/*
 * Shows a scrolling column of news cards, each with a headline and date above an optional body.
 * Update replaces the whole page, and MakeCard builds a card when the lazy view asks for it, so a
 * long list costs little until it is scrolled.
 */
#include "brindlefen/areas/city/cNews.h"

#include "brindlefen/areas/city/CityWidgets.h"
#include "brindlefen/pControls/Panels.h"
#include "brindlefen/pControls/cLazyView.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pWire/Doors.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double INDENT = 5, HEADER_HEIGHT = 20;

Ref<cTextF> HeaderText(cControlBase& header, const Markup& html, Color color) {
  const auto text = header.Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI,
                                        .text = html,
                                        .x = INDENT,
                                        .color = color,
                                        .wordWrap = false,
                                        .fixedSize = true});
  ui::CenterY(*text, HEADER_HEIGHT);
  return text;
}

}  // namespace

cNews::cNews(cMain& main, const Options& options) : cControlBase(main, options) {
  // Keeps the news within the size given in the options, which Update also uses for its layout.
  ClipTo(options.width, options.height);
}

void cNews::Update(const Value& list) {
  // List and scroll bar both live in the page, so destroying it clears the previous news at once.
  if (page_) page_->Destroy();
  const auto page = Add<cControlBase>({});
  page_ = page;

  const double viewHeight = Height() - 2 * INDENT;
  // The cards are made as they scroll into sight, each on whole pixels.
  const auto items = std::make_shared<const std::vector<Value>>(list.Items());
  const auto makeCard = Weak([this, items](int index) -> Ref<DisplayObject> {
    const auto card = MakeCard(items->at(index));
    // The holder rounds the height up: a card of 40.3 takes 41, so the next one starts on a whole
    // pixel.
    const auto holder = New<cControlBase>(main_, {.height = std::ceil(card->Height())});
    holder->AddChild(card);
    return holder;
  });
  const auto cards =
      New<cLazyView>(main_, {.box = {.x = INDENT, .y = INDENT, .width = Width() - 30},
                             .list = {.count = static_cast<int>(items->size()), .gap = INDENT, .measured = makeCard}});
  ui::Scroll(*page, cards, viewHeight);
}

// The pictures of a body load under the rule of all texts: from the game's site and its content, and nowhere else.
Ref<cControlBase> cNews::MakeCard(const Value& newsItem) const {
  // Must equal the width that Update gives the list.
  const double width = Width() - 30;
  const auto card = New<cControlBase>(main_);
  const auto header = ui::FramedBox(*card, {0, 0, width, HEADER_HEIGHT}, cBorder::TYPE_8);
  const auto date = HeaderText(*header, markup::Plain(newsItem["d"]), 0xFFFFFF);
  // The date is placed first, since its left edge limits the headline.
  date->SetX(Round(width - INDENT - date->Width()));
  const auto headline = HeaderText(*header, markup::Plain(newsItem["h"]), cTextF::GOLD);
  // A long headline is cut where the date begins. With the date at 335, the clip is 330 wide and
  // runs from 5 to 335.
  headline->SetClip(Rect(0, 0, date->X() - INDENT, headline->Height()));

  // Carriage returns and backslashes are dropped before the text is read as markup.
  const QString body = newsItem["t"].Text().remove(u'\r').remove(u'\\');
  // Without a body the card is just its header.
  if (body.isEmpty()) return card;
  // A news item's body is markup of the server's, with its links and pictures.
  card->SetHeight(
      ui::Mini(*card, Markup::FromServer(Door::CITY_NEWS, body), {INDENT, HEADER_HEIGHT}, width - 2 * INDENT)
          ->Bottom() +
      INDENT);
  return card;
}
