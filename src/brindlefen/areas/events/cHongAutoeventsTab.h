#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Value.h"

class cCheckbox;
class cCheckBoxGroup;
class cLazyView;
class cList;
class cTextF;
class cWindow;

// The gong hall's competitions: the filters, the list, the chosen competition with its standings.
class cHongAutoeventsTab : public cControlBase {
 public:
  using WorksFor = class cHong;

  cHongAutoeventsTab(cMain& main, const Value& params);
  ~cHongAutoeventsTab() override;

  // {t, o} from the filters.
  Value GetAdds() const;
  void ShowInfo(const Value& info);
  void ShowStandings(const Value& rows);

  // A competition's name, by whom it was made, and the block of open ones for the hero module's list of events.
  static Markup EventName(cMain& main, const Value& event);
  static Markup CreatorName(const Value& event);
  static markup::ListBlock OpenEventsBlock(cMain& main, const Value& events);
  // The form in which a hero makes a competition, from `autoevent_create`.
  static Ref<cWindow> MakeCreateWindow(cMain& main, const Value& params);

 private:
  Ref<cControlBase> MakeAutoeventList(const Value& list);
  void Choose(std::size_t row);

  Ref<cCheckBoxGroup> creatorType_;
  Ref<cCheckbox> onlyOpened_;
  Ref<cControlBase> listPanel_;
  Ref<cControlBase> infoPanel_;
  Ref<cControlBase> infoBody_;
  Ref<cControlBase> dataPanel_;
  Ref<cControlBase> standings_;
  Ref<cTextF> MakeEventRow(std::size_t index);

  WeakRef<cLazyView> list_;
  std::optional<std::size_t> chosen_;
  Value events_;
  // The chosen competition's filters.
  Value infoId_;
  Ref<cList> indicator_, heroType_;
  Ref<cTextF> minLevel_, maxLevel_;
};
