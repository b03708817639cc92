/*
 * Leads the player through four steps inside one window and at the end sends the command that
 * creates the hero. choices_ holds one index for each step, and the list a step offers is read out
 * of the item chosen in the step before, so a step needs a choice in those before it. ShowStep
 * builds a new panel for the step, and each item on it registers a callback in marks_ that paints
 * it as chosen or not. A click goes through Choose to ShowChoice, which repaints the marks, the
 * next button and the summary line. Pictures are placed from load callbacks, so an item may
 * register after its panel is shown.
 */
#include "brindlefen/areas/account/cHeroCreate.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pGraphics/cFileStore.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Numbers.h"

namespace {

// The size of the panel inside the window. It is 20 narrower and 90 lower than the window that the
// constructor opens, so a change to one calls for a look at the other.
constexpr double WIDTH = cMain::WINDOW_WIDTH - 80, HEIGHT = cMain::WINDOW_HEIGHT - cMain::TOP_HEIGHT - 150;
constexpr double BUTTONS_TOP = HEIGHT - 24;
constexpr double NAME_TOP = 20, PICTURE_TOP = 60, FIGURE_BASE = 240;
constexpr double PORTRAIT_HEIGHT = 64, NAME_FIELD_TOP = 300;
constexpr int PICS_IN_ROW = 4;
constexpr int MAX_NAME_LENGTH = 20;

// Describes one step: its caption, the catalogue that names its items, and the two keys that tie
// it to the other data.
struct StepInfo {
  const char* caption;
  const char* catalogueType;
  const char* countKey;  // names this step's item in a count record
  const char* listKey;   // holds the next step's list in an item
};

// Indexed by Step, so the rows must keep the order of that enum. The keys form a chain: once a
// race is chosen, the classes are the "t" list of that race, while the count records are matched
// on their "r".
constexpr std::array<StepInfo, 4> STEPS = {{{"Выберите фракцию", "fraction", "f", "r"},
                                            {"Выберите расу", "race", "r", "t"},
                                            {"Выберите класс", "hero", "t", "p"},
                                            {"Выберите портрет и введите имя", "", "", ""}}};

// The callback holds a Ref to the picture, so marks_ has to be cleared for that reference to go.
Callback<bool> Glow(const Ref<Container>& picture) {
  return Unowned([picture](bool isChosen) {
    picture->SetFilters(isChosen ? Filters{GlowFilter{.color = cTextF::GOLD, .blurX = 10, .blurY = 10}} : Filters{});
  });
}

// A container, so that it takes clicks.
Ref<Container> Holding(const Picture& picture) {
  const auto holder = New<Container>();
  holder->AddChild(New<Bitmap>(picture));
  return holder;
}

void AddDescription(cControlBase& panel, const Markup& html, double y, const Rect& column) {
  const auto text = ui::Centered(panel, cTextF::TEXT_TYPE_MINI, html, y, std::min(column.width - 10, 195.0));
  ui::CenterX(*text, column.width, column.x);
}

}  // namespace

// `params` brings the tree of fractions under "f" and the hero counts under "s". The window is
// made before the first ShowStep, which puts its panel into it.
cHeroCreate::cHeroCreate(cMain& main, const Value& params)
    : cControlBase(main), fractions_(params["f"]), counts_(params["s"]) {
  window_ = Add<cWindow>({.caption = _(this, STEPS[FRACTION].caption),
                          .flags = cWindow::FLAG_NEED_CENTER,
                          .box = {.x = 30,
                                  .y = cMain::TOP_HEIGHT + 30,
                                  .width = cMain::WINDOW_WIDTH - 60,
                                  .height = cMain::WINDOW_HEIGHT - cMain::TOP_HEIGHT - 60,
                                  .shadow = true,
                                  .isModal = true}});
  ShowStep(FRACTION);
}

void cHeroCreate::TearDown() {
  cModel::ClearAnimationQueue();
  // The list is emptied before the first figure is removed, so nothing that runs during a removal
  // finds a half-removed list in the member.
  for (const auto& figure : std::exchange(figures_, {})) figure->Remove(true);
  marks_.clear();
  portraitRows_.reset();
  cControlBase::TearDown();
}

