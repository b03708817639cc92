/*
 * Lays out a card for each dwelling in the server's list and, once all the cards' models have
 * reported in, starts random animations on them. The constructor merges the entries, makes the
 * cards and then gives up its own share of the model count, so the animation cannot start halfway.
 * Later changes to the hero's units or charisma arrive through UpdateDataLabels, which rewrites
 * the cards in place.
 */
#include "brindlefen/areas/city/cBuildingFort.h"

#include "brindlefen/areas/city/CityWidgets.h"
#include "brindlefen/areas/city/cFortCard.h"
#include "brindlefen/pGame/catalogue/cGameData.h"
#include "brindlefen/pGraphics/cModel.h"
#include "brindlefen/pUtils/cGameOptions.h"
#include "platform/base/Numbers.h"

namespace {

constexpr double WINDOW_WIDTH = cMain::WINDOW_WIDTH - 8, COLUMN_GAP = 5;
constexpr double BOARD_WIDTH = 2 * cFortCard::WIDTH + COLUMN_GAP, BOARD_HEIGHT = 4 * cFortCard::HEIGHT;
constexpr int DWELLING_COUNT = 7;

// Two to a row, and the last one in the middle of its own.
std::optional<Point> CardPosition(const QString& place) {
  for (int index = 0; index < DWELLING_COUNT; ++index) {
    if (place != "unit" + QString::number(index + 1)) continue;
    // "unit5" has index 4, so column 0 and row 2; "unit7" has index 6, so column 0.5 and row 3.
    // The division below is between integers and comes before the multiplication, which keeps the
    // cards on whole rows.
    const double column = index == DWELLING_COUNT - 1 ? 0.5 : index % 2;
    return Point(Round(column * (cFortCard::WIDTH + COLUMN_GAP)), index / 2 * cFortCard::HEIGHT);
  }
  return {};
}

// The unit types of one dwelling follow each other in the list, and share the card of the first.
std::vector<Value> MergeDwellings(const Value& entries) {
  std::vector<Value> dwellings;
  for (const Value& entry : entries) {
    // Just the last dwelling is compared. Types 5, 5, 6 with counts 10, 4, 7 give two cards, 14
    // and 7, but 5, 6, 5 would give three.
    if (!dwellings.empty() && dwellings.back()["tbid"] == entry["tbid"]) {
      dwellings.back().Set("cnt", dwellings.back()["cnt"].Number() + entry["cnt"].Number());
    } else {
      // The sum is written into this copy, so the entry in the params keeps its own count.
      dwellings.push_back(entry.Copy());
    }
  }
  return dwellings;
}

}  // namespace

cBuildingFort::cBuildingFort(cMain& main, const XmlNode& layout, const Value& params)
    : cWindow(main, city::ModalWindow(WINDOW_WIDTH, 620, NameOf("building", params["t"]["tid"]))),
      heroCpc_(params["c"]["cpc"].Number()) {
  cModel::ClearAnimationQueue();
  const auto board = New<cControlBase>(main, {.width = BOARD_WIDTH, .height = BOARD_HEIGHT});
  for (const Value& dwelling : MergeDwellings(params["u"])) MakeCard(*board, layout, dwelling);
  SetContents(board);
  city::DismissButton(*this, *city::CloseButton(*this, WINDOW_WIDTH), _(this, "Демобилизовать юнитов?"));
  // Gives up the share that awaitedModels_ starts with. With seven cards the count reaches 8, and
  // even if all seven models were there at once it would stand at 1 until this call.
  CountModelLoaded();
}

cBuildingFort::~cBuildingFort() = default;

void cBuildingFort::TearDown() {
  cModel::ClearAnimationQueue();
  cWindow::TearDown();
  cards_.clear();
}

void cBuildingFort::MakeCard(cControlBase& board, const XmlNode& layout, const Value& dwelling) {
  const auto position = CardPosition(main_.GetData()->Building(dwelling["tbid"])["@PLACE"].Text());
  // A dwelling whose place is not on the board gets no card, and must not be counted either, or
  // the count would never reach zero.
  if (!position) return;
  // Counted before the card is made, since its callback may run while it is being constructed.
  ++awaitedModels_;
  const auto card = New<cFortCard>(main_, layout, dwelling, Weak([this] { CountModelLoaded(); }));
  card->ShowHired(dwelling["cnt"].Number(), heroCpc_);
  cards_.push_back(board.AddChild(card, position->x, position->y));
}

void cBuildingFort::CountModelLoaded() {
  // The decrement comes first in the condition, so it happens whatever the option says; the option
  // merely keeps the animation from starting.
  if (--awaitedModels_ != 0 || cGameOptions::GetOption("settings", "onlyfirstframe").Truthy()) return;
  std::vector<Ref<cModel>> models;
  QStringList codes;
  for (const auto& card : cards_) {
    models.push_back(card->GetModel());
    codes << card->GetUnitCode();
  }
  codes.removeDuplicates();
  // Plays only on a full board of seven different units. A missing dwelling, or two cards with the
  // same unit, leaves the models still.
  if (codes.size() != DWELLING_COUNT) return;
  cModel::PlayRandomAnimation(models, {"STAY", "STAY", "STAY", "STAY", "STAY", "MOVE", "ATTACK_STR", "ATTACK_DWN",
                                       "ATTACK_UP", "HIT", "HIT_RANGE"});
}

void cBuildingFort::UpdateDataLabels(const Value& params) {
  // Params without a charisma value keep the last known one.
  heroCpc_ = params["h"]["cpc"].Number(heroCpc_);
  for (const auto& card : cards_) card->ShowHired(city::CountHired(params["u"], card->GetUnitType()).total, heroCpc_);
}
