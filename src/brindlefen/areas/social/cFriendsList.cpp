/*
 * Shows the friends in a grid, one page at a time. The pager reports a page number,
 * UpdateFriendsList builds that page's rows from friends_ and replaces the grid's content, and
 * MakeRow fills the columns of a row. Pictures load on their own and join their row later.
 */
#include "brindlefen/areas/social/cFriendsList.h"

#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/social/SocialCommands.h"
#include "brindlefen/pControls/Ui.h"
#include "brindlefen/pControls/cGrid.h"
#include "brindlefen/pControls/cPager.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Html.h"
#include "platform/base/Url.h"

namespace {

constexpr double ROW_HEIGHT = 70;
// The columns meet without gaps and fill the row: 80 + 260 + 160 = 500, which is WIDTH.
constexpr Rect PICTURE_COLUMN(0, 0, 80, ROW_HEIGHT), NAME_COLUMN(80, 0, 260, ROW_HEIGHT);
constexpr Rect ACTION_COLUMN(340, 0, 160, ROW_HEIGHT);

}  // namespace

cFriendsList::cFriendsList(cMain& main, const std::vector<cSocial::Friend>& friends)
    : cControlBase(main, {.width = WIDTH, .height = HEIGHT}),
      friends_(friends),
      grid_(New<cGrid>(main, {.cell = {.width = WIDTH, .height = ROW_HEIGHT}, .style = 0})) {
  const auto pager = Add<cPager>({.box = {.width = WIDTH},
                                  .totalElements = friends_.size(),
                                  .pageElementCount = FRIENDS_PER_PAGE,
                                  .onClick = Weak([this](int page) { UpdateFriendsList(page); })});
  pager->Show();
  grid_->ShowGrid();
  UpdateFriendsList(1);
  pager->SetContent(grid_);
}

cFriendsList::~cFriendsList() = default;

void cFriendsList::UpdateFriendsList(int page) {
  // Pages count from 1, and a lower number is taken as 1. With 8 friends, page 2 starts at index 6
  // and shows 6 and 7; a page past the end gives no rows.
  const auto first = FRIENDS_PER_PAGE * static_cast<std::size_t>(std::max(page, 1) - 1);
  cGrid::Rows rows;
  for (auto index = first; index < std::min(first + FRIENDS_PER_PAGE, friends_.size()); ++index) {
    rows.push_back({MakeRow(friends_[index])});
  }
  grid_->SetContent(rows);
}

Ref<cControlBase> cFriendsList::MakeRow(const cSocial::Friend& person) {
  const auto row = New<cControlBase>(main_);
  row->ClipTo(WIDTH, ROW_HEIGHT);
  AddPicture(*row, person.picture);

  const auto name = ui::Title(*row, EscapeHtml(person.name));
  ui::Center(*name, NAME_COLUMN.Translated({0, -5}));
  // An unset isOnline means that the network does not tell, and the row then has no status line at
  // all.
  if (person.isOnline) {
    const Markup status = *person.isOnline ? "<FONT COLOR='#33FF33'>" + _(this, "В контакте")
                                           : "<FONT COLOR='#FF3333'>" + _(this, "Вне контакта");
    ui::CenterX(*ui::Label(*row, status + "</FONT>", {0, name->Bottom()}), NAME_COLUMN.width, NAME_COLUMN.x);
  }

  if (person.isPlaying) {
    ui::Center(*row->Add<cTextF>({.type = cTextF::TEXT_TYPE_SIMPLE,
                                  .text = _(this, "Уже играет в\nBrindlefen"),
                                  .align = Align::Center,
                                  .wordWrap = false}),
               ACTION_COLUMN);
  } else {
    const auto invite =
        ui::TextButton(*row, _(this, "Пригласить"), 120, Weak([this] { social::CommandSocialNetworkInvite(main_); }));
    // The command names no friend, so the button does the same in every row; what it needs is a
    // chosen hero, hence the test of the id.
    invite->SetEnabled(main_.Module<cHero>().GetHeroId() > 0);
    ui::Center(*invite, ACTION_COLUMN);
  }
  return row;
}

void cFriendsList::AddPicture(cControlBase& row, const QString& address) {
  if (!IsWebAddress(address)) return;
  // The row may be gone by the time the picture arrives, after a change of page. The callback
  // holds it by reference, so it has to be bound to the row's own life through row.Weak.
  const auto show = [&row](const LoadedFile& file) {
    const auto frame = row.Add<cControlBase>({});
    frame->AddChild(New<Bitmap>(file.picture));
    frame->SetBorder(12);
    // Centred last, because the frame's size depends on the picture and the border.
    ui::Center(*frame, PICTURE_COLUMN);
  };
  cFileLoader::Load(address, {.onSuccess = row.Weak(show), .dataFormat = cFileLoader::DataFormat::Binary});
}
