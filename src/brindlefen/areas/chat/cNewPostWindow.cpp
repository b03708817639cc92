/*
 * Lays out the letter form and sends what it holds through cMessageBar. The params of a letter
 * being answered prefill it: "hname" the addressee, "t" the subject, "b" the quoted body, while
 * "id" is kept and sent back with the answer. Empty params give a blank form.
 */
#include "brindlefen/areas/chat/cNewPostWindow.h"

#include "brindlefen/areas/chat/LetterText.h"
#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCheckbox.h"

namespace {

constexpr double WIDTH = 530, HEIGHT = 430, MARGIN = 15, INPUT_LEFT = 65, INPUT_HEIGHT = 20, BUTTONS_TOP = 390;

}  // namespace

cNewPostWindow::cNewPostWindow(cMain& main, const Value& params)
    : cWindow(main, {.box = {.isModal = true, .OnEscClose = [] {}}}), answeredId_(params["id"]) {
  const auto form = New<cControlBase>(main);
  form->ClipTo(WIDTH, HEIGHT);
  ui::Title(*form, _(this, "Новое письмо"), {0, 12}, WIDTH);

  ui::Label(*form, _(this, "Кому"), {MARGIN, 48});
  addressee_ = ui::Input(*form, {INPUT_LEFT, 48, 240, INPUT_HEIGHT});
  addressee_->SetText(params["hname"].Text());
  // toClan_ stays empty for a hero without a clan, so Send tests the reference before it reads the
  // tick.
  if (main.Module<cHero>().GetHeroClanId() > 0) {
    toClan_ = form->Add<cCheckbox>({.box = {.x = addressee_->Right() + 15, .y = 46},
                                    .text = _(this, "Клановая рассылка"),
                                    .fontSize = 12,
                                    .textColor = 0xFFFFFF,
                                    .callBack = Weak([this] { FollowClanBox(); })});
  }

  ui::Label(*form, _(this, "Тема"), {MARGIN, 78});
  subject_ = ui::Input(*form, {INPUT_LEFT, 78, WIDTH - INPUT_LEFT - MARGIN, INPUT_HEIGHT});
  if (const QString subject = params["t"].Text(); !subject.isEmpty()) subject_->SetText("Re: " + subject);

  body_ = form->Add<cTextF>(
      {.type = cTextF::TEXT_TYPE_INPUT, .x = MARGIN, .y = 108, .width = WIDTH - 2 * MARGIN, .height = 270});
  if (const QString answered = params["b"].Text(); !answered.isEmpty())
    body_->ReplaceSelection(letter::Quote(answered));

  ui::TextButton(*form, _(this, "Отправить"), 80, Weak([this] { Send(); }), {WIDTH / 2 - 85, BUTTONS_TOP});
  ui::TextButton(*form, _(this, "Отмена"), 80, Weak([this] { Destroy(); }), {WIDTH / 2 + 5, BUTTONS_TOP});
  // An answer already has its addressee, so typing starts in the body; a new letter starts at the
  // addressee. The test is whether "b" exists, so answering an empty letter counts as an answer
  // too.
  SetContents(form);
  (params["b"].Exists() ? body_ : addressee_)->TakeFocus();
}

// The addressee's text is kept while the box is ticked, so unticking brings it back into use; Send
// ignores it meanwhile.
void cNewPostWindow::FollowClanBox() {
  addressee_->SetMouseEnabled(!toClan_->IsChecked());
  (toClan_->IsChecked() ? subject_ : addressee_)->TakeFocus();
}

// One of the first two arguments is null: with the box ticked the clan's id goes out without a
// name, otherwise the name without a clan. The form is not closed here; cPost does that when the
// confirmation comes.
void cNewPostWindow::Send() const {
  cHero& hero = main_.Module<cHero>();
  const bool isForClan = toClan_ && toClan_->IsChecked();
  main_.Module<cMessageBar>().CommandSendPost(isForClan ? Value(nullptr) : addressee_->Text(),
                                              isForClan ? hero.GetHeroClanId() : Value(nullptr), subject_->Text(),
                                              body_->Text(), answeredId_);
}
