/*
 * Shows the artefacts in a grid on the left and, on the right, a naming panel that is rebuilt
 * whenever another artefact is chosen. The constructor completes the professions first, because
 * both the details and the naming gate read them, then takes the grid's current item as the chosen
 * one. The panel holds either the reason that bars naming or an input with two ways to pay.
 * Choosing a payment leads through AskToName to a confirmation, and from there to the grail
 * module's command.
 */
#include "brindlefen/areas/crafting/cNamesHall.h"

#include "brindlefen/areas/city/cCity.h"
#include "brindlefen/areas/crafting/CraftingCells.h"
#include "brindlefen/areas/crafting/CraftingRules.h"
#include "brindlefen/areas/crafting/GrailParts.h"
#include "brindlefen/areas/crafting/cGrail.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cItemsControll.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

constexpr double GRID_TOP = 110, RIGHT_X = 370, RIGHT_WIDTH = 320, DETAILS_HEIGHT = 230;
constexpr Color HEADING = 0xFFE794;

Markup Red(const Markup& text) { return "<FONT COLOR='#FF0000'>" + text + "</FONT>"; }

}  // namespace

// The hall fills in what the professions lack on its own copy, and the reply stays as it came.
cNamesHall::cNamesHall(cMain& main, const Value& params) : cControlBase(main), profs_(params["profs"].DeepCopy()) {
  // The size is set before the payload is tested, so an empty hall still takes its full place.
  ClipTo(crafting::HALL_WIDTH, crafting::HALL_HEIGHT);
  if (!params.Exists()) return;
  // DefaultProfession needs a record to fill, so a missing or non-container entry is replaced by
  // an empty one first.
  if (!profs_["namer"].IsContainer()) profs_.Set("namer", Value::Record());
  const Value namer = profs_["namer"];
  crafting::DefaultProfession(namer);
  const auto line = crafting::MasteryLine(*this, "Мастерство Мастера имён: %0, уровень профессии: %1%2", namer);
  const MarkupList lines = {
      _(this, "Давать имена артефактам могут только герои профессии Создатель от %0 уровня.",
        {markup::Plain(profs_["crafter"]["min"])}),
      _(this, "Мастерство Мастера имён повышается, когда артефактам даются имена."),
      _(this, "Получив имя, артефакт начинает набирать опыт и повышать свои параметры в битвах своего владельца."),
      _(this, "Именной артефакт, достигший максимального уровня, больше нельзя никому передать."),
  };
  ui::Centered(*this, cTextF::TEXT_TYPE_MINI, Joined(lines, "<br>"), line->Bottom() + 4, crafting::HALL_WIDTH);

  const auto grid = crafting::MakeHallGrid(*this, _(this, "Артефакты"), params, GRID_TOP,
                                           Weak([this](const Value& record) { ChooseArtefact(record); }));
  grid_ = grid.grid;
  crafting::Heading(*this, _(this, "Параметры"), GRID_TOP - 22, RIGHT_WIDTH, 14, RIGHT_X)->SetTextColor(HEADING);
  // The first choice is set directly and not through ChooseArtefact, so the panel is built just
  // once below. With no current item artefact_ stays empty and the details say that nothing is
  // chosen.
  if (grid.current) {
    grid_->SetFocusItem(grid.current);
    artefact_ = grid.current->GetParams();
  }
  MakeNamingPanel();
}

void cNamesHall::ChooseArtefact(const Value& record) {
  // A record without a positive id leaves the former choice standing. Choosing the same artefact
  // again also stops here, because a rebuilt panel would lose the name being typed.
  if (record["id"].Number() <= 0 || (artefact_.Exists() && record["id"] == artefact_["id"])) return;
  artefact_ = record;
  MakeNamingPanel();
}

