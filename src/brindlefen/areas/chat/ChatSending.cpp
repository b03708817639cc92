// What the chat does with the player's own text, and the black list.

#include "brindlefen/areas/chat/ChatText.h"
#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace {

// The limit that holds while the settings have no "blacklist" entry.
constexpr int DEFAULT_BLACK_LIST_SIZE = 20;

void Refuse(cMain& main, const Markup& text) { ui::Notice(main, _<cChat>(text)); }

}  // namespace

// Checks the pace first, then the length, and only then hands the text to CommandSay. With a pause
// setting of 3 the bound is 3000, and a text that comes exactly 3000 after the last one is still
// refused. A text refused here leaves the stored time alone, so failed tries do not prolong the
// wait.
void cChat::Submit(const QString& text, int channel, const QString& to) {
  const double pause = settings_["timeBetweenMessages"].Number() * 1000;
  if (timeLastRequest_ && static_cast<double>(Clock::Elapsed() - *timeLastRequest_) <= pause)
    return Refuse(main_, "Слишком частые сообщения...");

  // Both ends are allowed lengths: without settings, texts of 1 to 200 characters pass.
  const int least = settings_["msg"]["min"].Int(1), most = settings_["msg"]["max"].Int(200);
  // The translations hold the rule with its numbers filled in, whole numbers of the client's settings.
  if (text == "\n" || text == "\r" || text.size() < least || text.size() > most)
    return Refuse(main_, Markup::Own(QString("Допустимая длина сообщения:<br>от %1 до %2").arg(least).arg(most)));

  // Set before CommandSay runs, so a text that it turns down for a rude word starts the wait as
  // well.
  timeLastRequest_ = Clock::Elapsed();
  CommandSay(text, channel, to);
}

// A text that begins with "//" is a command and skips both the search for rude words and the
// conversion from Latin letters. The input is emptied only at the end; after a rude word the text
// stays, with the caret at the place found.
void cChat::CommandSay(const QString& text, int channel, const QString& to) {
  const Ref<cTextF> input = GetInputTextField();
  const bool isCommand = text.startsWith("//");
  if (const int rudeWord = isCommand ? -1 : chat::FindRudeWord(text); rudeWord >= 0) {
    if (input) input->SetSelection(rudeWord, rudeWord);
    ui::Message(main_, _(this, "В тексте сообщения недопустимы<br>грубые и нецензурные слова"));
    return;
  }

  // A command that the client answers itself is shown in the current tab and not sent.
  if (const auto answer = chat::AnswerCommand(text)) {
    AddText(EscapeHtml(*answer) + "<br>");
  } else {
    const bool converts = !isCommand && cGameOptions::GetOption("chat", "fromTranslit").Truthy();
    SendCommand(
        "Say",
        {{"msg", converts ? chat::FromTranslit(text) : text}, {"ch", channel}, {"to", to.isEmpty() ? Value() : to}});
  }
  if (input) input->SetText({});
}

void cChat::MakeBlackList() {
  blackList_.clear();
  for (const Value& name : cGameOptions::GetOption("chat", "blackList")) blackList_ << name.Text();
}

bool cChat::CheckHeroInBlackList(const QString& hname) const { return blackList_.contains(hname, Qt::CaseInsensitive); }

Value cChat::GetBlackList() const {
  Value list = Value::List();
  for (const QString& name : blackList_) list.Push({{"hname", name}});
  return list;
}

// The changes start from the stored list: while the chat is stopped, the copy in memory may be empty.
void cChat::AddHeroToBlackList(const QString& hname) {
  MakeBlackList();
  // Names compare without regard to case, so "Ivan" and "IVAN" count as one entry.
  if (blackList_.size() >= settings_["blacklist"].Int(DEFAULT_BLACK_LIST_SIZE) || CheckHeroInBlackList(hname)) return;
  blackList_ << hname;
  StoreBlackList();
}

void cChat::RemoveHeroFromBlackList(const QString& hname) {
  MakeBlackList();
  const auto listed = std::ranges::find_if(
      blackList_, [&](const QString& name) { return name.compare(hname, Qt::CaseInsensitive) == 0; });
  // Nothing was listed, so there is nothing to erase or store; erasing the end iterator would be
  // undefined.
  if (listed == blackList_.end()) return;
  blackList_.erase(listed);
  StoreBlackList();
}

void cChat::StoreBlackList() const { cGameOptions::SetOptions("chat", {{"blackList", Value::ListOf(blackList_)}}); }
