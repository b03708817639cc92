#include "brindlefen/pWire/cLogWindow.h"

#include <QRegularExpression>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cTextView.h"
#include "brindlefen/pWire/RequestStats.h"
#include "brindlefen/pWire/cGate.h"
#include "platform/base/Html.h"

QString MaskSecrets(QString text, const QString& cookie) {
  // `p` is a secret only as a text: as a record it holds a command's params, and as a number a page.
  static const QRegularExpression secretValue(
      R"re(("(?:password2?|pass|pold|pnew|value|code|answer|key|auth_key|access_token|signedRequest)"\s*:\s*)(?:"(?:[^"\\]++|\\.)*+"?|[\d.-]+)|("p"\s*:\s*)"(?:[^"\\]++|\\.)*+"?)re");
  static const QRegularExpression accountId(R"re(("auto_account"[^{}]*+\{[^{}]*?"id"\s*:\s*)"?\w+"?)re");
  // In these commands `a` is the answer to the control question; in a reply it names an action.
  static const QRegularExpression commandWithAnswer(R"re("m":"(?:NewPassword|MoveHero\d|SNChangeAccount\d)")re");
  static const QRegularExpression answer(R"re(("a":)"(?:[^"\\]++|\\.)*+")re");
  text.replace(secretValue, R"(\1\2"***")").replace(accountId, R"(\1"***")");
  if (text.contains(commandWithAnswer)) text.replace(answer, R"(\1"***")");
  return cookie.isEmpty() ? text : text.replace(cookie, "***");
}

void cLogWindow::Append(const QString& text) {
  const QString masked = MaskSecrets(text, main_.GetGate() ? main_.GetGate()->GetCookie()["value"].Text() : QString());
  text_ += masked;
  if (IsShown()) field_->AppendText(masked);
}

void cLogWindow::Clear() {
  text_.clear();
  if (field_) field_->SetText({});
}

bool cLogWindow::IsShown() const { return field_ && field_->Parent(); }

void cLogWindow::Toggle() {
  if (IsShown()) return std::exchange(field_, nullptr)->Destroy();
  Append(u'\n' + main_.GetStats().ToPlayerText());
  // Laid out only where it is seen: the log only grows, and may hold more than any field could lay out at once.
  field_ = main_.GetDialogSprite()->AddChild(New<cTextView>(cTextView::Options{
                                                 .width = cMain::WINDOW_WIDTH - 6,
                                                 .height = 500,
                                                 .format = {.size = 10},
                                                 .background = 0xFFFFFF,
                                             }),
                                             3, cMain::TOP_HEIGHT + 3);
  field_->SetText(text_);
  field_->ScrollToEnd();
}

void cLogWindow::AttachTo(DisplayObject& meter) {
  ui::Tooltip(main_, meter, Weak([this] { return EscapeHtml(main_.GetStats().ToPlayerText().trimmed()); }),
              {.align = Align::Left, .size = 9});
  meter.On(Event::RELEASE, Weak([this] { Toggle(); }));
}
