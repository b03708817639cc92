// The Tactics heroes of the account, one card each, with the way to a new one.
#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/battlefield/cHeroUnit.h"
#include "brindlefen/areas/tactics/cTacticHero.h"
#include "brindlefen/areas/tactics/cTactics.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cCommonItem.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Clock.h"
#include "platform/base/Html.h"
#include "platform/base/Numbers.h"

namespace {

// CARD_PITCH is a card and a gap of 5, and AREA_HEIGHT is exactly two rows without the last gap: 2
// * 205 - 5 = 405. Change them together, or a row will be cut.
constexpr double WIDTH = 720, HEIGHT = 600, AREA_WIDTH = 704, AREA_HEIGHT = 405, CARD_HEIGHT = 200, CARD_PITCH = 205;
constexpr double CREATE_GAP = 20, CREATE_WIDTH = 200, CREATE_HEIGHT = 50;

// Picks the picture for a hero's state; any code not listed shows the city.
QString StatusIcon(const Value& status) {
  switch (status.Int(0)) {
    case 1:
    case 6:
      return "map";
    case 2:
    case 4:
      return "battle";
    case -100:
      return "block";
    default:
      return "city";
  }
}

Ref<cButton> CardButton(cControlBase& parent, const QString& text, double width, Callback<Event&> onClick, Point at) {
  return ui::TextButton(parent, text, static_cast<int>(width), std::move(onClick), at);
}

}  // namespace

// Shows the heroes from "h" in place of an earlier list, and offers a new one while their number
// is below "c". The cards come from MakeHeroInfoSprite as their rows are needed.
void cTacticHero::ShowHeroList(const Value& params) {
  if (heroListWindow_) heroListWindow_->Destroy();
  const auto contents = New<cControlBase>(main_, {.width = WIDTH, .height = HEIGHT});
  const auto title = ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE, "Brindlefen Tactics", 0, WIDTH);
  const Markup rules =
      _(this, "Tactics - это виртуальная арена, не связанная с остальным миром Brindlefen.") + "<br>" +
      _(this,
        "Ваши персонажи получают характерные для своего типа первичные параметры и очки для набора армии, "
        "артефактов, навыков и заклинаний. Битвы проводятся между подавшими заявку героями, причем подбираются пары "
        "с близким рейтингом. Рейтинг изменяется в зависимости от результата боя и рейтинга его участников.") +
      "<br>" + _(this, "Заявка актуальна до ближайшего распределения, которое происходит каждые 5 минут.");
  const auto text = ui::Centered(*contents, cTextF::TEXT_TYPE_SIMPLE, rules, title->Bottom(), 700);
  text->SetX(10);

  // Two cards a row, made as they scroll into sight; a countdown goes on from when the list came.
  const double cardWidth = (AREA_WIDTH - 5) / 2;
  const Value heroes = params["h"];
  const int count = heroes.Size();
  // Taken once for the whole list. A card made later, on scrolling, must count from this moment
  // too; otherwise its countdown would begin again at the full time.
  const std::int64_t arrived = Clock::Elapsed();
  // With cards of 349.5 the columns are 353.5 and 350.5, which together fill the 704 of the area
  // and leave 4 between the cards.
  const std::vector<Real> columns = {cardWidth + 4, AREA_WIDTH - cardWidth - 4};
  const auto cards = New<cGrid>(main_, {.cell = {.height = CARD_PITCH}, .columnsWidth = columns});
  const auto list = std::make_shared<const std::vector<Value>>(heroes.Items());
  // The row count is rounded up: five heroes make three rows, the last with a single card. The
  // list is shared with the maker, which is called after this method has ended.
  cards->SetLazyContent({.count = (count + 1) / 2}, Weak([this, list, columns, cardWidth, arrived](int row) {
                          cGrid::Row cells;
                          for (int index = 2 * row; index < std::min<int>(2 * row + 2, std::ssize(*list)); ++index) {
                            // The holder has the full size of the grid cell, and the smaller card
                            // inside it leaves the gaps.
                            const auto holder =
                                New<cControlBase>(main_, {.width = columns[index % 2], .height = CARD_PITCH});
                            holder->AddChild(MakeHeroInfoSprite(list->at(index), cardWidth, arrived));
                            cells.push_back(holder);
                          }
                          return cells;
                        }));
  const double areaTop = Round(text->Bottom() + 10);
  // Where the rules take more lines, as their larger text does on a mobile device, the cards' area gives them up, so
  // that the button stays within the window.
  const double areaHeight = std::min(AREA_HEIGHT, HEIGHT - areaTop - CREATE_GAP - CREATE_HEIGHT);
  // With the area's top at 150 its height is 600 - 150 - 20 - 50 = 380, and the button ends
  // exactly at 600. With the top at 100 there would be 430, so the usual 405 holds.
  contents->AddChild(cards, 0, areaTop);
  ui::Scroll(*contents, cards, areaHeight);

  if (count < params["c"].Number()) {
    const auto create = MakeCasualButton({.text = _(this, "Создать героя"),
                                          .width = CREATE_WIDTH,
                                          .height = CREATE_HEIGHT,
                                          .OnOk = Weak([this] {
                                            main_.TrackPageGoogle("tactics/newhero");
                                            main_.Module<cTactics>().CommandNewTacticHero();
                                          })});
    contents->AddChild(create, Round((WIDTH - CREATE_WIDTH) / 2), areaTop + areaHeight + CREATE_GAP);
  }
  contents->ClipTo(WIDTH, HEIGHT);
  const auto window = ui::Framed(contents, {30, 30}, {.shadow = true});
  heroListWindow_ = window;
  ui::ShowCentered(main_, window);
}

