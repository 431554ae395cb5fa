#pragma once

/// What a video is watched for. The names are the placements that the ad network and analytics see.
enum class VideoPurpose {
  None,
  Offline,
  Gold,
  Speed,
  Power,
  GoldExtra,
  BulbKing,
  ShopDiamond,
  TimeTravel,
  CostReduce,
  Spin,
  LightBallDiamond,
  QuickUpgrade,
  UnlockSkin,
  UpgradeOffering,
  UnlockBuilding,
  LightBulbCapacity,
  LightBulbProduction,
  LightBulbSpeed,
  LightBulbSpecialChance,
  GiftBox,
  LevelUpRew
};
