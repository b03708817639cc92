/*
 * Builds the tab where coins are spent: a scrolled column of blocks, with a strip above it for
 * choosing the hero. AddBlocks stacks the blocks through AddBlock, and the Fill methods put the
 * controls into them. Most actions follow one path, from reading the input through a question in
 * AskToSend to a cUser command. The blocks are built before the hero list exists, so their
 * handlers ask for the hero when pressed and not while being built.
 */
#include "brindlefen/areas/account/cPurseTab.h"

#include <ranges>
#include <vector>

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/areas/account/cBuyItemWindow.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pControls/cList.h"
#include "brindlefen/pControls/cScrollArea.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"
#include "platform/system/Browser.h"

using markup::Gold;

namespace {

constexpr double WIDTH = 560, HEIGHT = 440;
// A form is 490 wide, the block's 514 less 12 on both sides; AddButton and AddBuyButton align
// their buttons to that right edge.
constexpr double BLOCK_WIDTH = 514, PADDING = 12, FORM_WIDTH = BLOCK_WIDTH - 2 * PADDING;
// Stands for the entry shown when there are no heroes, so that HeroId still has something to
// return.
constexpr int NO_HERO = -1;

// Writes the short form, name and price, for an offer without a period `t`. Otherwise it adds the
// duration and the discount.
Markup ItemTooltip(const Value& offer) {
  const Markup name = NameOf("item", offer["tid"]);
  const double period = offer["t"].Number();
  if (period == 0) return _<cUser>("%0\nЦена: %1 монет", {name, offer["p"]});
  // The unit of the discount's threshold follows from the period in seconds: 3600 means hours,
  // 86400 days, and any other value, such as 604800, weeks.
  const Markup unit = _<cUser>(period == 3600 ? "часов" : period == 86400 ? "суток" : "недель");
  return _<cUser>("%0\nЦена: %1 монет\nВремя: %2\nСкидка: %3% после %4 %5",
                  {name, offer["p"], Markup::Escaped(cTimer::NumberToDate(period)), offer["d"], offer["ds"], unit});
}

// Places the button at the right end of the form, 490 - 54 = 436, and enables it; FillBuildings
// disables it again when there is nothing to buy.
Ref<cButton> AddBuyButton(cControlBase& form, Callback<> action) {
  const auto button = form.Add<cButtonBuy>({.box = {.x = FORM_WIDTH - 54}, .OnClick = action});
  button->SetButtonEnabled();
  return button;
}

}  // namespace

cPurseTab::cPurseTab(cMain& main, const Value& params)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT}), params_(params) {
  ui::Centered(*this, cTextF::TEXT_TYPE_MINI,
               _(this,
                 "Вы можете добровольно оказать помощь нашему проекту. В благодарность за это, Вы получите особый "
                 "ресурс - монеты, которые можете потратить на Ваше усмотрение."),
               0, WIDTH);
  blocks_ = Add<cControlBase>({.x = 15, .y = 85});
  AddBlocks();
  blocks_->SetHeight(blocks_->Height());  // so that the wheel works between the blocks too
  ui::Scroll(*this, blocks_, 350);
  AddHeroStrip(48);  // last, so that its list opens over the blocks
  ClipTo(WIDTH, HEIGHT);
}

