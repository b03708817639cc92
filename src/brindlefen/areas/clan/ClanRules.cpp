/*
 * Turns records and plain numbers into the choices and sums that the clan screens show, keeping no
 * state between calls, so the functions can be called in any order. RelationOf sorts a state
 * number into a kind of relation, and AnswersTo builds on it to pick the buttons for one side. The
 * three storage functions draw on one set of constant moves, so a move has the same text and
 * command wherever it is offered. AmountDue feeds IsOverdue, and the banner sums lean on the
 * geometric helpers of cUtils. Text that cannot be parsed leads to an empty result, a zero or a
 * message for the player.
 */
#include "brindlefen/areas/clan/ClanRules.h"

#include <QRegularExpression>
#include <QUrl>
#include <cmath>

#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Numbers.h"

namespace clan {

// A hero without a row among the members has no right, and a row without a role reads as -1, which
// matches neither role.
bool IsCanRule(const Value& heroId, const Value& members, bool rulerOnly) {
  const Value row = members.Find("hid", heroId);
  if (!row.Exists()) return false;
  const int role = row["role"].Int(-1);
  return role == cClan::CLAN_ROLE_ID_RULER || (!rulerOnly && role == cClan::CLAN_ROLE_ID_SUB_RULER);
}

// The index of a tab is fixed and only its place moves. With a clan but no store, the second entry
// is -1 and the later ones shift down by one, so "Политика" at index 4 gets place 3 instead of 4.
std::array<int, 6> TabPositions(bool hasClan, double storeSize) {
  if (!hasClan) return {0, -1, -1, -1, 1, 2};
  if (storeSize > 0) return {0, 1, 2, 3, 4, 5};
  return {0, -1, 1, 2, 3, 4};
}

// The ranges rely on the state numbers of each kind lying together in cClan between the two named
// bounds. A new state outside its bounds would be given no relation or a wrong one.
std::optional<Relation> RelationOf(int state) {
  if (state >= cClan::CLANWAR_WAR_STATE_CALL && state <= cClan::CLANWAR_WAR_STATE_ACCEPTER_SURREND) return RELATION_WAR;
  if (state >= cClan::CLANWAR_PIECE_STATE_CALL && state <= cClan::CLANWAR_PIECE_STATE_CANCELED) return RELATION_PIECE;
  if (state >= cClan::CLANWAR_JOINT_STATE_CALL && state <= cClan::CLANWAR_JOINT_STATE_CANCELED) return RELATION_JOINT;
  if (state == cClan::CLANWAR_MAP_ATTACK_STATE_CALLED || state == cClan::CLANWAR_MAP_ATTACK_STATE_FINISHED) {
    return RELATION_MAP_ATTACK;
  }
  return std::nullopt;
}

namespace {

constexpr Answer SURRENDER{"Капитулировать", "Капитулировать?", cClan::COMMAND_CLAN_WAR_SURREND};
constexpr Answer ACCEPT_WAR{"Принять", "Принять войну?", cClan::COMMAND_CLAN_WAR_ACCEPT};
// Sends the same command as ACCEPT_WAR and differs only in the question put to the player.
constexpr Answer ACCEPT{"Принять", "Принять?", cClan::COMMAND_CLAN_WAR_ACCEPT};
// This command and that of BREAK_OFF serve joint relations as well as piece ones, since AnswersTo
// uses the same answers for both.
constexpr Answer REJECT{"Отклонить", "Отклонить?", cClan::COMMAND_CLAN_PIECE_REJECT};
constexpr Answer BREAK_OFF{"Разорвать", "Разорвать?", cClan::COMMAND_CLAN_PIECE_CANCEL};

}  // namespace

std::vector<Answer> AnswersTo(const Value& war, double ownClanId, bool isLeader) {
  // An id of 0 or less means no own clan, and leaving here keeps it from being compared with the
  // ids in the row.
  if (!isLeader || ownClanId <= 0) return {};
  const int state = war["wstate"].Int(-1);
  const auto relation = RelationOf(state);
  if (!relation) return {};
  const bool isCaller = war["cid"].Number() == ownClanId;
  // A clan that is neither the caller nor the other side gets no answers.
  if (!isCaller && war["aid"].Number() != ownClanId) return {};
  const auto only = [](bool holds, Answer answer) { return holds ? std::vector{answer} : std::vector<Answer>{}; };
  if (*relation == RELATION_WAR) {
    // A war that was declared can only be accepted, and then surrendered.
    if (isCaller)
      return only(state == cClan::CLANWAR_WAR_STATE_CALL || state == cClan::CLANWAR_WAR_STATE_ACCEPT, SURRENDER);
    if (state == cClan::CLANWAR_WAR_STATE_CALL) return {ACCEPT_WAR};
    return only(state == cClan::CLANWAR_WAR_STATE_ACCEPT, SURRENDER);
  }
  if (*relation == RELATION_MAP_ATTACK) return {};
  // Piece and joint relations follow the same steps, so only the state numbers are chosen here and
  // the rules below are shared.
  const bool isPiece = *relation == RELATION_PIECE;
  const int called = isPiece ? cClan::CLANWAR_PIECE_STATE_CALL : cClan::CLANWAR_JOINT_STATE_CALL;
  const int accepted = isPiece ? cClan::CLANWAR_PIECE_STATE_ACCEPT : cClan::CLANWAR_JOINT_STATE_ACCEPT;
  if (isCaller) return only(state == called || state == accepted, BREAK_OFF);
  // Only the side that was called can accept or reject. The caller can break off both while
  // waiting and after acceptance, the other side only after acceptance.
  if (state == called) return {ACCEPT, REJECT};
  return only(state == accepted, BREAK_OFF);
}

namespace {

// In these texts %0 stands for the artifact and, where it occurs, %1 for the hero.
constexpr Move PUT_IN{"Поместить в хранилище",
                      "Помещаем\n<FONT COLOR='#FFE794'>%0</FONT>\nв клановое хранилище.\nВнимание! Артефакт станет "
                      "клановым достоянием и не может быть продан.",
                      cClan::COMMAND_BACKPACK_TO_STORE};
constexpr Move TAKE_OUT{"Забрать из хранилища", "Забираем\n<FONT COLOR='#FFE794'>%0</FONT>\nиз хранилища",
                        cClan::COMMAND_STORE_TO_BACKPACK};
constexpr Move GIVE{"Передать герою",
                    "Передаем\n<FONT COLOR='#FFE794'>%0</FONT>\nв персональную ячейку героя\n<FONT "
                    "COLOR='#FFE794'>%1</FONT>",
                    cClan::COMMAND_STORE_TO_CELL, true};
constexpr Move TAKE_FROM_CELL{"Забрать из персональной ячейки",
                              "Забираем\n<FONT COLOR='#FFE794'>%0</FONT>\nиз персональной ячейки",
                              cClan::COMMAND_CELL_TO_BACKPACK};
constexpr Move TAKE_BACK{"Забрать у героя в хранилище",
                         "Забираем\n<FONT COLOR='#FFE794'>%0</FONT>\nв клановое хранилище\nиз персональной ячейки "
                         "героя\n<FONT COLOR='#FFE794'>%1</FONT>",
                         cClan::COMMAND_CELL_TO_STORE};

}  // namespace

// The moves come in the order they are pushed. A storage cell with the right and a chosen member
// gives TAKE_OUT, then GIVE; a member's cell gives TAKE_BACK, and also TAKE_FROM_CELL when that
// member is the hero. An unknown kind gives an empty list.
std::vector<Move> MovesOf(const StoreCell& cell) {
  std::vector<Move> moves;
  if (cell.kind == cClan::ITEM_TYPE_BACKPACK) {
    moves.push_back(PUT_IN);
  } else if (cell.kind == cClan::ITEM_TYPE_STORAGE) {
    if (cell.hasRight) {
      moves.push_back(TAKE_OUT);
      if (cell.memberChosen) moves.push_back(GIVE);
    } else {
      moves.push_back(TAKE_FROM_CELL);
    }
  } else if (cell.kind == cClan::ITEM_TYPE_CELL && cell.memberChosen) {
    moves.push_back(TAKE_BACK);
    if (cell.chosenIsHero) moves.push_back(TAKE_FROM_CELL);
  }
  return moves;
}

// Gives at most one move for the single button. For a member's cell that is TAKE_FROM_CELL, and
// only when the member is the hero.
std::optional<Move> TakeOrPutMove(const StoreCell& cell) {
  if (cell.kind == cClan::ITEM_TYPE_BACKPACK) return PUT_IN;
  if (cell.kind == cClan::ITEM_TYPE_STORAGE) return cell.hasRight ? TAKE_OUT : TAKE_FROM_CELL;
  if (cell.kind == cClan::ITEM_TYPE_CELL && cell.chosenIsHero) return TAKE_FROM_CELL;
  return std::nullopt;
}

// Looks at the right and the kind alone. Whether a member is chosen plays no part here, unlike in
// MovesOf.
std::optional<Move> TransferMove(const StoreCell& cell) {
  if (!cell.hasRight) return std::nullopt;
  if (cell.kind == cClan::ITEM_TYPE_STORAGE) return GIVE;
  if (cell.kind == cClan::ITEM_TYPE_CELL) return TAKE_BACK;
  return std::nullopt;
}

double AmountDue(const Value& credit) {
  const double sum = credit["summa"].Number();
  // The percentage is added once to the sum and the fraction dropped: 105 at 10 percent is 115.5,
  // so 115 is due.
  return std::floor(sum + sum * credit["cpct"].Number() / 100);
}

bool IsOverdue(const Value& credit, double now) {
  // A credit without an expiry is never overdue, nor is one at the exact second of expiry or one
  // whose payments have reached the amount due.
  return credit["dexpire"].Exists() && now > credit["dexpire"].Number() && AmountDue(credit) > credit["pays"].Number();
}

std::vector<std::pair<QString, QString>> Applicants(const Value& heroes) {
  QString text = heroes.Exists() ? heroes.Text() : "{}";
  text = text.trimmed();
  // The outer braces become brackets so that the text reads as a JSON list: {"5,Ann","7,Bob"}
  // turns into ["5,Ann","7,Bob"]. Absent heroes start as "{}" and end as an empty list.
  if (text.startsWith(u'{') && text.endsWith(u'}')) text = u'[' + text.mid(1, text.size() - 2) + u']';
  std::vector<std::pair<QString, QString>> applicants;
  const auto list = Value::FromJson(text);
  if (!list) return applicants;
  for (const Value& entry : *list) {
    const QString pair = entry.Text();
    // The first comma splits, so a name may hold commas itself: "7,A,B" gives the id 7 and the
    // name "A,B". An entry without a comma is skipped.
    const qsizetype comma = pair.indexOf(u',');
    if (comma < 0) continue;
    applicants.emplace_back(pair.left(comma), pair.mid(comma + 1));
  }
  return applicants;
}

namespace {

// The decimal number that a text begins with.
std::optional<double> LeadingNumber(const QString& text) {
  // Whatever follows the number is ignored: "12abc" gives 12, ".5" gives 0.5 and "1e3" gives 1000,
  // while "abc" gives nothing.
  static const QRegularExpression number(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
  const auto match = number.match(text);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(0).trimmed().toDouble();
}

}  // namespace

QString CheckCreditForm(const std::vector<CreditField>& fields) {
  for (const CreditField& field : fields) {
    // Only a text of no characters counts as unfilled. Spaces alone pass here and fail below as no
    // number.
    if (field.text.isEmpty()) return "Заполните все поля";
    const auto number = LeadingNumber(field.text);
    // A text that does not begin with a number is no value within the limits.
    if (!number) return "Проверьте ограничения значений";
    // Both limits are inclusive, so a value equal to either one passes.
    if ((field.lower.Exists() && *number < field.lower.Number()) ||
        (field.upper.Exists() && *number > field.upper.Number())) {
      return "Проверьте ограничения значений";
    }
  }
  return {};
}

// "12.9" gives 12 and "-3x" gives -3. The result is a double, so a long run of digits loses
// precision instead of overflowing an int.
double LeadingInteger(const QString& text) {
  static const QRegularExpression number(R"(^\s*[-+]?\d+)");
  const auto match = number.match(text);
  return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0;
}

double BannerPointsSpent(const std::vector<BannerPerk>& perks) {
  double spent = 0;
  // GetGeomValues takes the points first, whereas GetGeomMaxValue below takes the price first; all
  // are doubles, so a swap would compile unnoticed.
  for (const BannerPerk& perk : perks) spent += cUtils::GetGeomValues(perk.points, perk.price, perk.ratio);
  return spent;
}

double BannerStepperMax(const BannerPerk& perk, double pointsLeft) {
  // The maximum never drops below the points already given, so a perk keeps its value even when no
  // points are left.
  return std::max(perk.points, cUtils::GetGeomMaxValue(perk.price, perk.points, perk.ratio, pointsLeft));
}

Value SumBonuses(const std::vector<std::pair<Value, double>>& effects) {
  Value totals = Value::Record();
  for (const auto& [objects, factor] : effects) {
    for (const Value& object : objects) {
      for (const auto& [key, value] : object.Entries()) {
        // Equal keys add up across all objects: 5 with factor 2 and 3 with factor 1 make 13.
        totals.Set(key, totals[key].Number() + value.Number() * factor);
      }
    }
  }
  return totals;
}

QString SiteAddress(const QString& site) {
  const QString trimmed = site.trimmed();
  if (trimmed.isEmpty()) return {};
  static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d)");
  const QString address = scheme.match(trimmed).hasMatch() ? trimmed : "http://" + trimmed;
  const QUrl url(address, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return {};
  const QString lowerScheme = url.scheme().toLower();
  return lowerScheme == "http" || lowerScheme == "https" ? address : QString();
}

Value PageOf(const Value& records, int page, int perPage) {
  Value slice = Value::List();
  // Page 2 at 10 a page covers the indexes 10 to 19, and with 15 records it stops at 14. A page
  // below 1 or past the end gives an empty list.
  const int first = (page - 1) * perPage;
  for (int index = std::max(first, 0); index < std::min(first + perPage, records.Size()); ++index) {
    slice.Push(records[index]);
  }
  return slice;
}

}  // namespace clan