Markup cNamesHall::Details() const {
  if (!artefact_.Exists()) return "<P ALIGN='center'>" + _(this, "Артефакт не выбран") + "</P>";
  const Value namer = profs_["namer"];
  const Value levels = artefact_["named_data"]["levels"];
  const Markup least = markup::Plain(levels["prof_min"]);
  // Mastery can rise while level_o is missing or not above prof_up. With prof_up 5, a level_o of 5
  // still shows base_pct, and 6 shows a red 0%.
  const bool canRise = !namer["level_o"].Exists() || namer["level_o"].Number() <= levels["prof_up"].Number();
  // The required level turns red only below prof_min: where 3 is required, 2 is red and 3 is not.
  // The empty strings become blank lines in the joined text.
  MarkupList lines = {
      _(this, "Требуемый уровень профессии") + ": " +
          (namer["level"].Number() < levels["prof_min"].Number() ? Red(least) : least),
      _(this, "Шанс повышения мастерства") + ": " + (canRise ? markup::Plain(namer["base_pct"]) + "%" : Red("0%")),
      "",
      "",
      _(this, "Максимальный уровень артефакта") + ": " + markup::Plain(levels["max"]),
      _(this, "Коэффициент получения опыта") + ": " + Markup::Escaped(crafting::ExperienceCoefficient(namer["level"])) +
          "%",
      "",
      "",
      _(this, "Возможные параметры артефакта") + ": ",
  };
  for (const Value& id : artefact_["named_data"]["params"]) lines << " " + __("param::name::" + id.Text());
  return Joined(lines, "<br>");
}

void cNamesHall::MakeNamingPanel() {
  if (panel_) panel_->Destroy();
  // The input belonged to the destroyed panel, so its reference is cleared too. It stays empty
  // when the gate below bars naming, and AskToName then does nothing.
  name_ = {};
  panel_ = Add<cControlBase>({.x = RIGHT_X, .y = GRID_TOP, .width = RIGHT_WIDTH});
  const auto details = panel_->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                            .text = Details(),
                                            .width = RIGHT_WIDTH,
                                            .height = DETAILS_HEIGHT,
                                            .autoSize = AutoSize::None,
                                            .mouseEnabled = false});
  const auto title = crafting::Heading(*panel_, _(this, "Дать имя артефакту"), DETAILS_HEIGHT + 6, RIGHT_WIDTH, 14);
  title->SetTextColor(HEADING);
  const QString gate = crafting::NamingGate(artefact_, profs_);
  if (!gate.isEmpty()) {
    // The rules name what bars the way by its text of the client's own.
    Markup message = _(this, Markup::Own(gate));
    // The gate is matched by its exact wording, so this text must change together with the one in
    // the rules, or the present name is no longer shown.
    if (gate == "Артефакт уже имеет имя") message += ":<br>" + markup::Plain(artefact_["named"]["name"]);
    ui::Centered(*panel_, cTextF::TEXT_TYPE_SIMPLE, message, title->Bottom() + 6, RIGHT_WIDTH);
    return;
  }
  name_ = ui::Input(*panel_, {20, title->Bottom() + 6, RIGHT_WIDTH - 40, 22});
  const Value price = artefact_["named_data"]["price"];
  // The payment kind is the index here: 1 takes the price in g, 2 the price in h, and 0 is an
  // empty filler. The table is captured by value because it is needed after this method has
  // returned.
  const Value prices[] = {{}, price["g"], price["h"]};
  crafting::MakePaymentPair(*panel_, name_->Bottom() + 8, RIGHT_WIDTH, price["g"], price["h"],
                            Weak([this, prices](int payment) { AskToName(payment, prices[payment]); }));
}

void cNamesHall::AskToName(int payment, const Value& price) {
  if (!name_) return;
  const QString name = name_->Text();
  if (name.isEmpty()) return;
  // The request is put together before the question is asked, so choosing another artefact
  // meanwhile does not change what is confirmed.
  const Value data = {{"id", artefact_["id"]}, {"n", name}, {"t", payment}};
  const MarkupList lines = {_(this, "Дать имя"), markup::Plain(name), _(this, "артефакту"),
                            NameOf("item", artefact_["tid"]), crafting::PaymentLine(payment, price)};
  // The callback hangs on main_ and not on the hall, so it does not need the hall to be there when
  // the player confirms.
  crafting::AskToPay(main_, lines,
                     main_.Weak([&main = main_, data] { main.Module<cGrail>().CommandNamedSetName(data); }));
}