// Builds one card. The time in "dd" decides the lower button: zero offers deletion, a positive
// value shows the countdown with a way to cancel, and a negative one gives neither. arrived is the
// moment from which that time runs.
Ref<cControlBase> cTacticHero::MakeHeroInfoSprite(const Value& hero, double width, std::int64_t arrived) {
  const auto card = New<cControlBase>(main_, {.width = width, .height = CARD_HEIGHT, .border = 11});
  const auto figure = card->AddChild(New<cModel>(main_, {.noShadow = true}));
  // Works as in the creator's preview, with the base point brought to (70, 150). The weak hold
  // matters here as well, since the card can go before its image comes.
  figure->SetImage(cHeroUnit::GetModelPath(hero["thname"].Text()), Weak([figure = WeakRef(figure)] {
                     const Point base = figure->GetBasePoint();
                     figure->MoveTo(std::max(0.0, 70 - base.x), std::max(0.0, 150 - base.y));
                   }));
  ui::Image(*card, "gui/hero/status/16/" + StatusIcon(hero["s"]) + ".png", {120, 160});

  const Point portraitAt{150, 40};
  card->Add<cCommonItem>({.p = {{"tid", -1}},
                          .box = {.x = portraitAt.x, .y = portraitAt.y, .width = 58, .height = 64},
                          .image = ServerFile("pics/units/heroes/p/", hero["thport"].Text(), "_b.png")});
  const double textX = portraitAt.x + 58 + 5;
  // The title takes markup and the hero's name is free text, so it is escaped.
  ui::Title(*card, EscapeHtml(hero["hname"].Text()), {textX, portraitAt.y + 5});
  ui::Label(*card, NameOf("hero", hero["thid"]), {textX, portraitAt.y + 25});
  ui::Label(*card, _(this, "Рейтинг") + ": " + markup::Plain(hero["trating"]), {textX, portraitAt.y + 40});

  const double buttonsY = portraitAt.y + 64 + 5;
  CardButton(*card, _(this, "Выбрать"), 120, Weak([this, hero](Event&) { ChooseHero(hero); }),
             {portraitAt.x, buttonsY});
  const double pending = hero["dd"].Number();
  if (pending == 0) {
    CardButton(*card, _(this, "Удалить"), 120, Weak([this, hero](Event&) { AskToDelete(hero); }),
               {portraitAt.x, buttonsY + 29});
  } else if (pending > 0) {
    const auto left = card->Add<cTextF>({.type = cTextF::TEXT_TYPE_MINI, .align = Align::Center, .wordWrap = false});
    const Markup label = _(this, "До удаления") + ": ";
    // The formatter uses nothing but its own copy of the label, so it needs no tie to this
    // object's life.
    ui::Countdown(*left, pending, arrived, Unowned([label](double seconds) -> Markup {
      return label + Markup::Escaped(cTimer::GetTime(seconds));
    }));
    left->MoveTo(portraitAt.x - 120, portraitAt.y + 64 + 40);
    CardButton(*card, _(this, "Отмена"), 54, Weak([this, hero](Event&) { AskToRestore(hero); }),
               {portraitAt.x + 120, portraitAt.y + 64 + 40});
  }
  return card;
}

