/*
 * Builds conversation pages out of catalogue text and acts on the links in them. A link either
 * opens information on the client or sends the server a command. On a standalone page the first
 * command that is sent blocks further links, and an error reply lifts the block.
 */
#include "brindlefen/pGame/tavern/cQuest.h"

#include <QRegularExpression>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGame/hero/cHero.h"
#include "brindlefen/pGame/menu/cHelp.h"
#include "brindlefen/pUtils/EventLink.h"
#include "platform/base/Html.h"

namespace {

// A catalogue text may name further ones, but must not go on for ever by naming itself.
constexpr int MAX_KEYS = 1000;

// The hero's name is inserted last and escaped, so neither key marks nor markup characters in it
// are interpreted.
QString PreparePage(QString text, const QString& heroName) {
  static const QRegularExpression BREAKS(R"([\n\r\\])"), KEY("__(.*?)__"), NAME("@@.*?@@");
  text.remove(BREAKS);
  for (int count = 0; count < MAX_KEYS; ++count) {
    const QRegularExpressionMatch key = KEY.match(text);
    if (!key.hasMatch()) break;
    text.replace(key.capturedStart(), key.capturedLength(), __(key.captured(1)));
  }
  return text.split(NAME).join(EscapeHtml(heroName));
}

}  // namespace

bool cQuest::HandleError(int code, const Value& details) {
  // Cleared before the base class handles the error, so the page can be answered again.
  answeredText_ = nullptr;
  return cModuleBase::HandleError(code, details);
}

Ref<cTextF> cQuest::AddPageText(cControlBase& page, const QString& text, Point size) const {
  const auto field = page.Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                       .text = PreparePage(text, main_.Module<cHero>().GetHeroName()),
                                       .width = size.x,
                                       .fixedSize = true});
  // Places the scroll bar 6 beyond the text, at 456 for a page 450 wide.
  ui::Scroll(page, field, size.y)->SetX(size.x + 6);
  return field;
}

Ref<cControlBase> cQuest::MakeDialogPage(const QString& text, Point size) {
  const auto page = New<cControlBase>(main_);
  // Held weakly because the handler belongs to this same field, and a strong reference would keep
  // the field alive through itself.
  const WeakRef field = AddPageText(*page, text, size);
  field->On(Event::LINK, Weak([this, field](const Event& event) {
              // Links that only show information return false and leave the page open to an
              // answer.
              if (answeredText_.Lock() != field.Lock() && FollowLink(event.text, {})) answeredText_ = field;
            }));
  return page;
}

Ref<cControlBase> cQuest::MakeNonAloneDialogPage(const QString& text, Point size) {
  const auto page = New<cControlBase>(main_);
  // The page's own name goes along with each link, which tells apart pages that are on screen
  // together.
  const Value origin{{"alone", false}, {"targetname", page->Name()}};
  AddPageText(*page, text, size)->On(Event::LINK, Weak([this, origin](const Event& event) {
                                       FollowLink(event.text, origin);
                                     }));
  return page;
}

bool cQuest::FollowLink(const QString& target, const Value& addedParams) {
  const auto [command, params] = EventLink::Parse(target);
  // Added values replace those of the same name in the link, so a link's text cannot override the
  // page's origin.
  for (const auto& [key, value] : addedParams.Entries()) params.Set(key, value);
  if (command == "help") main_.Module<cHelp>().ShowHelp(params["id"].Text());
  // The hero module gets the unparsed link, not the parameters completed above.
  if (QStringList{"object", "unit", "item", "minimap"}.contains(command)) main_.Module<cHero>().LinkHandler(target);
  if (command == "list") CommandQuests(questerId_);
  if (command == "action") CommandAction(params);
  return command == "list" || command == "action";
}
