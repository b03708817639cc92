#pragma once

#include "brindlefen/areas/clan/cClan.h"
#include "brindlefen/pControls/cControlBase.h"

class cTextF;

// A clan's name with its crest, its founding, founder, head, site and ratings, and its emblem at the right.
class cClanHeader : public cControlBase {
 public:
  using WorksFor = cClan;
  static constexpr double WIDTH = 700, HEIGHT = 160;

  // `params` holds the clan record `c` and the member rows `h`.
  cClanHeader(cMain& main, cClan& clan, const Value& params);

  // Pictures below the clans root.
  void SetClanEmblem(const QString& path);
  void SetClanCrest(const QString& path);

 private:
  void AddLines(const Value& record, const Value& members);
  void OpenSite(const QString& address);

  Ref<cControlBase> textBlock_;
  Ref<cTextF> nameLine_;
  Ref<cControlBase> emblem_;
  Ref<cControlBase> crest_;
};

namespace clan {

// The header of a clan from its record `c` and member rows `h`.
Ref<cClanHeader> MakeClanInfoSprite(cClan& clan, const Value& params);

}  // namespace clan
