/*
 * Shows a battle's lines through a cLog that fills its whole box, handing it functions instead of
 * finished text. Make creates that log, so it must run before any of the setters or the methods
 * that add lines.
 */
#include "brindlefen/areas/chat/cBattleLog.h"

#include <memory>

#include "brindlefen/areas/chat/cLog.h"

cBattleLog::cBattleLog(cMain& main, const Options& options) : cControlBase(main, options.box), options_(options) {}

cBattleLog::~cBattleLog() = default;

void cBattleLog::Make() {
  // Leaves out the position, which this control has already taken; the log begins at its own
  // corner.
  const BoxOptions box{.width = options_.box.width, .height = options_.box.height};
  ClipTo(box.width, box.height);
  log_ = Add<cLog>({.box = box,
                    .textAddToEnd = options_.textAddToEnd,
                    .maxMessage = options_.maxMessage,
                    .branchFontSize = "battlelogFontSize"});
  log_->Make();
}

void cBattleLog::SetAddTextToEnd(bool value) { log_->SetAddTextToEnd(value); }

void cBattleLog::SetMaxMessage(int value) { log_->SetMaxMessage(value); }

void cBattleLog::AddLine(Function<Markup()> makeHtml) {
  log_->AddText(Unowned([makeHtml = std::move(makeHtml)] { return makeHtml() + "<BR>"; }));
}

void cBattleLog::AddLines(int count, Function<Markup(int)> makeHtml) {
  // All lines share one copy of the function, which lives until the last of them is dropped.
  const auto make = std::make_shared<const Function<Markup(int)>>(std::move(makeHtml));
  for (int index = 0; index < count; ++index) {
    log_->AddText(Unowned([make, index] { return (*make)(index) + "<BR>"; }));
  }
}
