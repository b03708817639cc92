// The tabs "Настройки" (pictures, description, site, level and dismissal) and "Управление" (the clan map, the
// treasury and the clan's property) of the own clan window.

#include <QDateTime>

#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/pControls/cNumericStepper.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Clock.h"
#include "platform/system/HostSystem.h"

namespace clan {

namespace {

// HALF is the axis of the options page: titles end 10 to its left and most controls start on it.
constexpr double OPTIONS_WIDTH = 700, OPTIONS_HEIGHT = 380, HALF = OPTIONS_WIDTH / 2;

// "Разрешены изображения 150x150\nв форматах png, gif, jpg размером не более 100Kb".
Markup PictureHint(int width, int height, int bytes, const char* unit) {
  // The limit is shown in thousands by integer division, so 100000 reads as 100 and 102400 as 102.
  // The unit is translated too, as the two callers spell it differently.
  return _<cClan>("Разрешены изображения") + " " + markup::Plain(QString::number(width)) + "x" +
         markup::Plain(QString::number(height)) + "<br>" + _<cClan>("в форматах") + " png, gif, jpg " +
         _<cClan>("размером не более") + " " + markup::Plain(QString::number(bytes / 1000)) + _<cClan>(unit);
}

}  // namespace

// Lays the page out from top to bottom with one running y, which the two helpers below share by
// reference. They are used only during this call, while the click handlers outlive it and capture
// by value.
Ref<cControlBase> MakeOptionsSprite(cClan& clan, const Value& params) {
  cMain& main = clan.GetMain();
  const Value record = params["c"];
  const auto page = New<cControlBase>(main, {.width = OPTIONS_WIDTH, .height = OPTIONS_HEIGHT});
  std::vector<Ref<cButton>> buttons;
  double y = 10;
  // Places the title at the current y without moving it, so the caller must advance y by the
  // height of its own control.
  const auto title = [&](const char* text) {
    const auto field = ui::Title(*page, _<cClan>(text), {0, y});
    // The width is known only once the text exists, so the field is made at 0 and then shifted to
    // end at HALF - 10.
    field->SetX(HALF - 10 - field->Width());
    return field;
  };
  // Adds one picture row: title at the left, button on the axis, hint beside it. It advances y by
  // 45 for the next row.
  const auto upload = [&](const char* text, const Markup& hint, const char* field) {
    title(text);
    ui::Mini(*page, hint, {HALF + 90, y});
    // The handler runs after this function has ended, so it gets its own QString and not the bare
    // pointer.
    const QString name = field;
    buttons.push_back(ui::TextButton(*page, _<cClan>("Выбрать"), 80, clan.Weak([&clan, name] {
      // The chosen file arrives in a separate call after the click, so the inner callback is
      // wrapped in Weak on its own. The name travels along to tell the command whether the emblem
      // or the crest is being uploaded.
      Services::System().PickFile(
          "Images", {"*.jpg", "*.gif", "*.png"},
          clan.Weak([&clan, name](const PickedFile& file) { clan.CommandUploadPicture(file, name); }));
    }),
                                     {HALF, y}));
    y += 45;
  };
  upload("Установить эмблему клана",
         PictureHint(cClan::EMBLEM_WIDTH_MAX, cClan::EMBLEM_HEIGHT_MAX, cClan::EMBLEM_SIZE_MAX, "Kb"),
         cClan::EMBLEM_POST_VAR_NAME);
  upload("Установить значок клана",
         PictureHint(cClan::CREST_WIDTH_MAX, cClan::CREST_HEIGHT_MAX, cClan::CREST_SIZE_MAX, "Кб"),
         cClan::CREST_POST_VAR_NAME);

  title("Информация о клане");
  const auto description = page->Add<cTextF>({.type = cTextF::TEXT_TYPE_INPUT,
                                              .x = HALF,
                                              .y = y,
                                              .width = HALF - 30,
                                              .height = 100,
                                              .border = true,
                                              .name = "descr"});
  description->SetText(record["descr"].Text());
  ui::Scroll(*page, description, 100);
  y += 110;
  title("Ссылка на сайт клана");
  const auto site = ui::Input(*page, {HALF, y, HALF - 30, 22}, "site");
  site->SetText(record["site"].Text());
  y += 32;
  // Site and description go out together, both read at the click, so saving one also sends the
  // other as it stands in its field.
  buttons.push_back(ui::TextButton(*page, _<cClan>("Сохранить"), 80,
                                   clan.Weak([&clan, site = site.Get(), description = description.Get()] {
                                     clan.CommandSetInfo(site->Text(), description->Text());
                                   }),
                                   {HALF, y}));
  y += 45;
  // This only asks for the level-up information and so needs no question, unlike the dismissal
  // beside it.
  buttons.push_back(ui::TextButton(*page, _<cClan>("Поднять уровень"), 120,
                                   clan.Weak([&clan] { clan.CommandLevelupInfo(); }), {HALF - 125, y}));
  buttons.push_back(ui::TextButton(*page, _<cClan>("Распустить"), 120, clan.Weak([&clan] {
    ui::Confirm(clan.GetMain(), _<cClan>("Распустить клан?"), clan.Weak([&clan] { clan.CommandDismiss(); }));
  }),
                                   {HALF + 5, y}));
  // This comes last because it must reach each button collected above: both uploads, saving,
  // levelling and dismissal. The right is read once, so a change of leader shows only when the
  // page is built again. The text fields stay editable for other members.
  for (const auto& button : buttons) button->SetEnabled(clan.IsClanLeader());
  return page;
}

namespace {

// Two columns of 330 with margins of 10 fill the 700: the left one runs from 10 to 340 and the
// right one from 360 to 690. MAP_ITEM is the item whose name is shown as the currency of the map's
// prices.
constexpr double SETTINGS_WIDTH = 700, COLUMN = 330, MAP_ITEM = 1239;

// A section: its title bar across the page, the controls at the left and the explanation at the right.
double Section(cControlBase& page, const char* title, double y, const Markup& explanation,
               const std::function<double(cControlBase& left)>& fill) {
  const auto bar = page.Add<cControlBase>(
      {.y = y, .width = SETTINGS_WIDTH, .height = 22, .backgroundColor = 0x3A2A18, .backgroundAlpha = 0.8});
  ui::Centered(*bar, cTextF::TEXT_TYPE_SIMPLE, markup::Gold(_<cClan>(title)), 2, SETTINGS_WIDTH);
  const auto left = page.Add<cControlBase>({.x = 10, .y = y + 30, .width = COLUMN});
  const double leftHeight = fill(*left);
  const auto right = ui::Mini(page, explanation, {SETTINGS_WIDTH - COLUMN - 10, y + 30}, COLUMN);
  // The taller column decides. With y at 0, controls of height 84 and an explanation ending at 90,
  // the result is max(114, 90) + 15 = 129.
  return std::max(y + 30 + leftHeight, right->Bottom()) + 15;
}

}  // namespace

// Builds a tall page inside a holder of fixed height. The fill lambdas may capture everything by
// reference because Section runs them before it returns, but the click handlers inside them copy
// the values they need.
Ref<cControlBase> MakeSettings(cClan& clan, const Value& params) {
  cMain& main = clan.GetMain();
  const auto holder = New<cControlBase>(main, {.width = SETTINGS_WIDTH + 20, .height = 380});
  const auto page = holder->Add<cControlBase>({.width = SETTINGS_WIDTH});
  const Value map = params["map"];
  const Markup crowns = NameOf("item", MAP_ITEM);

  double y = Section(
      *page, "Клановая карта", 0,
      _<cClan>("Клан %0 уровня создаёт собственную клановую карту, куда члены клана могут в любой момент "
               "перемещаться из любой точки мира.<br>На карте возводятся полезные строения. Карту требуется "
               "защищать от разнообразных угроз.<br>На создание и поддержку существования карты, а так же на "
               "постройку и развитие зданий расходуются Клановые Короны и казна клана.",
               {markup::Plain(map["level_for_map"])}),
      [&](cControlBase& left) -> double {
        // Without a map id the clan has no map yet, so creating one is all that is offered and the
        // lifetime controls are left out.
        if (!map["map_id"].Exists()) {
          const Markup price = crowns + " x" + markup::Plain(map["pay_for_map_create"]);
          ui::TextButton(left, _<cClan>("Создать карту"), 120, clan.Weak([&clan, price] {
            ui::Confirm(clan.GetMain(),
                        _<cClan>("Создать карту") + "?<br>" +
                            _<cClan>("Плата: %0", {markup::Colored(markup::GOLD, price) + "<br>"}),
                        clan.Weak([&clan] { clan.CommandClanMapCreate(); }));
          }));
          // The left column's height is not set anywhere, so this number must follow the controls.
          // Too small a value would let the next section overlap them.
          return 24;
        }
        ui::TextButton(left, _<cClan>("На карту"), 120, clan.Weak([&clan] {
          ui::Confirm(clan.GetMain(), _<cClan>("Переместиться на карту") + "?",
                      clan.Weak([&clan] { clan.CommandClanMapTo(); }));
        }));
        // end_time counts seconds since the epoch and is shown in the device's local time.
        const double end = map["end_time"].Number();
        const Markup date =
            markup::Plain(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(end)).toString("d.MM.yyyy H:mm"));
        // The clock gives milliseconds, hence the division by 1000. Red starts when 604800
        // seconds, that is seven days, or fewer remain, and it also covers a date already past.
        const bool soon = end - static_cast<double>(Clock::UnixMs()) / 1000 <= 7 * 86400;
        ui::Label(left, _<cClan>("Срок жизни карты до: %0", {soon ? markup::Colored(0xFF0000, date) : date}), {0, 30});
        ui::Label(left, _<cClan>("Сутки"), {0, 60});
        // The upper bound is the largest 32-bit signed integer, so the stepper does not hold the
        // player to what the clan can pay.
        const auto days = left.Add<cNumericStepper>({.box = {.x = 50, .y = 58, .width = 80}, .maxValue = 2147483647.0});
        const double perDay = map["pay_for_map_day"].Number();
        ui::TextButton(left, _<cClan>("Продлить"), 80, clan.Weak([&clan, days = days.Get(), perDay, crowns] {
          // The count is taken once, before the question, so the number confirmed is the number
          // sent even if the stepper changes meanwhile. Below 1 the click does nothing.
          const double count = days->GetValue();
          if (count < 1) return;
          ui::Confirm(clan.GetMain(),
                      _<cClan>("Продлить срок жизни карты<br>на %0 суток.<br>Плата: %1 х%2",
                               {markup::Plain(cUtils::GetSeparatedText(count)), crowns,
                                markup::Plain(cUtils::GetSeparatedText(count * perDay))}),
                      clan.Weak([&clan, count] {
                        clan.CommandClanMapProlong({{"c", count}});
                      }));
        }),
                       {150, 58});
        return 84;
      });