// The flag belongs to the whole object and not to one card, so while one choice is under way a
// click on any card is ignored.
void cTacticHero::ChooseHero(const Value& hero) {
  if (isButtonPressed_) return;
  // Set before the command is sent, so that an answer arriving at once could still clear it.
  isButtonPressed_ = true;
  // A refused or failed choice must not leave every card without effect.
  main_.Module<cUser>().CommandSetHero(hero["hid"], false, true, true,
                                       {.OnSettled = Weak([this] { isButtonPressed_ = false; })});
}

// Asks for the account holder's password before the hero is marked for deletion. The command is
// sent from the "Да" button only.
void cTacticHero::AskToDelete(const Value& hero) {
  const auto contents = New<cControlBase>(main_, {.width = 250, .height = 120});
  ui::Centered(*contents, cTextF::TEXT_TYPE_TITLE, _(this, "Отметить героя для удаления"), 0, 250);
  const auto label = ui::Label(*contents, _(this, "Пароль"), {20, 40});
  const auto password = ui::Input(*contents, {label->Right() + 5, 40, 150, 20}, {}, true);
  const auto window = ui::Framed(contents, {30, 30}, {.border = 3, .shadow = true, .isModal = true});
  // The buttons live inside this window. A strong reference in their handlers would make the
  // window keep itself alive, and a weak one also shows when it is already gone.
  const WeakRef<cControlBase> held = window;
  const double buttonsY = 40 + 30 + 20;
  const auto yes = ui::TextButton(*contents, _(this, "Да"), 80, Weak([this, hero, held, password](Event&) {
    // The text is read before the window is destroyed. An empty password leaves the window open
    // for another try.
    const QString typed = password->Text();
    if (typed.isEmpty()) {
      ui::Message(main_, _(this, "Введите пароль"));
      return;
    }
    if (held) held->Destroy();
    main_.Module<cUser>().CommandDeleteHero({{"id", hero["hid"]}, {"p", typed}});
  }),
                                  {250 / 2.0 - 85, buttonsY});
  // "Да" starts at 125 - 85 = 40, so with a width of 80 and a gap of 10 the pair runs from 40 to
  // 210, in the middle of the 250.
  ui::TextButton(*contents, _(this, "Нет"), 80, Weak([held](Event&) {
    if (held) held->Destroy();
  }),
                 {yes->Right() + 10, buttonsY});
  ui::ShowCentered(main_, window);
}

// Cancels a pending deletion after a plain confirmation, without a password. Only the hero's id is
// kept for the command.
void cTacticHero::AskToRestore(const Value& hero) {
  cDialog::ShowDialog(main_, {.text = _(this, "Отменить удаление героя") + "<br>" + EscapeHtml(hero["hname"].Text()),
                              .height = 130,
                              .isModal = true,
                              .OnOk = Weak([this, id = hero["hid"]] {
                                main_.Module<cUser>().CommandRestoreHero({{"id", id}});
                              })});
}
