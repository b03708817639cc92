/*
 * Shows the account's money changes as a table under a head line that switches between the latest
 * changes and the whole history. The constructor gets the shown count under "l" and the changes
 * under "h"; the head only sends a command for the other view and leaves this tab's rows alone.
 * Each row's comment is put together by CommentOn from a table of texts looked up by the type of
 * the change.
 */
#include "brindlefen/areas/account/cMoneyHistoryTab.h"

#include "brindlefen/areas/account/AccountUi.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

// As the shown count, this stands for a history without a limit.
constexpr int WHOLE_HISTORY = -1;

// These numbers are compared with the "type" of the incoming changes, so a new entry must not
// shift the others. Incomes run from 0 to 8 and outcomes from 10 to 23.
enum ChangeType {
  CASH_CHANGE_TYPE_INCOME_2PAY,
  CASH_CHANGE_TYPE_INCOME_BY_QUEST,
  CASH_CHANGE_TYPE_INCOME_BY_ADMIN,
  CASH_CHANGE_TYPE_INCOME_BY_VK,
  CASH_CHANGE_TYPE_INCOME_BY_FB,
  CASH_CHANGE_TYPE_INCOME_BY_TACTIC,
  CASH_CHANGE_TYPE_INCOME_BY_OTHER_USER,
  CASH_CHANGE_TYPE_INCOME_BY_ITEMS_EXCHANGE,
  CASH_CHANGE_TYPE_INCOME_BY_GOOGLE_PLAY,
  CASH_CHANGE_TYPE_OUTCOME_TO_RESOURCES = 10,
  CASH_CHANGE_TYPE_OUTCOME_BUILD,
  CASH_CHANGE_TYPE_OUTCOME_AVATAR,
  CASH_CHANGE_TYPE_OUTCOME_HPICTURE,
  CASH_CHANGE_TYPE_OUTCOME_HMODEL_MAP,
  CASH_CHANGE_TYPE_OUTCOME_HMODEL_BATTLE,
  CASH_CHANGE_TYPE_OUTCOME_RENAME,
  CASH_CHANGE_TYPE_OUTCOME_ARTIFACTS,
  CASH_CHANGE_TYPE_OUTCOME_MARKS,
  CASH_CHANGE_TYPE_OUTCOME_REBORN,
  CASH_CHANGE_TYPE_OUTCOME_FOR_OTHER_USER,
  CASH_CHANGE_TYPE_OUTCOME_FOR_HEROPLACE,
  CASH_CHANGE_TYPE_OUTCOME_TO_HARTHINGS,
  CASH_CHANGE_TYPE_OUTCOME_BY_ADMIN,
};

// A text with its values: when `thing` is set, %0 is the name of that thing and %1 the value under
// `key`; without it, the value under `key` is %0.
struct Comment {
  ChangeType type;
  const char* text;
  const char* key = "hname";    // of the value that the text shows last
  const char* thing = nullptr;  // the catalogue type of `add_id`, when the text names that first
};

// Searched by type, so the order of the rows is free. A type without a row here gets an empty
// comment.
constexpr Comment COMMENTS[] = {
    {CASH_CHANGE_TYPE_INCOME_2PAY, "Xsolla. %0", "note"},
    {CASH_CHANGE_TYPE_INCOME_BY_QUEST, "Получено в квесте"},
    {CASH_CHANGE_TYPE_INCOME_BY_ADMIN, "Выдано Администрацией"},
    {CASH_CHANGE_TYPE_INCOME_BY_VK, "Из Vkontakte. Пользователь: %0", "add_id"},
    {CASH_CHANGE_TYPE_INCOME_BY_FB, "Из Facebook. Пользователь: %0", "add_id"},
    {CASH_CHANGE_TYPE_INCOME_BY_TACTIC, "Бонус из Brindlefen Tactics. Герой: %0"},
    {CASH_CHANGE_TYPE_INCOME_BY_OTHER_USER, "Получено от аккаунта: %0", "note"},
    {CASH_CHANGE_TYPE_INCOME_BY_ITEMS_EXCHANGE, "Получено от обмена: %0. Герой: %1", "hname", "item"},
    {CASH_CHANGE_TYPE_INCOME_BY_GOOGLE_PLAY, "Google Play. %0", "note"},
    {CASH_CHANGE_TYPE_OUTCOME_TO_RESOURCES, "Обменяно на золото. Герой: %0"},
    {CASH_CHANGE_TYPE_OUTCOME_BUILD, "Куплено: %0. Герой: %1", "hname", "building"},
    {CASH_CHANGE_TYPE_OUTCOME_AVATAR, "Потрачено на модель героя %0"},
    {CASH_CHANGE_TYPE_OUTCOME_HPICTURE, "Потрачено на портрет герою %0"},
    {CASH_CHANGE_TYPE_OUTCOME_HMODEL_MAP, "Потрачено на модель на карте герою %0"},
    {CASH_CHANGE_TYPE_OUTCOME_HMODEL_BATTLE, "Потрачено на модель в битве герою %0"},
    {CASH_CHANGE_TYPE_OUTCOME_RENAME, "Потрачено на переименование. Герой: %0"},
    {CASH_CHANGE_TYPE_OUTCOME_ARTIFACTS, "Потрачено на артефакты герою %0"},
    {CASH_CHANGE_TYPE_OUTCOME_MARKS, "Куплено: %0. Герой: %1", "hname", "item"},
    {CASH_CHANGE_TYPE_OUTCOME_REBORN, "Потрачено на изменение типа героя %0"},
    {CASH_CHANGE_TYPE_OUTCOME_FOR_OTHER_USER, "Передано аккаунту: %0", "note"},
    {CASH_CHANGE_TYPE_OUTCOME_FOR_HEROPLACE, "Потрачено на дополнительное место для героя"},
    {CASH_CHANGE_TYPE_OUTCOME_TO_HARTHINGS, "Куплено: %0. Герой: %1", "hname", "item"},
    {CASH_CHANGE_TYPE_OUTCOME_BY_ADMIN, "Штраф от Администрации"},
};

