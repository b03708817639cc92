#pragma once

#include "brindlefen/areas/battlefield/cCaster.h"

// An obstacle or a part of a castle. Its model is "pics/objects/battle/" + type + ".xml"; its game data stay in the
// battle's record.
class cBattleObject : public cCaster {
 public:
  static constexpr int TYPE_OBJECT_ID_RELIEF = 0, TYPE_OBJECT_ID_CASTLE_WALL = 1, TYPE_OBJECT_ID_CASTLE_BRIDGE = 2;
  static constexpr int TYPE_OBJECT_ID_CASTLE_MOAT = 3, TYPE_OBJECT_ID_LAIR = 4, TYPE_OBJECT_ID_BUNKER = 5;
  static constexpr int TYPE_OBJECT_ID_WET_HOUSE = 6, TYPE_OBJECT_ID_ELKA = 7, TYPE_OBJECT_ID_CASTLE_YARD = 8;
  static constexpr int TYPE_OBJECT_ID_FISHING_CONTROL = 9;
  static constexpr auto STATE_TYPE_CLOSE = "Close", STATE_TYPE_OPEN = "Open";

  struct Options {
    QString type;  // the descriptor's NAME
    int type_object = TYPE_OBJECT_ID_RELIEF;
    QString map;  // empty: the descriptor's
    bool noShadow = false;
    double scale = 1;
  };

  struct HitPoints {
    double hp = 0;
    double hp_left = 0;
  };

  cBattleObject(cMain& main, const Options& options);

  // -1 without one.
  int GetSide() const override;
  int GetTeam() const override;
  // None unless some are left.
  std::optional<HitPoints> GetHP() const;
  bool IsCanSieged() const override;
  bool IsWall() const;
  bool IsNoWallForTeam(int team) const;

  bool IsCastleBridge() const { return kind_ == TYPE_OBJECT_ID_CASTLE_BRIDGE; }
  bool IsCastleWalls() const { return kind_ == TYPE_OBJECT_ID_CASTLE_WALL; }
  // It stands among the figures rather than lying beneath them.
  bool IsSortDepthAsUnit() const;
  const QString& GetCurrentState() const { return currentState_; }
  void SetCurrentState(const QString& value) { currentState_ = value; }

  // Takes effect when the field places the object again.
  void SetMap(const QString& map) { map_ = map; }
  void SetPosition(hex::Cell anchor);
  const hex::Cells& GetPosition() const { return position_; }

 private:
  Value GetRecord() const;

  const QString type_;
  const int kind_;
  QString map_;
  QString currentState_;
  hex::Cells position_;
};
