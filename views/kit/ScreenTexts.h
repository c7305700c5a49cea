#pragma once
#include <cstdint>

// Text-table ids of the screens' labels.
namespace riftguard::text {

inline constexpr std::int32_t kLevel = 124;  // {0}: the level
inline constexpr std::int32_t kChallenge = 400;
inline constexpr std::int32_t kHero = 401;
inline constexpr std::int32_t kSkills = 402;
inline constexpr std::int32_t kCollege = 403;
inline constexpr std::int32_t kSettings = 404;
inline constexpr std::int32_t kUpgrade = 405;
inline constexpr std::int32_t kEquip = 406;
inline constexpr std::int32_t kContinue = 409;
inline constexpr std::int32_t kClose = 413;
inline constexpr std::int32_t kSingleDraw = 407;
inline constexpr std::int32_t kTenDraw = 408;
inline constexpr std::int32_t kNewSkill = 890;   // the badge and panel of a skill drawn for the first time
inline constexpr std::int32_t kNewTalent = 891;
inline constexpr std::int32_t kFreeDraw = 892;   // the single draw's price while free
inline constexpr std::int32_t kFreeDraws = 132;  // "{0}/{1}" free draws left
inline constexpr std::int32_t kFreeDrawIn = 133;  // the countdown to the next free draws
inline constexpr std::int32_t kCollect = 414;
inline constexpr std::int32_t kHealth = 415;
inline constexpr std::int32_t kEnergy = 416;
inline constexpr std::int32_t kAttack = 417;
inline constexpr std::int32_t kReviveTime = 419;
inline constexpr std::int32_t kHealthRegen = 420;
inline constexpr std::int32_t kEnergyRegen = 421;
inline constexpr std::int32_t kBigMove = 422;
inline constexpr std::int32_t kPassive = 423;
inline constexpr std::int32_t kTalent = 424;
inline constexpr std::int32_t kPieces = 425;
inline constexpr std::int32_t kCooldown = 436;
inline constexpr std::int32_t kRange = 437;
inline constexpr std::int32_t kLocked = 440;
inline constexpr std::int32_t kAllSkills = 480;     // the filter that shows every property
inline constexpr std::int32_t kGoCollege = 481;     // more pieces come from the college's draws
inline constexpr std::int32_t kChoosePassive = 486;  // an empty passive slot: its choice lists every passive
inline constexpr std::int32_t kInUse = 482;         // the big move or passive the hero carries
inline constexpr std::int32_t kNotObtained = 483;   // a skill the player has not drawn yet
inline constexpr std::int32_t kDamage = 484;
inline constexpr std::int32_t kDragToEquip = 485;   // the collection's hint
inline constexpr std::int32_t kStage = 427;
inline constexpr std::int32_t kVictory = 410;
inline constexpr std::int32_t kDefeat = 411;
inline constexpr std::int32_t kRefresh = 412;
inline constexpr std::int32_t kGiveUp = 432;
inline constexpr std::int32_t kDoubleReward = 433;
inline constexpr std::int32_t kBuy = 435;
inline constexpr std::int32_t kRoguelikeTitle = 470;
inline constexpr std::int32_t kRunXp = 471;
inline constexpr std::int32_t kVideoXp = 472;  // {0}: the experience a video grants
inline constexpr std::int32_t kGoldEarned = 473;
inline constexpr std::int32_t kFirstWinTip = 474;
inline constexpr std::int32_t kArrayFallen = 476;
inline constexpr std::int32_t kWatchVideo = 477;
inline constexpr std::int32_t kNotEnoughXp = 850;
inline constexpr std::int32_t kNotEnoughGold = 851;
inline constexpr std::int32_t kMaxLevel = 852;
inline constexpr std::int32_t kNotEnoughPieces = 853;
inline constexpr std::int32_t kPastHeroLevel = 855;
inline constexpr std::int32_t kSound = 429;
inline constexpr std::int32_t kMusic = 430;
inline constexpr std::int32_t kVibration = 431;
inline constexpr std::int32_t kLanguage = 884;
inline constexpr std::int32_t kFullscreen = 885;
inline constexpr std::int32_t kMasterVolume = 886;
inline constexpr std::int32_t kMusicVolume = 887;
inline constexpr std::int32_t kEffectVolume = 888;
inline constexpr std::int32_t kPrivacyPolicy = 889;
inline constexpr std::int32_t kLanguageNames = 894;  // 894 to 897: each language in its own words
inline constexpr std::int32_t kIconCredits = 898;    // the icon set's authors and licence
inline constexpr std::int32_t kAddGoldTitle = 860;
inline constexpr std::int32_t kAddGoldDetail = 861;
inline constexpr std::int32_t kRecoverGoldTitle = 862;
inline constexpr std::int32_t kRecoverGoldDetail = 863;
inline constexpr std::int32_t kReliveTitle = 864;
inline constexpr std::int32_t kReliveDetail = 865;
// The endless rift.
inline constexpr std::int32_t kEndlessRift = 960;
inline constexpr std::int32_t kEndlessBest = 961;      // {0}: the best wave
inline constexpr std::int32_t kEndlessLocked = 962;    // {0}: the stage that opens it
inline constexpr std::int32_t kEndlessWaveReached = 964;
inline constexpr std::int32_t kEndlessNewBest = 965;
inline constexpr std::int32_t kEndlessGoldToday = 966; // {0} of {1}: the rift gold paid today and the daily limit
inline constexpr std::int32_t kEndlessRunOver = 967;
inline constexpr std::int32_t kEndlessEnter = 968;
inline constexpr std::int32_t kEndlessGoldUsedUp = 969;

}  // namespace riftguard::text