Markup CommentOn(const Value& change) {
  // A change without a usable type is read as -1, which matches no row.
  const auto comment = std::ranges::find(COMMENTS, change["type"].Int(-1), &Comment::type);
  if (comment == std::end(COMMENTS)) return {};
  Vars vars;
  // An `add_id` of 0 still adds an empty entry, or the hero's name would slip from %1 to %0. For
  // type 11 with add_id 5 the values are the name of building 5 and then the hero's name.
  if (comment->thing) vars.emplace_back(change["add_id"].Int() != 0 ? NameOf(comment->thing, change["add_id"]) : "");
  vars.emplace_back(markup::Plain(change[comment->key]));
  return _<cUser>(comment->text, vars);
}

// Wrapping is off because the rows have a fixed height of 20 and a second line would not fit.
Ref<cTextF> Cell(const Markup& html, Color color = 0) {
  return New<cTextF>({.type = cTextF::TEXT_TYPE_MINI, .text = html, .size = 9, .color = color, .wordWrap = false});
}

}  // namespace

cMoneyHistoryTab::cMoneyHistoryTab(cMain& main, const Value& params)
    : cControlBase(main, {.width = 570, .height = 440}) {
  AddHead(params["l"]);
  AddTable(params["h"]);
  ClipTo(570, 440);
}

void cMoneyHistoryTab::AddHead(const Value& shownCount) {
  // Settled once, when the tab is built, and captured by the button, which therefore asks for the
  // view that is not shown.
  const bool isWhole = shownCount == WHOLE_HISTORY;
  const auto head =
      ui::Label(*this, isWhole ? _(this, "Все действия") : _(this, "Последних действий: %0", {shownCount}), {0, 5});
  const auto toggle = [this, isWhole] {
    auto& user = main_.Module<cUser>();
    isWhole ? user.CommandMoneyHistory() : user.CommandMoneyAllHistory();
  };
  const auto button =
      ui::TextButton(*this, _(this, isWhole ? "Показать последние" : "Показать все"), 120, Weak(toggle));
  ui::PlaceRightOf(*button, *head, 10);
}

void cMoneyHistoryTab::AddTable(const Value& changes) {
  // Used by both grids, so the titles stay in line with the cells. The widths add up to 554 of the
  // tab's 570, which leaves 16 at the right.
  const std::vector<Real> columns = {100, 70, 70, 314};
  // The titles are a grid of their own, so they stay in place while the table below them scrolls.
  const auto titles =
      Add<cGrid>({.box = {.y = 35},
                  .titles = {_(this, "Дата"), _(this, "Количество"), _(this, "Баланс"), _(this, "Комментарий")},
                  .cell = {.height = 20},
                  .columnsWidth = columns,
                  .style = 0});
  titles->ShowGrid();

  const auto table =
      Add<cGrid>({.box = {.y = titles->Bottom()}, .cell = {.height = 20}, .columnsWidth = columns, .style = 0});
  // Each row is made from its change by this function, which uses nothing of the tab. Dates and
  // amounts are turned into plain markup here, while CommentOn already returns markup.
  table->SetLazyContent(changes, Function<cGrid::Row(const Value&, int)>([](const Value& change) {
                          return cGrid::Row{
                              Cell(Markup::Escaped(cTimer::GetFullTime(change["date"].Number()))),
                              Cell(markup::Plain(change["delta"]), change["delta"].Number() > 0 ? 0x00FF00 : 0xFF7E00),
                              Cell(Markup::Escaped(Grouped(change["current"]))), Cell(CommentOn(change))};
                        }));
  // An empty history gets no scroll bar.
  if (!changes.IsEmpty()) ui::Scroll(*this, table, 380);
}
