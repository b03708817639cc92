#pragma once

#include <map>

#include "brindlefen/areas/battlefield/cCaster.h"

// One casting of a spell, shown in up to five stages. Each stage is a model of its own; the spell's main model may be
// one of them.
class cSpell : public cFieldModel {
 public:
  static constexpr auto STAGE_TYPE_MOVE = "MOVE", STAGE_TYPE_SPELL = "SPELL", STAGE_TYPE_STAY = "STAY";
  static constexpr auto STAGE_TYPE_DISPELL = "DISPELL", STAGE_TYPE_TRIGGER = "TRIGGER";

  struct Options {
    Ref<cCaster> caster;           // a lasting spell can do without
    std::optional<int> direction;  // by default the caster's
    int length = 1;                // of a lasting spell's line
    double animationSpeed = 1;
    double scale = 1;
    bool noShadow = true;
  };

  cSpell(cMain& main, const Options& options);
  ~cSpell() override;

  // The spell must be a child of the field by now. Calls back whatever becomes of the files.
  void Init(const QString& type, Callback<> onLoaded);

  // Each queues its stage and those that follow, and starts the queue.
  void PlayMove(const SpellTarget& target, Callback<> UpCallback = {}, const Value& resultAttack = {},
                bool isPlaySpell = true);
  virtual void PlaySpell(const SpellTarget& target, Callback<> UpCallback = {}, const Value& resultAttack = {},
                         bool isPlaySpell = true);
  void PlayStay(const SpellTarget& target, Callback<> UpCallback = {});
  // These two play above the lasting picture, and call back at once when the spell lacks their stage.
  virtual void PlayDispell(const SpellTarget& target, Callback<> UpCallback = {});
  virtual void PlayTrigger(const SpellTarget& target, Callback<> UpCallback = {}, bool is_remove_parent_spell = true);
  // Takes every stage but the lasting picture off the field.
  void RemovePassingStages();

  Ref<cSpell> GetStage(const QString& type);
  const QString& GetType() const { return type_; }
  const QString& GetStageType() const { return stageType_; }
  Ref<cSpell> GetParentSpell() const { return parentSpell_.Lock(); }
  // Only a harmful spell plays result rows.
  void SetNegative(bool value = true) { isNegative_ = value; }
  bool IsNegative() const { return isNegative_; }
  virtual bool IsWall() const { return false; }

 protected:
  void SetAdditionalInfo(const ModelInfo& info) override;
  void TearDown() override;
  void PlayLastStage(const QString& type, const SpellTarget& target, Callback<> UpCallback, bool removesStay);

 private:
  void PlayOwnSound();
  void AddSpellStage(const QString& file, const Callback<>& onLoaded);
  std::optional<Point> GetPoint(const SpellTarget& target) const;
  void ShowStage(const Ref<cSpell>& stage, const SpellTarget& target);
  void RemoveStage(const QString& type);
  void QueueFlight(const Ref<cSpell>& stage, const SpellTarget& target);
  void QueueStrike(const Ref<cSpell>& stage, const SpellTarget& target, const Value& resultAttack, bool isPlaySpell);
  void CoverField(const Callback<>& onEnd);

  const WeakRef<cCaster> caster_;
  WeakRef<cSpell> parentSpell_;
  QString type_;
  QString stageType_;
  QStringList external_;
  std::map<QString, Ref<cSpell>> stages_;
  bool isNegative_ = false;
};
