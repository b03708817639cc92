/*
 * Shows tips one at a time, with buttons for the previous and the next. The constructor asks for
 * the tips file of the current locale, and the rest happens when it arrives: the records given in
 * the options become texts through DescribeRecord and come first, the file's lines follow, and
 * then the controls are built and the options' callback is called. ShowTip turns the pages of this
 * joint list, while GetRandomTip draws from the file's lines alone.
 */
#include "brindlefen/areas/menu/cTips.h"

#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cScrollbar.h"
#include "brindlefen/pLocalization/cLocalizer.h"
#include "brindlefen/pUtils/AstrologersHour.h"
#include "brindlefen/pUtils/Grouped.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Random.h"

namespace {

// Values of a record's `did` whose texts take variables. DescribeRecord builds the text's key from
// the same number.
enum RecordId {
  UNIT_NEWS = 90,
  FRACTION_WAR = 102,
  REGION_CONTROL = 121,
  BATTLE_MODIFIER = 130,
  FRACTION_SCORES = 131
};

Vars BattleModifier(const Value& record) {
  // The panel's place runs on from the world map's: the Arena alone is a blank and "и на Арене".
  const AstrologersHour words(ClassKey::Of<cTips>(), record, AstrologersHour::ArenaAlone::RUNS_ON);
  // The forecast's words are translations, with the server's values escaped in them.
  return {Markup::Own(words.hour), Markup::Own(words.place), Markup::Own(words.subject), Markup::Own(words.scope),
          Markup::Own(words.effect)};
}

Vars RegionControl(const Value& vars) {
  // The fraction's id is what follows the first underscore of the key: "a_3" gives "3".
  const auto fraction = [](const QString& key) { return NameOf("fraction", key.section('_', 1)); };
  const auto group = [](const Value& entry) { return "\"" + NameOf("regiongroup", entry["g"]) + "\""; };
  MarkupList held, freed, captured;
  for (const auto& [key, entry] : vars[0].Entries()) held << fraction(key) + " - " + group(entry);
  for (const auto& [key, entry] : vars[1].Entries()) {
    freed << _<cTips>("Герои фракции") + " " + fraction(key) + " " + _<cTips>("в регионах") + " " + group(entry) + " " +
                 _<cTips>("освободили от Бандерлогов %0 объектов из %1", {entry["f"], entry["t"]}) + ".";
  }
  for (const Value& entry : vars[2]) {
    // The size is read before the entry is added, so the numbering starts at 1.
    captured << markup::Plain(captured.size() + 1) + ". " + NameOf("object", entry["g"]) + ", " +
                    NameOf("region", entry["r"]);
  }
  return {Joined(held, ", ") + ".", Joined(freed, "<br>"),
          captured.empty() ? _<cTips>("Нет таких") : Joined(captured, ".<br>")};
}

// The list is flat: fractions at 0, 2 and 4, each followed by its score, which makes six values.
Vars FractionScores(const Value& vars) {
  Vars values;
  for (const int index : {0, 2, 4}) {
    values.emplace_back(NameOf("fraction", vars[index]));
    values.emplace_back(Markup::Escaped(Grouped(vars[index + 1])));
  }
  return values;
}

// Adds three values to the six scores: a fraction from index 6 and two times from 7 and 8. A zero
// in these becomes "-", so the text still gets all nine.
Vars FractionWar(const Value& vars) {
  Vars values = FractionScores(vars);
  values.emplace_back(vars[6].Number() > 0 ? NameOf("fraction", vars[6]) : Markup("-"));
  for (const double time : {vars[7].Number(), vars[8].Number()}) {
    values.emplace_back(Markup::Escaped(time != 0 ? cTimer::GetFullTime(time) : "-"));
  }
  return values;
}

Vars ValuesOf(int id, const Value& vars) {
  switch (id) {
    case UNIT_NEWS:
      return {NameOf("unit", vars[0]), vars[1]};
    case FRACTION_WAR:
      return FractionWar(vars);
    case REGION_CONTROL:
      return RegionControl(vars);
    case BATTLE_MODIFIER:
      // The record of a battle modifier is the first element of the list, not the list itself.
      return BattleModifier(vars[0]);
    case FRACTION_SCORES:
      return FractionScores(vars);
    default:
      return {};
  }
}

}  // namespace