  const double gold = params["cash"]["c"].Number();
  const Value clanId = params["clan_id"];
  y = Section(
      *page, "Клановая казна", y,
      _<cClan>("Клановая казна формируется из разных источников и расходуется на нужды клана."),
      [&](cControlBase& left) -> double {
        ui::Label(left, markup::Colored(markup::GOLD, _<cClan>("Золота в казне клана: %0",
                                                               {markup::Plain(cUtils::GetSeparatedText(gold))})));
        ui::Label(left, _<cClan>("Количество"), {0, 30});
        // The maximum is the gold known when the page was built. It does not follow later income
        // or spending until the page is built anew.
        const auto amount = left.Add<cNumericStepper>({.box = {.x = 80, .y = 28, .width = 80}, .maxValue = gold});
        ui::TextButton(left, _<cClan>("Взять"), 80, clan.Weak([&clan, amount = amount.Get(), clanId] {
          const double count = amount->GetValue();
          if (count < 1) return;
          // Nothing is withdrawn before the confirmation, and the copied clan id and count go with
          // the command.
          ui::Confirm(clan.GetMain(), _<cClan>("Взять Золото x%0?", {markup::Plain(cUtils::GetSeparatedText(count))}),
                      clan.Weak([&clan, clanId, count] { clan.CommandGetGold(clanId, count); }));
        }),
                       {180, 28});
        ui::TextButton(left, _<cClan>("Баланс"), 80, clan.Weak([&clan] { clan.CommandCashIncome(); }), {0, 60});
        return 84;
      });