// Walks back through the earlier choices by way of Chosen, which calls this again for the step
// before, until it reaches the fractions. For TYPE with choices 1 and 0 it gives
// fractions_[1]["r"][0]["t"].
Value cHeroCreate::ItemsOf(int step) const {
  return step == FRACTION ? fractions_ : Chosen(step - 1)[STEPS[step - 1].listKey];
}

// Gives an empty Value while the step has no choice. The index has a meaning only within the list
// that the earlier choices lead to.
Value cHeroCreate::Chosen(int step) const {
  return choices_[step] ? ItemsOf(step).Items().at(*choices_[step]) : Value();
}

void cHeroCreate::ShowStep(int step) {
  step_ = step;
  // Later choices are indices into lists that hang on this step's item, so they are forgotten,
  // while the step's own choice stays. Going back from TYPE to RACE keeps choices_[0] and
  // choices_[1] and clears the last two.
  std::fill(choices_.begin() + step + 1, choices_.end(), std::nullopt);
  // The marks and the lazy rows work on views of the old panel, so they are dropped before it is
  // destroyed.
  marks_.clear();
  portraitRows_.reset();
  // On the first call the window has no content yet.
  if (const auto previous = window_->GetContent()) previous->Destroy();

  const auto panel = account::Panel(main_, WIDTH, HEIGHT);
  panel->ClipToContent();
  userChoice_ = ui::Centered(*panel, cTextF::TEXT_TYPE_TITLE, {}, BUTTONS_TOP - 20, 500);
  userChoice_->SetMouseEnabled(false);
  ui::CenterX(*userChoice_, WIDTH);
  AddButtons(*panel);
  if (step == NAME) {
    AddPortraits(*panel);
    AddNameField(*panel);
  } else {
    AddColumns(*panel);
  }
  // Has to follow the building above: it writes to userChoice_ and, before the last step, switches
  // the nextButton_ of the new panel.
  ShowChoice();
  window_->SetCaption(_(this, STEPS[step].caption));
  window_->SetContents(panel);
}

void cHeroCreate::AddColumns(cControlBase& panel) {
  const auto items = ItemsOf(step_).Items();
  const double margin = step_ == TYPE ? 100 : 10;
  for (int index = 0; index < std::ssize(items); ++index) {
    // Reckoned inside the loop, so an empty list never leads to a division by zero.
    const double width = (WIDTH - 2 * margin) / std::ssize(items);
    const Rect column(margin + index * width, 0, width, HEIGHT);
    const Markup name = NameOf(STEPS[step_].catalogueType, items[index]["id"]);
    ui::CenterX(*ui::Centered(panel, cTextF::TEXT_TYPE_TITLE, name, NAME_TOP, 200), width, column.x);
    if (step_ == TYPE) {
      AddFigure(panel, index, column);
    } else {
      AddPicture(panel, index, column);
    }
  }
}

// Only asks for the picture; the view, its mark and the description are made in `place`, because
// their sizes and positions depend on the loaded picture.
void cHeroCreate::AddPicture(cControlBase& panel, int index, const Rect& column) {
  const Value item = ItemsOf(step_).Items()[index];
  const QString path = step_ == FRACTION ? ServerFile("pics/gui/fractions/", item["name"].Text(), ".png")
                                         : ServerFile("pics/gui/races/", item["name"].Text(), ".jpg");
  const auto place = [this, &panel, index, column, item](const Picture& picture) {
    Ref<Container> view = Holding(picture);
    if (step_ == FRACTION) {
      MakeChoosable(*view, index, Glow(view));
    } else {
      // A race has a frame around its picture and shows the choice by the frame's border, style 1
      // when chosen and 3 otherwise, where a fraction glows.
      const auto frame = New<cWindow>(main_, {.contents = view,
                                              .flags = cWindow::FLAG_NEED_CENTER,
                                              .box = {.width = picture.Width() + 20, .height = picture.Height() + 20}});
      MakeChoosable(*frame, index, Unowned([frame](bool isChosen) { frame->SetBorder(isChosen ? 1 : 3); }));
      view = frame;
    }
    panel.AddChild(view, 0, PICTURE_TOP);
    ui::CenterX(*view, column.width, column.x);
    AddDescription(panel, TextOf(STEPS[step_].catalogueType, item["id"]), view->Bottom() + 10, column);
  };
  // `place` holds the panel by plain reference, and a change of step can destroy the panel during
  // the load, so the callback is bound to the panel through its Weak.
  main_.GetStore()->LoadImage(path, panel.Weak(place));
}