cTips::cTips(cMain& main, const Options& options) : cControlBase(main, options.box) {
  const auto read = [this, options](const LoadedFile& file) {
    // The control may have been destroyed while the file was loading; nothing is built then.
    if (IsDestroyed()) return;
    baseTipsData_ = file.text.split('\n');
    for (const Value& record : options.tips) tipsData_ << DescribeRecord(record);
    // The tips file is the client's own, shipped with its translations.
    for (const QString& line : baseTipsData_) tipsData_ << Markup::Own(line);
    // A file that ends in a line break gives an empty last line after the split, which would
    // otherwise be a blank page.
    std::erase_if(tipsData_, [](const Markup& tip) { return tip.isEmpty(); });
    // Must precede ShowTip, which writes to the field and the scrollbar made here.
    MakeTisp(options.box.width, options.box.height);
    if (options.show) ShowTip(0);
    options.Callback(*this);
  };
  // The random number after the question mark makes the address differ between loads, so a cached
  // copy of an older file is unlikely to be used.
  cFileLoader::Load(main.GetServerRoot() + ServerFile("locales/", cLocalizer::GetLocale(), "/tips.txt?") +
                        Value(Random::Shared().Next()).Text(),
                    {.onSuccess = Keep(read)});
}

Markup cTips::DescribeRecord(const Value& record) {
  const int id = record["did"].Int();
  const QString key = "dialog::text::" + record["did"].Text();
  const Vars values = ValuesOf(id, record["vars"]);
  // The words of a battle modifier that its forecast does not give are left out with their blanks.
  return id == BATTLE_MODIFIER ? FilledLeavingOutEmpty(__(key), values) : __(key, values);
}

QString cTips::GetRandomTip(bool withTitle) const {
  const QString line = baseTipsData_.value(Random::Shared().Below(static_cast<int>(baseTipsData_.size())));
  // A line has the form title<BR>text, and the part after the first <BR> is returned. A line
  // without <BR> gives an empty string.
  return withTitle ? line : line.section("<BR>", 1, 1);
}

void cTips::MakeTisp(double width, double height) {
  constexpr double INDENT = 5;
  const auto box = Add<cControlBase>(
      {.width = width, .height = height, .backgroundColor = 0x000001, .backgroundAlpha = 0.4, .border = 11});
  tipField_ = ui::Label(*box, {}, {INDENT, INDENT}, width - 30);
  scrollbar_ = ui::Scroll(*box, tipField_, height - 2 * INDENT);
  // The buttons stand 10 below the box on both sides of its middle: at a width of 300 they are at
  // x 94 and 153.
  ui::SkinButton(*this, "gui/buttons/left/1/*.gif", Weak([this] { ShowTip(index_ - 1); }),
                 {width / 2 - 56, height + 10}, _(this, "Предыдущий"));
  ui::SkinButton(*this, "gui/buttons/right/1/*.gif", Weak([this] { ShowTip(index_ + 1); }),
                 {width / 2 + 3, height + 10}, _(this, "Следующий"));
}

void cTips::ShowTip(int index) {
  const int count = static_cast<int>(tipsData_.size());
  if (count == 0) return;
  // Wraps round at both ends: with 5 tips, -1 shows the last, 4, and 5 shows the first, 0. The
  // index must not be below -count, or the remainder would be negative. An empty list has returned
  // above, before a division by zero.
  index_ = (index + count) % count;
  tipField_->SetHtml(tipsData_[index_]);
  // Goes back to the top, since the former tip may have been scrolled; the scrollbar is redrawn
  // last, for the new text.
  tipField_->SetScrollLine(1);
  scrollbar_->Redraw();
}