  y = Section(*page, "Клановое имущество", y,
              _<cClan>("Члены клана, обладающие соответствующими полномочиями, управляют артефактами, объектами и "
                       "строениями, принадлежащими клану."),
              [&](cControlBase& left) -> double {
                // Sends the same command as the refresh button in the window of the clan's
                // objects.
                ui::TextButton(left, _<cClan>("Недвижимость"), 120, clan.Weak([&clan] { clan.CommandClanObjects(); }));
                ui::TextButton(left, _<cClan>("Настроить Знамя"), 120,
                               clan.Weak([&clan] { clan.CommandClanBannerData(); }), {0, 30});
                ui::TextButton(left, _<cClan>("Купить Знамя"), 120,
                               clan.Weak([&clan] { clan.CommandClanBannerForBuy(); }), {125, 30});
                // Two rows set 30 apart, the second counted as 24 high, make 54.
                return 54;
              });
  // The height can be set only now, as the last Section has returned where the content ends, its
  // trailing gap of 15 included.
  page->SetHeight(y);
  // 380 is the holder's height, so a page that fits gets no scrolling. The holder is 20 wider than
  // the page, which leaves a free strip beside it.
  if (y > 380) ui::Scroll(*holder, page, 380);
  return holder;
}

}  // namespace clan