void cHeroCreate::AddFigure(cControlBase& panel, int index, const Rect& column) {
  const Value item = ItemsOf(TYPE).Items()[index];
  const auto figure = panel.AddChild(New<cModel>(main_, {.noShadow = true}));
  figures_.push_back(figure);
  figure->SetMouseEnabled(true);
  MakeChoosable(*figure, index, Unowned([figure](bool isChosen) { figure->SetOutline(isChosen ? cTextF::GOLD : 0); }));
  figure->SetImage(ServerFile("pics/units/heroes/", item["name"].Text(), "_b.xml"),
                   figure->Weak([figure = figure.Get(), column] {
                     // Subtracting the base point puts that point of each model at the column's
                     // centre and at FIGURE_BASE, so figures of different sizes stand on one line.
                     figure->MoveTo(Point(Round(column.Center().x), FIGURE_BASE) - figure->GetBasePoint());
                   }));
  AddDescription(panel, TextOf("hero", item["id"]), FIGURE_BASE + 30, column);
}

void cHeroCreate::AddPortraits(cControlBase& panel) {
  constexpr double GAP = 10, TOP = 100, PITCH = PORTRAIT_HEIGHT + GAP;
  // Shared, because makeRow may live on in the lazy list after this method returns, and its copies
  // then use one list.
  const auto portraits = std::make_shared<const std::vector<Value>>(ItemsOf(NAME).Items());
  const int count = static_cast<int>(portraits->size());
  // Rounds up, so 9 portraits take (9 + 3) / 4 = 3 rows. In the last of them `first` is 8 and
  // `inRow` is 1.
  const int rows = (count + PICS_IN_ROW - 1) / PICS_IN_ROW;
  const auto view = panel.Add<cControlBase>({.y = TOP, .width = WIDTH});
  const auto makeRow = [this, portraits, count, view = view.Get()](int row) {
    const int first = row * PICS_IN_ROW, inRow = std::min(PICS_IN_ROW, count - first);
    for (int index = first; index < first + inRow; ++index) {
      const auto place = [this, view, index, row, inRow](const Picture& picture) {
        const double step = picture.Width() + GAP;
        // A row is inRow * step - GAP wide, as no gap follows its last portrait; half of what is
        // left of WIDTH goes before it, so a short row is centred too.
        const double left = Round((WIDTH + GAP - inRow * step) / 2);
        // Rows are set apart by the picture's own height, while the lazy list counts in PITCH. The
        // two agree for portraits that are PORTRAIT_HEIGHT high.
        const auto shown =
            view->AddChild(Holding(picture), left + index % PICS_IN_ROW * step, row * (picture.Height() + GAP));
        MakeChoosable(*shown, index, Glow(shown));
      };
      main_.GetStore()->LoadImage(ServerFile("pics/units/heroes/p/", (*portraits)[index]["pic"].Text(), "_b.png"),
                                  view->Weak(place));
    }
  };
  // The rows that end above the name field stand; more scroll beside a bar, each made as it comes into sight, so that
  // every portrait of the class can be chosen and none lies over the field.
  const int shownRows = static_cast<int>((NAME_FIELD_TOP - TOP) / PITCH);
  // With the present numbers (300 - 100) / 74 is cut to 2, so up to 8 portraits are made at once
  // and need no bar.
  if (rows <= shownRows) {
    for (int row = 0; row < rows; ++row) makeRow(row);
    return;
  }
  portraitRows_ = LazyList::Make(
      *view,
      {.count = rows, .makeRow = Weak(makeRow), .pitch = PITCH, .gap = PITCH - PORTRAIT_HEIGHT, .holdsLength = true});
  // The visible part is 2 * 74 - 10 = 138 high, without the gap under its last row. The bar stands
  // about 5 to the right of a full row, reckoned with portraits 64 wide.
  ui::Scroll(panel, view, shownRows * PITCH - GAP)->SetX(Round((WIDTH + PICS_IN_ROW * PITCH) / 2));
}

