#pragma once

#include "brindlefen/areas/battlefield/cSpell.h"

// A spell that lies on a line of cells until it is dispelled or goes off. It takes and leaves its cells when it is
// told to, before its animations have played.
class cSpellSolid : public cSpell {
 public:
  cSpellSolid(cMain& main, const Options& options);

  hex::Cells GetArea(hex::Cell head) const;
  hex::Cell GetHeadPosition() const { return head_; }
  bool IsWall() const override;

  void PlaySpell(const SpellTarget& target, Callback<> UpCallback = {}, const Value& resultAttack = {},
                 bool isPlaySpell = true) override;
  void PlayDispell(const SpellTarget& target, Callback<> UpCallback = {}) override;
  void PlayTrigger(const SpellTarget& target, Callback<> UpCallback = {}, bool is_remove_parent_spell = true) override;
  // Shows how it goes off, or else how it is dispelled, and leaves it where it is.
  void Preview();

 private:
  void RemoveFromCell();

  const int length_;
  hex::Cell head_;
  hex::Cells position_;
};
