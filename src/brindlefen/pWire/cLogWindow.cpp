#include "brindlefen/pWire/cLogWindow.h"

#include <QRegularExpression>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cMarkupView.h"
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
  QString masked = MaskSecrets(text, main_.GetGate() ? main_.GetGate()->GetCookie()["value"].Text() : QString());
  if (masked.contains(u'\r')) masked.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
  const QStringView rest(masked);
  for (qsizetype begin = 0;;) {
    const qsizetype end = rest.indexOf(u'\n', begin);
    const QString piece = rest.sliced(begin, (end < 0 ? rest.size() : end) - begin).toString();
    begin == 0 ? Continue(piece) : StartLine(piece);
    if (end < 0) break;
    begin = end + 1;
  }
}

void cLogWindow::Continue(const QString& piece) {
  if (piece.isEmpty()) return;
  lines_.back() += piece;
  if (IsShown()) field_->Replace(field_->Count() - 1, EscapeHtml(lines_.back()));
}

void cLogWindow::StartLine(const QString& piece) {
  if (IsShown() && lines_.back().isEmpty()) field_->Replace(field_->Count() - 1, Shown(lines_.size() - 1, true));
  lines_.emplace_back();
  if (IsShown()) field_->Append({});
  Continue(piece);
}

// A line as the view shows it; an empty one makes a line of its own once another follows it.
QString cLogWindow::Shown(std::size_t index, bool isFollowed) const {
  return lines_[index].isEmpty() && isFollowed ? QStringLiteral("<br>") : EscapeHtml(lines_[index]);
}

QString cLogWindow::GetText() const {
  QString text;
  for (std::size_t index = 0; index < lines_.size(); ++index) {
    if (index > 0) text += u'\n';
    text += lines_[index];
  }
  return text;
}

void cLogWindow::Clear() {
  lines_ = {QString()};
  if (IsShown()) Refill();
}

void cLogWindow::Refill() {
  field_->Clear();
  for (std::size_t index = 0; index < lines_.size(); ++index) field_->Append(Shown(index, index + 1 < lines_.size()));
}

bool cLogWindow::IsShown() const { return field_ && field_->Parent(); }

void cLogWindow::Toggle() {
  if (IsShown()) return std::exchange(field_, nullptr)->Destroy();
  Append(u'\n' + main_.GetStats().ToPlayerText());
  // Laid out only where it is seen: the log may hold more than any field could lay out at once.
  field_ = main_.GetDialogSprite()->AddChild(New<cMarkupView>(cMarkupView::Options{
                                                 .width = cMain::WINDOW_WIDTH - 6,
                                                 .height = 500,
                                                 .format = {.size = 10},
                                                 .background = 0xFFFFFF,
                                             }),
                                             3, cMain::TOP_HEIGHT + 3);
  Refill();
  field_->ScrollToEnd();
}

void cLogWindow::AttachTo(DisplayObject& meter) {
  ui::Tooltip(main_, meter, Weak([this] { return EscapeHtml(main_.GetStats().ToPlayerText().trimmed()); }),
              {.align = Align::Left, .size = 9});
  meter.On(Event::RELEASE, Weak([this] { Toggle(); }));
}
