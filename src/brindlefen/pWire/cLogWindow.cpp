#include "brindlefen/pWire/cLogWindow.h"

#include <QRegularExpression>

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cMarkupView.h"
#include "brindlefen/pLocalization/Translate.h"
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

namespace {

// Every kind of line end becomes a line feed, and a line past the bound loses what the log would not keep of it. The
// text is masked before: what makes a part of a line secret may stand past the cut.
QString Prepared(QString text) {
  if (text.contains(u'\r')) text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
  const qsizetype most = cLogWindow::MOST_LINE_LENGTH + 1;
  if (text.size() <= most) return text;
  QString cut;
  for (qsizetype begin = 0; begin <= text.size();) {
    qsizetype end = text.indexOf(u'\n', begin);
    if (end < 0) end = text.size();
    cut += QStringView(text).mid(begin, std::min(end - begin, most));
    if (end < text.size()) cut += u'\n';
    begin = end + 1;
  }
  return cut;
}

}  // namespace

void cLogWindow::Append(const QString& text) {
  const QString masked =
      Prepared(MaskSecrets(text, main_.GetGate() ? main_.GetGate()->GetCookie()["value"].Text() : QString()));
  QStringView rest(masked);
  // A text of more lines than the log holds pushes out every line held and all of its own but the last ones at once.
  if (const qsizetype breaks = masked.count(u'\n'); breaks >= MOST_LINES) {
    qsizetype at = -1;
    for (qsizetype passed = 0; passed < breaks - MOST_LINES + 1; ++passed) at = masked.indexOf(u'\n', at + 1);
    dropped_ += static_cast<std::int64_t>(lines_.size()) + breaks - MOST_LINES;
    lines_ = {QString()};
    characters_ = 0;
    isLastCut_ = false;
    rest = rest.sliced(at + 1);
    if (IsShown()) Refill();
  }
  for (qsizetype begin = 0;;) {
    const qsizetype end = rest.indexOf(u'\n', begin);
    const QString piece = rest.sliced(begin, (end < 0 ? rest.size() : end) - begin).toString();
    begin == 0 ? Continue(piece) : StartLine(piece);
    while ((std::ssize(lines_) > MOST_LINES || characters_ > MOST_CHARACTERS) && lines_.size() > 1) DropOldest();
    if (end < 0) break;
    begin = end + 1;
  }
}

// The line being written takes the piece, up to its bound.
void cLogWindow::Continue(const QString& piece) {
  if (piece.isEmpty() || isLastCut_) return;
  QString& line = lines_.back();
  qsizetype room = MOST_LINE_LENGTH - line.size();
  if (piece.size() <= room) {
    line += piece;
    characters_ += piece.size();
  } else {
    if (room > 0 && piece[room - 1].isHighSurrogate()) --room;
    const QString kept = piece.left(std::max<qsizetype>(room, 0)) + CutMark();
    line += kept;
    characters_ += kept.size();
    isLastCut_ = true;
  }
  if (IsShown()) field_->Replace(field_->Count() - 1, EscapeHtml(line));
}

void cLogWindow::StartLine(const QString& piece) {
  if (IsShown() && lines_.back().isEmpty()) field_->Replace(field_->Count() - 1, Shown(lines_.size() - 1, true));
  lines_.emplace_back();
  isLastCut_ = false;
  if (IsShown()) field_->Append({});
  Continue(piece);
}

// In the view the line that goes takes the place of the line that tells how many have gone.
void cLogWindow::DropOldest() {
  characters_ -= lines_.front().size();
  lines_.pop_front();
  if (IsShown() && dropped_ > 0) field_->DropOldest();
  ++dropped_;
  if (IsShown()) field_->Replace(0, EscapeHtml(DroppedLine()));
}

// A line as the view shows it; an empty one makes a line of its own once another follows it.
Markup cLogWindow::Shown(std::size_t index, bool isFollowed) const {
  return lines_[index].isEmpty() && isFollowed ? Markup("<br>") : EscapeHtml(lines_[index]);
}

QString cLogWindow::DroppedLine() const {
  return _<cLogWindow>("Старые строки убраны из журнала: %0", {static_cast<double>(dropped_)});
}

QString cLogWindow::CutMark() { return _<cLogWindow>("… [строка обрезана]"); }

QString cLogWindow::GetText() const {
  QString text = dropped_ > 0 ? DroppedLine() + u'\n' : QString();
  for (std::size_t index = 0; index < lines_.size(); ++index) {
    if (index > 0) text += u'\n';
    text += lines_[index];
  }
  return text;
}

void cLogWindow::Clear() {
  lines_ = {QString()};
  characters_ = 0;
  dropped_ = 0;
  isLastCut_ = false;
  if (IsShown()) Refill();
}

void cLogWindow::Refill() {
  field_->Clear();
  if (dropped_ > 0) field_->Append(EscapeHtml(DroppedLine()));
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
