// The player-facing text keys, in declaration order: each key once here and one row per key in
// assets/text/strings.csv. X(name) is applied to every key, so the fields, the table lookup and
// the tests all come from this one list.
#pragma once

// Three keys a line: the formatter would run the list together.
// clang-format off
#define LK_TEXT_KEYS(X) \
  X(m_strSettings) X(m_strCredits) X(m_strReset) \
  X(m_strResetGame) X(m_strLoseProgress) X(m_strGameReset) \
  X(m_strCustomisation) X(m_strLevel) X(m_strHairstyle) \
  X(m_strEyewear) X(m_strCostume) X(m_strRestore) \
  X(m_strLoc1Title) X(m_strLoc2Title) X(m_strLoc3Title) \
  X(m_strLoc4Title) X(m_strTut1TapBattery) X(m_strTut2TapBattery) \
  X(m_strObjective1) X(m_strObjective2) X(m_strObjective3) \
  X(m_strGameLost) X(m_strPopupQuitGame) X(m_strPopupTutComplete) \
  X(m_strPopupUniteCouple) X(m_strPopupNewLocation) X(m_strPopupFinishLevels) \
  X(m_strPopupMoreLevels) X(m_strPopupPhotoAchieve) X(m_strPopupSpinsCollected) \
  X(m_strTipUseSpinwheel) X(m_strTipCustomUnlock) X(m_strTipHintSolve) \
  X(m_strTipSpinToSpin) X(m_strTipTrophy) X(m_strTipHiddenPhoto) \
  X(m_strTipExtraCharge) X(m_strTipSpinCharge) X(m_strTimeToNextSpin) \
  X(m_strWatchVideo) X(m_strDeathString) X(m_strDeathInsulator) \
  X(m_strDeathLone) X(m_strVideoHints) X(m_strVideoCharge) \
  X(m_strRestorePurchase) X(m_strNoAds) X(m_strRateHeader) \
  X(m_strRateDesc) X(m_strTutAttractTitle) X(m_strTutAttractDesc) \
  X(m_strTutRepelTitle) X(m_strTutRepelDesc) X(m_strTutRegion) \
  X(m_strTutInsulator) X(m_strTutBattery) X(m_strTutConductor) \
  X(m_strTutSemiconductor) X(m_strTutLonecharges) X(m_strTutCage) \
  X(m_strHints) X(m_strCharge) X(m_strFree) \
  X(m_strBuy) X(m_strBestValue) X(m_strRemoveAds) \
  X(m_strGetSpins) X(m_strAlreadyBoughtNoAds) X(m_strStarterPack) \
  X(m_strBonusSpins) X(m_strLoc7Title) X(m_strLoc5Title) \
  X(m_strLoc6Title) X(m_strRedPositive) X(m_strBlueNegative) \
  X(m_strGameGoal) X(m_strBatteryMoveCharge) X(m_strTapContinue) \
  X(m_strTrickyPart) X(m_strLetsTryLawAttraction) X(m_strTapBlueAttractRed) \
  X(m_strAttract) X(m_strTapRedAttractBlue) X(m_strRepel) \
  X(m_strLetsTryLawRepulsion) X(m_strTapRedRepelRed) X(m_strTapBlueRepelBlue) \
  X(m_strNewTut2) X(m_strComingLater) X(m_strUnlockLevelsWith) \
  X(m_strUnlockLevelsCoins) X(m_strCreditsMakers) X(m_strCreditsMadeWith) \
  X(m_strCreditsFont) X(m_strCreditsZlibLicence) X(m_strCreditsMitLicence) \
  X(m_strCreditsPublicDomain)
// clang-format on