ListItems cPurseTab::HeroEntries() const {
  // The hero of `hid` goes to the front; should several have it, each later one goes before the earlier. The two
  // parts are gathered apart and joined once, so that no entry is moved for each hero.
  ListItems first, rest;
  // Without a positive `hid` no hero is preferred and the list keeps the order it came in.
  const bool isAnyFirst = params_["hid"].Int() > 0;
  for (const Value& hero : params_["heroes"]) {
    ListItem entry{markup::Plain(hero["hname"]), {{"id", hero["hid"]}, {"hname", hero["hname"]}}};
    (isAnyFirst && hero["hid"] == params_["hid"] ? first : rest).push_back(std::move(entry));
  }
  // Reading `first` backwards gives the later matches priority: for heroes A, B, C, D where B and
  // D match `hid`, the result is D, B, A, C.
  ListItems entries(std::make_move_iterator(first.rbegin()), std::make_move_iterator(first.rend()));
  entries.insert(entries.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
  // An empty list gets one entry that says so and carries NO_HERO, which the list's change handler
  // checks for.
  if (entries.empty()) {
    const Markup none = _(this, "Список пуст");
    entries.push_back({none, {{"id", NO_HERO}, {"hname", none.Html()}}});
  }
  return entries;
}

// Must not be called before AddHeroStrip has run, since `heroes_` is set there; the blocks are
// filled earlier and therefore call this from their handlers alone.
Value cPurseTab::HeroId() const { return heroes_->GetParams()["id"]; }

Value cPurseTab::HeroName() const { return heroes_->GetParams()["hname"]; }

// Places the label, the list, the balance and the button that leads to the donation page in one
// row, the first three by each other's edges and the last by the tab's width.
void cPurseTab::AddHeroStrip(double y) {
  const auto label = ui::Label(*this, _(this, "Выберите героя:"), {15, y + 3});
  ListItems entries = HeroEntries();
  // Counted before the entries are moved into the list's options, after which the vector can't be
  // relied on for its size.
  const int count = static_cast<int>(entries.size());
  heroes_ = Add<cList>({.items = std::move(entries), .numItems = count});
  ui::PlaceRightOf(*heroes_, *label, 5);
  // Choosing a hero asks the server for that hero's data through CommandCash; the entry for an
  // empty list brings up a message instead.
  heroes_->On(cList::CHANGE_VALUE, Weak([this] {
                if (HeroId() == NO_HERO) {
                  ui::Ask(main_, _(this, "Выберите героя"), {});
                } else {
                  main_.Module<cUser>().CommandCash(HeroId());
                }
              }));

  const Markup coins = " <FONT SIZE='14' COLOR='#00FF00'>" + markup::Plain(params_["cash"]) + "</FONT>";
  ui::PlaceRightOf(*ui::Label(*this, _(this, "Всего монет:") + coins), *heroes_, 15);
  const auto askToDonate = [this] {
    ui::Ask(main_, _(this, "Получить монеты?"), Keep([this] { Browser::Open(main_.GetServerRoot() + "donate.php"); }));
  };
  ui::TextButton(*this, _(this, "Получить"), 80, Weak(askToDonate), {WIDTH - 95, y});
}

// Stacks the title, an optional line of information and an optional form, with `y` tracking the
// bottom of what has been added so far. The block's height therefore follows its content, and the
// next block starts 10 below it.
void cPurseTab::AddBlock(const char* title, const Markup& info, Callback<cControlBase&> fillForm) {
  const auto block = blocks_->Add<cControlBase>({.y = nextBlockTop_, .width = BLOCK_WIDTH});
  double y = block
                 ->Add<cTextF>({.type = cTextF::TEXT_TYPE_TITLE,
                                .text = _(this, title),
                                .y = 6,
                                .width = BLOCK_WIDTH,
                                .size = 14,
                                .align = Align::Center})
                 ->Bottom();
  if (!info.isEmpty()) {
    const auto line = ui::Centered(*block, cTextF::TEXT_TYPE_MINI, info, y, FORM_WIDTH);
    line->SetX(PADDING);
    y = line->Bottom();
  }
  // A block without a callback is text only, as the one about changing the hero's type.
  if (fillForm) {
    const auto form = block->Add<cControlBase>({.x = PADDING, .y = y + 5});
    // Fills the form right away, because its bottom edge is measured on the next line.
    fillForm(*form);
    y = form->Bottom();
  }
  block->SetHeight(y + PADDING);
  // Background and border come after SetHeight, when the block has its final size.
  block->SetStoneBackground();
  block->SetBorder(11);
  nextBlockTop_ = block->Bottom() + 10;
}

void cPurseTab::AddBlocks() {
  // Wraps a Fill method as the callback that AddBlock takes, so that the list below can name the
  // methods directly.
  const auto by = [this](void (cPurseTab::*fill)(cControlBase&)) {
    return Weak([this, fill](cControlBase& form) { (this->*fill)(form); });
  };
  AddBlock("Получить бонус по коду", {}, by(&cPurseTab::FillBonus));
  // Both exchanges go through AddExchange and differ in texts, rate, rounding and command. The
  // rates come from the server's params.
  AddExchange({.title = "Обменять монеты на золото",
               .info = "%0 золота за 1 монету",
               .prompt = "Обменять монеты на золото. Введите количество",
               .question = "Обменять %0 монет\nна %1 золота\nгерою %2",
               .inputWidth = 100,
               .rate = params_["rate"].Number(),
               .isRounded = false,
               .send = &cUser::CommandMoneyToGold});
  AddExchange({.title = "Обменять монеты на Хрошики",
               .info = "%0 Хрошиков за 1 монету",
               .prompt = "Обменять монеты на Хрошики. Введите количество",
               .question = "Обменять %0 монет\nна %1 Хрошиков\nгерою %2",
               .inputWidth = 90,
               .rate = params_["hrate"].Number(),
               .isRounded = true,
               .send = &cUser::CommandMoneyToHarthings});
  AddBlock("Купить артефакты", {}, by(&cPurseTab::FillItems));
  AddBlock("Ускорить возведение строения за монеты",
           _(this,
             "Потратив монеты, Вы можете возвести строение на один уровень раньше. Все остальные требования и расходы "
             "для постройки остаются в силе."),
           by(&cPurseTab::FillBuildings));
  AddBlock("Переименовать героя", _(this, "За %0 монет Вы можете переименовать своего героя", {params_["rename"]}),
           by(&cPurseTab::FillRename));
  AddBlock("Заказать уникальный аватар для героя",
           _(this,
             "За %0 монет Вы можете заказать уникальный портрет для героя и уникальную персональную анимированную "
             "модель для него как на карте, так и в битве.",
             {params_["uniq"]}),
           Weak([this](cControlBase& form) {
             // This form holds just a button, so its height is given explicitly.
             form.SetHeight(24);
             AddButton(form, "Подробнее",
                       Weak([this] { Browser::Open(main_.GetServerRoot() + "help.php?t=donate#avatar"); }));
           }));
  AddBlock("Изменить тип героя",
           _(this,
             "Купив в Столичном магазине и использовав Амулет перерождения, Вы можете потратить монеты на изменение "
             "типа своего героя. В результате герой получит новый замок, в котором будут уже возведены строения, "
             "аналогичные имеющимся. Стартовые и те параметры, что получены при повышении уровня, будут приведены в "
             "соответствие новому типу."));
  AddBlock("Передать монеты другому игроку", {}, by(&cPurseTab::FillTransfer));
}

// Puts the input right after its label, so the label's translated length decides where it starts.
// The caller can place a second pair further right with `x`, as FillTransfer does.
Ref<cTextF> cPurseTab::AddInput(cControlBase& form, const char* label, double width, double x) {
  const auto text = ui::Mini(form, _(this, label), {x, 4});
  return ui::Input(form, {text->Right() + 5, 2, width, 20});
}

void cPurseTab::AddButton(cControlBase& form, const char* label, Callback<> action) {
  ui::TextButton(form, _(this, label), 80, action, {FORM_WIDTH - 80, 0});
}

// Accepts finite amounts above zero, fractions included: 2.5 passes, while 0, -1 and infinity
// don't, and NaN fails the comparison. It shows the message itself, so callers just stop when they
// get nothing.
std::optional<double> cPurseTab::ReadAmount(const cTextF& input) const {
  const double amount = ParseNumber(input.Text());
  if (amount > 0 && std::isfinite(amount)) return amount;
  ui::Message(main_, _(this, "Введите количество монет"));
  return {};
}

// The data is put together before the question appears and is captured with it, so what is sent
// after the confirmation matches the question, even if the input or the chosen hero has changed
// meanwhile.
void cPurseTab::AskToSend(const Markup& question, Sender send, const Value& data) {
  ui::Ask(main_, question, Keep([this, send, data] { (main_.Module<cUser>().*send)(data); }));
}

void cPurseTab::FillBonus(cControlBase& form) {
  const auto input = AddInput(form, "Введите код", 100);
  // Keeps the input in the handler and reads it on the press, so the code and the hero are those
  // of that moment.
  const auto redeem = [this, input] {
    const QString code = input->Text();
    if (code.isEmpty()) {
      ui::Message(main_, _(this, "Введите код"));
      return;
    }
    AskToSend(_(this, "Получить по коду\n%0\nбонус герою\n%1", {Gold(code), Gold(HeroName())}),
              &cUser::CommandGetBonusByCode, {{"hid", HeroId()}, {"code", code}});
  };
  AddButton(form, "Получить", Weak(redeem));
}

void cPurseTab::AddExchange(const Exchange& exchange) {
  // Copies the whole exchange, and the inner handler copies it once more, because the button
  // outlives both the argument and this function.
  const auto fill = [this, exchange](cControlBase& form) {
    const auto input = AddInput(form, exchange.prompt, exchange.inputWidth);
    const auto change = [this, exchange, input] {
      const auto coins = ReadAmount(*input);
      if (!coins) return;
      // The gain is worked out for the question alone: at a rate of 2.5, 1.5 coins show as 3.75,
      // or as 4 when rounded. The command receives the hero and the coins, not the gain.
      const double gain = exchange.isRounded ? Round(exchange.rate * *coins) : exchange.rate * *coins;
      AskToSend(_(this, exchange.question, {Gold(*coins), Gold(cUtils::GetSeparatedText(gain)), Gold(HeroName())}),
                exchange.send, {{"hid", HeroId()}, {"c", *coins}});
    };
    AddButton(form, "Обменять", Weak(change));
  };
  AddBlock(exchange.title, _(this, exchange.info, {Markup::Escaped(cUtils::GetSeparatedText(exchange.rate))}),
           Weak(fill));
}

void cPurseTab::FillItems(cControlBase& form) {
  const auto showInfo = [this](const Value& offer) { main_.GetData()->ShowItemInfo({{"tid", offer["tid"]}}); };
  const auto grid = form.Add<cItemsControll>({.itemWidth = 44,
                                              .itemHeight = 44,
                                              .inRow = 6,
                                              .selectable = true,
                                              // A plain click selects the offer that the buy button buys.
                                              .callBack = [] {},
                                              .ctrlClick = Weak(showInfo)});
  // The cells are made as the blocks scroll them into sight.
  const auto offers = std::make_shared<const std::vector<Value>>(params_["items"].Items());
  // The cells are made long after this method has returned, so the callback shares ownership of
  // the offers. Using `blocks_` as the view ties their making to the scrolling of the whole
  // column.
  grid->SetLazyItems({.count = static_cast<int>(offers->size()), .view = blocks_}, Weak([this, offers](int index) {
                       const Value offer = (*offers)[index];
                       // Works on a copy, so that taking out `c` for the cell's sake doesn't
                       // change the offer.
                       const Value record = offer.Copy();
                       record.Remove("c");  // which the cell would show
                       return New<cCommonItem>(main_,
                                               {.p = record,
                                                .box = {.width = 44, .height = 44},
                                                .image = ServerFile("pics/items/", offer["tid"].Text(), ".png"),
                                                .tooltip = ItemTooltip(offer),
                                                .tipAlign = offer["t"].Number() != 0 ? Align::Left : Align::Center});
                     }));
  form.SetHeight(24);
  // Does nothing until an offer is selected. The purchase is left to its own window, which gets
  // the offer and the hero chosen at that moment.
  AddBuyButton(form, Weak([this, grid] {
                 const Value offer = grid->GetCurrentItemData();
                 if (offer.Exists()) ui::ShowOverClient(main_, New<cBuyItemWindow>(main_, offer, HeroId(), HeroName()));
               }));
}

// Offers the buildings from `b` in a list four lines high, with the price kept in each line's
// data, so that the question can be written without looking the building up again.
void cPurseTab::FillBuildings(cControlBase& form) {
  ListItems lines;
  for (const Value& building : params_["b"])
    lines.push_back({.data = {{"id", building["tid"]}, {"price", building["a_price"]}}});
  // Noted before the substitute line is added, since after that the list is never empty. It
  // decides at the end whether the buy button stays enabled.
  const bool isAvailable = !lines.empty();
  if (!isAvailable) lines.push_back({_(this, "Не доступно"), {{"id", -1}}});

  const auto label = ui::Mini(form, _(this, "Выберите здание"));
  // A line's text is written only when it comes into sight.
  const auto text = [this](const Value& line) -> Markup {
    return NameOf("building", line["id"]) + " -" + _(this, " %0 монет", {line["price"]});
  };
  const auto list = form.Add<cScrollArea>(
      {.box = {.y = label->Bottom(), .width = 330}, .items = lines, .TextOf = Weak(text), .textSize = 12, .lines = 4});
  const auto buy = [this, list] {
    const Value line = list->GetParams();
    // Without a selected line there is no building to name or price, so the player is asked to
    // pick one.
    if (!line.Exists()) {
      ui::Message(main_, _(this, "Выберите здание из списка"));
      return;
    }
    const Markup name = "<FONT COLOR='#FFE794'>" + NameOf("building", line["id"]) + "</FONT>";
    // Compares the hero chosen in the strip with the one that the cHero module holds; the result
    // is sent as `t`, 1 for the same hero and 0 for another.
    const bool isCurrentHero = HeroId() == main_.Module<cHero>().GetHeroId();
    AskToSend(_(this, "Купить %0\nза %1 монет\nгерою %2?", {name, Gold(line["price"]), Gold(HeroName())}),
              &cUser::CommandBuyBuilding, {{"tid", line["id"]}, {"hid", HeroId()}, {"t", isCurrentHero ? 1 : 0}});
  };
  const auto button = AddBuyButton(form, Weak(buy));
  if (!isAvailable) button->SetButtonDisabled();
}

// Asks before renaming and shows the price from the same `rename` value as the block's
// introduction. The command gets the hero and the new name, without the price.
void cPurseTab::FillRename(cControlBase& form) {
  const auto input = AddInput(form, "Введите новое имя героя", 200);
  const auto rename = [this, input] {
    const QString name = input->Text();
    if (name.isEmpty()) {
      ui::Message(main_, _(this, "Введите новое имя героя"));
      return;
    }
    AskToSend(
        _(this, "Изменить имя героя %0\n на имя %1\n за %2 монет", {Gold(HeroName()), Gold(name), params_["rename"]}),
        &cUser::CommandRename, {{"hid", HeroId()}, {"n", name}});
  };
  AddButton(form, "Изменить", Weak(rename));
}

// The one form with two inputs: the amount is placed 5 to the right of the address field. The
// transfer goes from account to account, so no hero is sent with it.
void cPurseTab::FillTransfer(cControlBase& form) {
  const auto email = AddInput(form, "E-mail:", 200);
  const auto amount = AddInput(form, "монет:", 100, email->Right() + 5);
  const auto transfer = [this, email, amount] {
    // There is no other branch, as ReadAmount has already told the player about a wrong amount.
    if (const auto coins = ReadAmount(*amount)) {
      AskToSend(_(this, "Передать %0 монет\nна аккаунт %1", {Gold(*coins), Gold(email->Text())}),
                &cUser::CommandMoneyToOtherUser, {{"email", email->Text()}, {"c", *coins}});
    }
  };
  AddButton(form, "Передать", Weak(transfer));
}