void cHeroCreate::AddNameField(cControlBase& panel) {
  userName_ = ui::Input(panel, {(WIDTH - 250) / 2, NAME_FIELD_TOP, 250, 20});
  userName_->SetMaxLength(MAX_NAME_LENGTH);
  account::FocusWhenShown(*userName_);
  account::OnEnter(*userName_, Weak([this] { Submit("выберите портрет и введите имя героя"); }));
  const auto label = ui::Label(panel, _(this, "Имя героя"), {0, NAME_FIELD_TOP});
  label->SetX(userName_->X() - label->Width() - 5);
  ui::CenterX(*ui::OkButton(panel, Weak([this] { Submit("Выберите портрет и введите имя героя"); }), {0, 330}), WIDTH);
}

void cHeroCreate::AddButtons(cControlBase& panel) {
  if (step_ != FRACTION) {
    ui::SkinButton(panel, "gui/buttons/left/1/*.gif", Weak([this] { ShowStep(step_ - 1); }), {0, BUTTONS_TOP});
  }
  if (step_ != NAME) {
    nextButton_ =
        ui::SkinButton(panel, "gui/buttons/right/1/*.gif", Weak([this] { ShowStep(step_ + 1); }), {59, BUTTONS_TOP});
  }
  ui::CancelButton(panel, Weak([this] { Cancel(); }), {WIDTH - 54, BUTTONS_TOP});
}

// Registers the item and paints it at once: a picture can load after the last ShowChoice, which
// reached only the marks present then. A click on the chosen item takes the choice back, so with
// index 2 chosen another click on 2 leaves none.
void cHeroCreate::MakeChoosable(DisplayObject& item, int index, Callback<bool> mark) {
  mark(choices_[step_] == index);
  marks_.emplace_back(index, std::move(mark));
  item.SetName("choice" + QString::number(index));
  item.On(Event::CLICK,
          Weak([this, index] { Choose(choices_[step_] == index ? std::nullopt : std::optional(index)); }));
}

void cHeroCreate::Choose(std::optional<int> index) {
  choices_[step_] = index;
  ShowChoice();
}

void cHeroCreate::ShowChoice() {
  for (const auto& [index, mark] : marks_) mark(choices_[step_] == index);
  // No next button is made in the NAME step; nextButton_ still refers to the one from the panel
  // before, so it is left alone there.
  if (step_ != NAME) nextButton_->SetEnabled(choices_[step_].has_value());
  userChoice_->SetHtml(ChoiceLine());
}

// Joins the names chosen so far and adds how many active heroes share the deepest choice. The
// portrait is not part of the line.
Markup cHeroCreate::ChoiceLine() const {
  MarkupList names;
  for (int step = FRACTION; step < NAME && choices_[step]; ++step) {
    names << NameOf(STEPS[step].catalogueType, Chosen(step)["id"]);
  }
  if (names.empty()) return {};

  const int deepest = static_cast<int>(names.size()) - 1;
  const Value id = Chosen(deepest)["id"];
  // Only the key of the deepest step is compared. With records {f 1, r 1, c 5} and {f 1, r 2, c
  // 7}, choosing fraction 1 gives 12 of 12, and race 1 after it gives 5 of 12.
  double alike = 0, all = 0;
  for (const Value& record : counts_) {
    all += record["c"].Number();
    if (record[STEPS[deepest].countKey] == id) alike += record["c"].Number();
  }
  return Joined(names, " :: ") + "<br><font size='-4'>" + _(this, "Активных героев: %0 из %1", {alike, all}) +
         "</font>";
}

// Sends the command only with both a portrait and a name that is not empty; otherwise `refusal` is
// translated and shown, and the step stays as it is.
void cHeroCreate::Submit(const char* refusal) {
  if (choices_[NAME] && !userName_->Text().isEmpty()) {
    main_.Module<cUser>().CommandCreateHero(Chosen(NAME)["id"].Number(), userName_->Text());
  } else {
    ui::Notice(main_, _(this, refusal));
  }
}

void cHeroCreate::Cancel() {
  Choose(std::nullopt);
  // The name field is made in the last step only, so no earlier step may touch it.
  if (step_ == NAME) userName_->SetText({});
  main_.Module<cUser>().CommandGetHeroes();
}
