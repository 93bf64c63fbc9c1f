// The table of clips. Creatures and blocks act on the frames of their clips, so these times are rules of play too.
#include "sprites/SpriteKinds.h"

#include <algorithm>

namespace vormelind {
namespace {

using enum SpriteKind;

// Times that are not given stay 0, and secondsOf steps back over them to the last one given. The
// first must therefore never be 0, or the search would run off the front of the array.
constexpr Timing loop(const Timing::Times& times) { return {true, times}; }
constexpr Timing once(const Timing::Times& times) { return {false, times}; }
// One time for all frames: 8 a second gives 0.125 seconds each. The rate must not be 0.
constexpr Timing::Times perSecond(double frames) { return {1 / frames}; }

constexpr ClipArt SPLINTER[] = {{"woodParticleAnim_", loop({0.05}), {-8, -8}}};
constexpr ClipArt SLEEP_Z[] = {{"zSleepParticleSprite_", once({0.3})}};
constexpr ClipArt FIRE_BREATH[] = {{.prefix = "fireParticleAnim_", .timing = once({0.05}), .pivot = {8, 8}}};
constexpr ClipArt ICE_BREATH[] = {{.prefix = "iceParticleAnim_", .timing = once({0.1}), .pivot = {8, 8}}};
// The first two frames last 0.025 seconds and all later ones 0.05. The clip is shifted by -24 both
// ways inside its sprite, so the sprite's random quarter turn goes round a point 24 pixels in from
// the picture's corner.
constexpr ClipArt IMPACT[] = {{"impactParticleAnim_", once({0.025, 0.025, 0.05}), {-24, -24}}};
constexpr ClipArt RED_EATEN[] = {{"redPopsicleParticleAnim_", once({0.1})}};
constexpr ClipArt GREEN_EATEN[] = {{"greenPopsicleParticleAnim_", once({0.1})}};
constexpr ClipArt BLUE_EATEN[] = {{"bluePopsicleParticleAnim_", once({0.1})}};
constexpr ClipArt SPLASH[] = {{"splashParticleAnim_", once({0.08})}};

constexpr ClipArt FLAME[] = {{.prefix = "fireAnim_", .timing = loop({0.08}), .pivot = {12, 24}}};
constexpr ClipArt COLD_FLAME[] = {{.prefix = "iceAnim_", .timing = loop({0.1}), .pivot = {12, 24}}};
constexpr ClipArt ICE_HOLE[] = {{"iceHoleBlockAnim_", loop(perSecond(12))}};
// addClips takes the second prefix whenever the current chapter is not 1, with the same timing.
constexpr ClipArt SPIKES[] = {
    {.prefix = "spikeCollisionAnim_", .timing = loop({0.3}), .prefixAfterChapter1 = "spikeCollisionAnim2_"}};
// A pivot 30 above the picture's top makes the picture hang 30 pixels below the sprite's origin.
constexpr ClipArt KEY_SWITCH[] = {{.prefix = "keyCollisionAnim", .timing = loop({0.3}), .pivot = {0, -30}}};

// The order of the rows is the numbering that owners pass to holdAtFrame: 2 is the melting clip
// and 3 the freezing one. A row put in between would renumber those after it.
constexpr ClipArt BLUE_ICE[] = {
    {"iceBlockAnim_", once({0.1})},
    {"iceBlockMeltAnim_", once({0.1})},
    {"blueIceBlockFreezeAnim_", once({0.1})},
};
constexpr ClipArt PURPLE_ICE[] = {
    {"purpleIceBlockAnim_", once({0.1})},
    {"purpleIceBlockMeltAnim_", once({0.1})},
    {"purpleIceBlockFreezeAnim_", once({0.1})},
};
constexpr ClipArt BIG_BLUE_ICE[] = {{"iceBigBlockAnim_", once({0.1})}};
constexpr ClipArt BIG_PURPLE_ICE[] = {{"purpleIceBigBlockAnim_", once({0.1})}};
// The disappearing clip speeds up at its end: its six times add up to 0.52 seconds.
constexpr ClipArt STAR[] = {
    {"starBlockAnim_", loop({0.1})},
    {.prefix = "starBlockDisappearAnim_", .timing = once({0.1, 0.1, 0.1, 0.1, 0.08, 0.04}), .pivot = {0, 12}},
};
// The shaking clip's pivot and position together put its top left corner at 8 - 16 = -8 and 4 - 12
// = -8, so it reaches beyond the still picture's corner at 0, 0.
constexpr ClipArt CRATE[] = {
    {"crateBlock1", once(perSecond(12))},
    {.prefix = "crateShakeAnim_", .timing = once(perSecond(16)), .position = {8, 4}, .pivot = {16, 12}},
};
constexpr ClipArt DOOR[] = {{"doorBlockUnlockAnim_", once({0.1})}, {"doorBlockLockAnim_", once({0.1})}};

// The fifth time, 0.1, also serves any frames after it.
constexpr Timing GLINT = loop({1, 0.1, 0.2, 0.05, 0.1});  // The first time is drawn anew for each popsicle.
constexpr ClipArt RED_POPSICLE[] = {{"redPopsicleSpriteAnim_", GLINT, {0, -2}}};
constexpr ClipArt GREEN_POPSICLE[] = {{"greenPopsicleSpriteAnim_", GLINT, {0, -2}}};
constexpr ClipArt BLUE_POPSICLE[] = {{"bluePopsicleSpriteAnim_", GLINT, {0, -2}}};
constexpr ClipArt KEY[] = {{"keyItemSpriteAnim", loop(perSecond(20))}};

// flatArtOf uses the row it finds without testing for the end, so each kind that is missing from
// CREATURES needs a row here. A row that names no chance draws nothing by lot.
constexpr FlatArt FLAT_SPRITES[] = {
    {WoodParticleSprite, SPLINTER},
    {ZSleepParticleSprite, SLEEP_Z},
    {FireParticleSprite, FIRE_BREATH},
    {IceParticleSprite, ICE_BREATH},
    {ImpactParticleSprite, IMPACT, Chance::QuarterTurn},
    {RedPopsicleParticleSprite, RED_EATEN},
    {GreenPopsicleParticleSprite, GREEN_EATEN},
    {BluePopsicleParticleSprite, BLUE_EATEN},
    {SplashParticleSprite, SPLASH},
    {FireSprite, FLAME},
    {IceSprite, COLD_FLAME},
    {IceHoleCollisionSprite, ICE_HOLE},
    {SpikesCollisionSprite, SPIKES},
    {KeyCollisionSprite, KEY_SWITCH},
    {BlueIceBlockSprite, BLUE_ICE},
    {PurpleIceBlockSprite, PURPLE_ICE},
    {BlueIceBigBlockSprite, BIG_BLUE_ICE},
    {PurpleIceBigBlockSprite, BIG_PURPLE_ICE},
    {StarBlockSprite, STAR},
    {CrateBlockSprite, CRATE},
    {DoorBlockSprite, DOOR},
    {RedPopsicleItemSprite, RED_POPSICLE, Chance::GlintPause},
    {GreenPopsicleItemSprite, GREEN_POPSICLE, Chance::GlintPause},
    {BluePopsicleItemSprite, BLUE_POPSICLE, Chance::GlintPause},
    {KeyItemSprite, KEY},
};

// Stand, Walk and Punch are clips 1 to 3 in every facing, and 4 to 9 exist only in the one that
// looks down. Asking another facing for clip 4 is clamped to 3, the punch, so the hero has to face
// down before he sleeps, wins or dies. The punch's five times add up to 1.1 seconds.
constexpr Animation HERO[] = {
    {"Stand", Views::Own, loop(perSecond(8))},
    {"Walk", Views::Own, loop(perSecond(16))},
    {"Punch", Views::Own, once({0.1, 0.2, 0.25, 0.15, 0.4})},
    {"Sleep", Views::FrontOnly, loop({0.125, 0.2, 0.4, 0.2, 0.125, 0.2, 0.4, 0.2})},
    {"WakeUp", Views::FrontOnly, once({0.1, 0.1, 0.1, 0.4})},
    {"Wave", Views::FrontOnly, loop({0.05})},
    {"Win", Views::FrontOnly, loop({0.08})},
    {"Die", Views::FrontOnly, once({0.1})},
    {"DieSplash", Views::FrontOnly, once({0.08})},
};
// Clip 2 shows the same front pictures as clip 1 facing down, but has a number of its own for the
// owner to select.
constexpr Animation SLIME[] = {
    {"Walk", Views::Own, loop(perSecond(16))},
    {"Walk", Views::FrontOnly, loop(perSecond(16))},  // Stuck.
    {"GameOver", Views::FrontOnly, loop(perSecond(16))},
};
constexpr Animation BOAR[] = {
    {"Walk", Views::Own, loop(perSecond(12))},
    {"GameOver", Views::FrontOnly, once(perSecond(12))},
};
// The twelve times of WakeUp fill Timing::Times completely and add up to 0.9 seconds. The first
// three animations exist in all facings, so their numbers hold whichever way the rock looks; clip
// 4 needs it to face down.
constexpr Animation LIVING_ROCK[] = {
    {"Walk", Views::Own, loop({0.1})},
    {"WakeUp", Views::FrontMirroredSideways,
     once({0.1, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.25, 0.1})},
    {"Sleep", Views::FrontMirroredLeft, once(perSecond(8))},
    {"GameOver", Views::FrontOnly, once(perSecond(8))},
};
// With every row front-only there is a single facing, and holdAtFrame clamps any direction to it.
constexpr Animation MOLE[] = {
    {"Walk", Views::FrontOnly, loop(perSecond(16))},     {"Emerge", Views::FrontOnly, once(perSecond(16))},
    {"Stand", Views::FrontOnly, once({0.025})},          {"Submerge", Views::FrontOnly, once(perSecond(16))},
    {"GameOver", Views::FrontOnly, once(perSecond(16))},
};
// Views::Front gives each facing its own copy of the dives, so clips 2 and 3 can be selected
// without turning the squid. Clips 4 and 5 need it to face down.
constexpr Animation SQUID[] = {
    {"Walk", Views::Own, loop(perSecond(15))},
    {"DiveIn", Views::Front, once(perSecond(12))},
    {"DiveOut", Views::Front, once(perSecond(12))},
    {"Walk", Views::FrontOnly, loop(perSecond(12))},  // Stuck.
    // Its own defeat, drawn for a squid: the slime's frames would show a slime melting where the squid was.
    {"GameOver", Views::FrontOnly, loop(perSecond(12))},
};
// All three rows have their own views, so each clip number works in each facing.
constexpr Animation LIZARD[] = {
    {"Stand", Views::Own, loop(perSecond(8))},
    {"Walk", Views::Own, loop(perSecond(8))},
    {"Breath", Views::Own, loop({0.05})},
};

// The second column begins the name of every picture: "fireLizard" and "Breath" facing up give
// "fireLizardBreathAnimBack". The two rocks share one table and so keep the same timing, as do the
// two lizards. Each list needs at least one animation, because addFacings reads the first.
constexpr CreatureArt CREATURES[] = {
    {HeroSprite, "hero", {0, -6}, HERO},
    {YellowSlimeEnemySprite, "yellowSlime", {0, -6}, SLIME},
    {WildBoarEnemySprite, "wildBoar", {0, -7}, BOAR},
    {BlueLivingRockEnemySprite, "livingBlueRock", {-8, -8}, LIVING_ROCK},
    {BrownLivingRockEnemySprite, "livingBrownRock", {-8, -8}, LIVING_ROCK},
    {MoleEnemySprite, "mole", {0, -3}, MOLE},
    {PurpleSquidEnemySprite, "purpleSquid", {0, -4}, SQUID},
    {FireLizardEnemySprite, "fireLizard", {0, -8}, LIZARD},
    {IceLizardEnemySprite, "iceLizard", {0, -8}, LIZARD},
};

}  // namespace

// GameSprite uses the null result to tell flat kinds from creatures. A pointer that is returned
// refers to the constant table, so it stays valid and nobody frees it.
const CreatureArt* findCreatureArt(SpriteKind kind) {
  const auto* const found = std::ranges::find(CREATURES, kind, &CreatureArt::kind);
  return found == std::end(CREATURES) ? nullptr : found;
}

const FlatArt& flatArtOf(SpriteKind kind) { return *std::ranges::find(FLAT_SPRITES, kind, &FlatArt::kind); }

}  // namespace vormelind
