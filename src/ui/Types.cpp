#include "ui/Types.h"

#include "ui/buildings/BuildingCollectButton.h"
#include "ui/buildings/UnlockBlock.h"
#include "ui/widgets/ButtonFace.h"
#include "ui/widgets/ButtonShaking.h"
#include "ui/widgets/FlexibleGridLayoutGroup.h"
#include "ui/widgets/LanguageChangeObject.h"
#include "ui/widgets/LayoutHelpers.h"
#include "ui/widgets/RPBlockSetter.h"
#include "ui/widgets/RippleBase.h"
#include "ui/widgets/RippleButton.h"
#include "ui/widgets/ScrollbarFader.h"
#include "ui/widgets/SuperImage.h"
#include "ui/widgets/Switcher.h"
#include "ui/widgets/TapTapButton.h"
#include "ui/widgets/TappableButton.h"
#include "ui/widgets/TextEffects.h"
#include "ui/widgets/TimeFormatter.h"
#include "ui/widgets/ValueSetter.h"

void RegisterUiTypes(engine::Registry& types) {
  // In the city
  BuildingCollectButton::Register(types);
  UnlockBlock::Register(types);

  // Widgets
  RippleBase::Register(types);
  RippleButton::Register(types);
  ButtonFace::Register(types);
  ButtonShaking::Register(types);
  TappableButton::Register(types);
  TapTapButton::Register(types);
  TextChangeColor::Register(types);
  CompoundAnim::Register(types);
  Dummify::Register(types);
  ForceBuildLayout::Register(types);
  LayoutForceRebuild::Register(types);
  LayoutRefresh::Register(types);
  FlexibleGridLayoutGroup::Register(types);
  LanguageChangeObject::Register(types);
  RPBlockSetter::Register(types);
  ScrollbarFader::Register(types);
  SuperImage::Register(types);
  Switcher::Register(types);
  ValueSetter::Register(types);
  TimeFormatter::Register(types);
}
