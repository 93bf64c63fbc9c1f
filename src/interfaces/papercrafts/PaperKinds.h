// Every kind of cut-out that can stand on a chapter card. A kind's place in the table is the type of its records.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace vormelind {

struct PaperKind {
  std::string_view marker;   // What a layout calls it.
  std::string_view picture;  // For an animated kind, how the names of its two pictures begin.
  std::string_view shadow;   // Its silhouette, if it has one.
  int flipInterval = 0;      // Updates between the two pictures; 0 for a still.
  bool hasPhase = false;     // A layout may start it on its second picture.
  bool liesFlat = false;     // It is centred on its point instead of standing on it.
};

inline constexpr auto PAPER_KINDS = std::to_array<PaperKind>({
    {"ChapterMountain1", "mountain1", "mountain1Shadow"},
    {"ChapterMountain2", "mountain2", "mountain2Shadow"},
    {"ChapterTree1", "tree1", "treeShadow"},
    {"ChapterTree2", "tree2", "treeShadow"},
    {.marker = "HeroWave", .picture = "heroWavePaperAnim_", .flipInterval = 8},
    {.marker = "YellowSlime", .picture = "yellowSlimePaperAnim_", .flipInterval = 12, .hasPhase = true},
    {"Ice1", "ice1", "blockShadow"},
    {"Rock1", "rock1", "blockShadow"},
    {"Rock2", "rock2", "blockShadow"},
    {.marker = "Boar", .picture = "boarPaperAnim_", .flipInterval = 8},
    {"ChapterCave", "cave1", "cave1Shadow"},
    {"ChapterMushroom1", "mushroom1", "mushroomShadow"},
    {"ChapterMushroom2", "mushroom2", "mushroomShadow"},
    {.marker = "Mole", .picture = "molePaperAnim_", .flipInterval = 12, .hasPhase = true},
    {.marker = "Lizard", .picture = "lizardPaperAnim_", .flipInterval = 12, .hasPhase = true},
    {"ChapterColumn", "column1", "column1Shadow"},
    {.marker = "ChapterFire", .picture = "firePaperAnim_", .flipInterval = 8},
    {"ChapterCave2", "cave2", "cave1Shadow"},
    {"ChapterGlacier1", "glacier1", "glacier1Shadow"},
    {.marker = "IceHole", .picture = "iceHole1", .liesFlat = true},
    {.marker = "Squid", .picture = "squidPaperAnim_", .flipInterval = 12, .hasPhase = true},
    {"ChapterBigIce", "bigIce1", "bigIce1Shadow"},
    {.marker = "IceLizard", .picture = "iceLizardPaperAnim_", .flipInterval = 8},
    {"Cloud", "cloud1", "cloud1Shadow"},
});

// The kind that layouts call `marker`, or null.
constexpr const PaperKind* findPaperKind(std::string_view marker) {
  const auto* const kind = std::ranges::find(PAPER_KINDS, marker, &PaperKind::marker);
  return kind == PAPER_KINDS.end() ? nullptr : kind;
}

}  // namespace vormelind
