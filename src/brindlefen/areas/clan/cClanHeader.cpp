/*
 * Builds a clan's header panel: an optional war button, a column of centred text lines and a
 * square holder for the emblem. The constructor sets up the empty text block and emblem holder,
 * lets AddLines fill the block, and asks for the pictures last, because the crest is placed from
 * the finished name line. Pictures load through cFileLoader into holders that already stand, so
 * the layout does not wait for them. SetClanEmblem and SetClanCrest can be called again later;
 * each replaces its holder.
 */
#include "brindlefen/areas/clan/cClanHeader.h"

#include "brindlefen/areas/clan/ClanRules.h"
#include "brindlefen/areas/clan/ClanWindows.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pLocalization/LevelPhrase.h"
#include "brindlefen/pUtils/Markup.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "brindlefen/pUtils/cTimer.h"
#include "platform/base/Numbers.h"
#include "platform/system/Browser.h"

namespace {

constexpr double EMBLEM_SIZE = 150, CREST_SIZE = 16, CREST_GAP = 2;

// A picture below the clans root, with the backup images root as the second place, centred in its area.
void LoadClanPicture(cControlBase& area, const QString& path) {
  // With no path nothing is requested and the holder stays blank.
  if (path.isEmpty()) return;
  const cMain& main = area.GetMain();
  // The callback holds the area by plain reference, so it goes through the area's own Weak: the
  // setters below may destroy a holder while its picture is still loading.
  cFileLoader::Load(ServerPath(main.GetClansRoot(), path), {.onSuccess = area.Weak([&area](const LoadedFile& file) {
                                                              const auto picture =
                                                                  area.AddChild(New<Bitmap>(file.picture, true));
                                                              ui::Center(*picture, {0, 0, area.Width(), area.Height()});
                                                            }),
                                                            .backupURL = ServerPath(main.GetImagesRoot(true), path)});
}

// "Name, Hero type 12 уровня".
Markup HeroLine(const Value& hero) {
  return markup::Plain(hero["hname"]) + ", " + LevelPhrase(NameOf("hero", hero["thid"]), markup::Plain(hero["hlevel"]));
}

}  // namespace

namespace clan {

Ref<cClanHeader> MakeClanInfoSprite(cClan& clan, const Value& params) {
  return New<cClanHeader>(clan.GetMain(), clan, params);
}

}  // namespace clan

cClanHeader::cClanHeader(cMain& main, cClan& clan, const Value& params) : cControlBase(main) {
  ClipTo(WIDTH, HEIGHT);
  const Value record = params["c"];
  // The war button is for a leader looking at another clan; the leader's own clan gets none.
  if (clan.IsClanLeader() && record["cid"].Int() != clan.GetClanId()) {
    AddChild(clan::GetWarButton(clan, {{"cid", record["cid"]}, {"name", record["name"]}}), 0, 0);
  }
  emblem_ = Add<cControlBase>({.x = WIDTH - EMBLEM_SIZE, .width = EMBLEM_SIZE, .height = EMBLEM_SIZE});
  ui::CenterY(*emblem_, HEIGHT);
  // 700 - 150 - 15 leaves 535 for the text.
  textBlock_ = Add<cControlBase>({.width = WIDTH - EMBLEM_SIZE - 15});
  AddLines(record, params["h"]);
  // Centring needs the real height, which AddLines sets at its end, so this must follow it.
  // SetClanEmblem later overrides the horizontal place, but not the vertical one.
  ui::Center(*textBlock_, {0, 0, WIDTH, HEIGHT});
  if (record["emblem"].Truthy()) SetClanEmblem(record["emblem"].Text());
  if (record["crest"].Truthy()) SetClanCrest(record["crest"].Text());
}

void cClanHeader::AddLines(const Value& record, const Value& members) {
  const double width = textBlock_->Width();
  double y = 0;
  // Each line starts at the bottom of the one before, so a line that is skipped leaves no gap.
  const auto line = [&](const Markup& html) {
    const auto text = ui::Centered(*textBlock_, cTextF::TEXT_TYPE_SIMPLE, html, y, width);
    y = text->Bottom();
    return text;
  };
  nameLine_ = line(markup::Gold(record["name"]) + ", " + _(this, "%0 уровень", {markup::Plain(record["level"])}));
  // A clan whose founding is not told shows no line for it, rather than the first day of 1970.
  if (const double founded = record["create"].Number(); founded > 0) {
    line(_(this, "Основан") + ": " + markup::Plain(cTimer::GetFullTime(founded)));
  }
  // Nor does a record that names no founder, or gives neither rating, rather than empty words.
  if (!record["hname"].Text().isEmpty()) line(_(this, "Основатель") + ": " + HeroLine(record));
  const Value ruler = members.Find("hid", record["ruler"]);
  // Both checks are needed for the line: a ruler id that matches no member row gives none, since
  // HeroLine takes the name, type and level from that row.
  if (record["ruler"].Exists() && ruler.Exists()) line(_(this, "Глава") + ": " + HeroLine(ruler));
  if (!record["site"].Exists()) {
    line(_(this, "Сайт"));
  } else {
    // Only a web address opens; anything else a leader typed is shown as it stands.
    const QString site = record["site"].Text();
    const QString address = clan::SiteAddress(site);
    // The visible words are the text as typed, while the link handler opens the address that
    // SiteAddress made of it.
    const auto text = line(_(this, "Сайт") + ": " +
                           (address.isEmpty() ? markup::Plain(site) : markup::GoldenLink("site", markup::Plain(site))));
    if (!address.isEmpty()) text->On(Event::LINK, Weak([this, address] { OpenSite(address); }));
  }
  if (record["rating"].Exists() || record["wrating"].Exists()) {
    line(_(this, "Общий рейтинг: %0. Боевой рейтинг: %1",
           {markup::Plain(record["rating"]), markup::Plain(record["wrating"])}));
  }
  // The block takes the height of the lines that were really added.
  textBlock_->SetHeight(y);
}

void cClanHeader::OpenSite(const QString& address) { Browser::Open(address); }

void cClanHeader::SetClanEmblem(const QString& path) {
  // The place is read before the old holder is destroyed, so that the new one lands on the same
  // spot without the old picture.
  const Point at = emblem_->Position();
  emblem_->Destroy();
  emblem_ = Add<cControlBase>({.x = at.x, .y = at.y, .width = EMBLEM_SIZE, .height = EMBLEM_SIZE});
  LoadClanPicture(*emblem_, path);
  // The text moves left to make room: from 5 it runs to 540, and the emblem starts at 550. The
  // crest is a child of the text block and moves with it.
  textBlock_->SetX(5);
}

void cClanHeader::SetClanCrest(const QString& path) {
  // Unlike the emblem, the crest has no holder until the first call, hence the check.
  if (crest_) crest_->Destroy();
  // Just left of the name's words, centred on their height.
  const double wordsLeft = nameLine_->X() + (nameLine_->Width() - nameLine_->TextWidth()) / 2;
  crest_ = textBlock_->Add<cControlBase>({.x = Round(wordsLeft - CREST_GAP - CREST_SIZE),
                                          .y = Round(nameLine_->Y() + (nameLine_->Height() - CREST_SIZE) / 2),
                                          .width = CREST_SIZE,
                                          .height = CREST_SIZE});
  LoadClanPicture(*crest_, path);
}
