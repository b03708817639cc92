#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pUtils/Markup.h"
#include "platform/base/Value.h"

class cCheckbox;
class cScrollArea;

// The gong hall's votes: the list, the chosen vote with its answers and voters, and voting.
class cHongVotesTab : public cControlBase {
 public:
  using WorksFor = class cHong;

  // Without params only the head: intro, the button that opens the new-vote form and the filters.
  cHongVotesTab(cMain& main, const Value& params);
  ~cHongVotesTab() override;

  // {a, o} from the filter boxes.
  Value GetAdds() const;
  void ShowVote(const Value& params);
  void ClearVote();

  static markup::ListBlock OpenVotesBlock(const Value& list);

 private:
  // One for each answer of the vote; its panel and box only once it has come into sight.
  struct Answer {
    Ref<cControlBase> content;
    Value n;
    bool checked = false;
    Ref<cCheckbox> checker;
  };

  // The answer's panel, with the links to those who voted for it.
  Ref<cControlBase> MakeVoteVariant(const Value& vote, const Value& answer, const MarkupList& voters,
                                    double width) const;
  void Tick(std::size_t index);
  void Vote();

  Ref<cCheckbox> onlyOpened_;
  Ref<cCheckbox> onlyByAdmin_;
  Ref<cControlBase> t_container_;  // the details area
  Ref<cControlBase> vote_info_;
  std::vector<Answer> vote_answers_;
  Value vote_;
};
