// From a device to the title: the picture's size, the language, the maker's logo and the fade.
#include <gmock/gmock.h>

#include <map>

#include "replay/Replay.h"
#include "services/SaveManager.h"
#include "services/Utils.h"
#include "states/SaveInUseState.h"
#include "support/Shown.h"
#include "support/TemporaryFolder.h"
#include "utils/SourceText.h"

namespace vormelind {
namespace {

DrawList quadsOf(const Replay& replay) {
  DrawList quads;
  replay.main.stage.render(quads);
  return quads;
}

TEST(StartUp, FitsThePictureToTheScreen) {
  // The picture is 160 units high and 240 or 284 wide, whichever is nearer to the screen's shape;
  // the scale is the largest at which it fits, and sizes and margins are rounded down. 1310 x 800
  // lies exactly midway and takes 240: 800 / 160 = 5, which leaves (1310 - 1200) / 2 = 55 at the
  // left. One pixel more takes 284: 1311 / 284 = 4.6162, a stage 738 high with 30 above it.
  const struct {
    Size screen;
    int logicalWidth;
    double scale;
    int left, top;
    Size stage;
  } cases[] = {
      {{1136, 640}, 284, 4, 0, 0, {1136, 640}},         {{960, 640}, 240, 4, 0, 0, {960, 640}},
      {{1280, 800}, 240, 5, 40, 0, {1200, 800}},        {{1920, 1080}, 284, 6.75, 1, 0, {1917, 1080}},
      {{2048, 1536}, 240, 8.5333, 0, 85, {2048, 1365}}, {{800, 480}, 284, 2.8169, 0, 14, {800, 450}},
      {{1310, 800}, 240, 5, 55, 0, {1200, 800}},        {{1311, 800}, 284, 4.6162, 0, 30, {1311, 738}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.screen.width);
    const Replay replay({.size = expected.screen});
    EXPECT_EQ(Utils.LogicalWidth(), expected.logicalWidth);
    EXPECT_NEAR(Utils.GFX_SCALE, expected.scale, 1e-4);
    EXPECT_EQ(replay.main.viewport.left, expected.left);
    EXPECT_EQ(replay.main.viewport.top, expected.top);
    EXPECT_EQ((Size{Utils.SCREEN_WIDTH, Utils.SCREEN_HEIGHT}), expected.stage);
  }
}

TEST(StartUp, SpeaksTheDevicesLanguageOrEnglish) {
  // Case and region do not matter, but the language has to match as a whole: "DE-at" is German,
  // while "fry" is not French and falls back to English.
  const std::map<std::string, std::string> suffixes{{"fr", "_fr"},    {"pt-BR", "_pt"}, {"DE-at", "_de"}, {"ja", "_en"},
                                                    {"en-gb", "_en"}, {"", "_en"},      {"fry", "_en"}};
  for (const auto& [language, suffix] : suffixes) {
    const Replay replay({.language = language});
    EXPECT_EQ(Utils.Lang, suffix) << language;
  }
}

TEST(StartUp, TheLogoRisesFromItsShadow) {
  // From frame 23 to 37 the lift is the frame less 21, so 10 on frame 31, and then it stays at 16.
  const struct {
    int frame;
    double shadow, logo, lift;
  } moments[] = {{8, 0, 0, 0},    {9, 0.3, 0, 0},  {20, 0.9, 0, 0}, {21, 1, 0, 0},  {22, 1, 0.3, 0},
                 {23, 1, 0.3, 2}, {25, 1, 0.6, 4}, {31, 1, 1, 10},  {37, 1, 1, 16}, {100, 1, 1, 16}};
  Replay replay;
  for (const auto& expected : moments) {
    SCOPED_TRACE(expected.frame);
    // Waits only for the difference, so the table has to be in ascending order.
    replay.wait(expected.frame - replay.frame());
    DrawList quads = quadsOf(replay);
    // The filler takes the last quad's transform, so that a logo not yet drawn compares with its
    // shadow as a lift of 0.
    quads.resize(3, {.transform = quads.back().transform, .alpha = 0});  // What is transparent is not drawn.
    EXPECT_NEAR(quads[1].alpha, expected.shadow, 1e-9);
    EXPECT_NEAR(quads[2].alpha, expected.logo, 1e-9);
    EXPECT_EQ(quads[1].transform.origin - quads[2].transform.origin, (Point{expected.lift, expected.lift}));
  }
  EXPECT_THAT(replay.speaker.effects, testing::ElementsAre("logo"));
}

TEST(StartUp, TheFadeHidesTheChangeToTheTitle) {
  Replay replay;
  replay.wait(100);
  EXPECT_FALSE(replay.main.game.isFading());
  // The first value belongs to frame 101. The cover is full from 108 to 111, and the screens
  // change beneath it on 109, the ninth value.
  for (const double cover : {0., .25, .25, .5, .5, .75, .75, 1., 1., 1., 1., .75, .75, .5, .5, .25, .25}) {
    replay.wait(1);
    SCOPED_TRACE(replay.frame());
    EXPECT_EQ(replay.main.game.children().back()->alpha, cover);
    EXPECT_EQ(replay.screen(), replay.frame() < 109 ? "LogoState" : "SplashState");
    EXPECT_EQ(replay.speaker.music, replay.frame() < 109 ? "" : "splash");
  }
  replay.wait(1);
  EXPECT_FALSE(replay.main.game.isFading());
}

TEST(StartUp, TheBackgroundStopsFramesAndMusic) {
  Replay replay;
  // No music has started yet, so coming back must not start any.
  replay.main.deactivate();
  replay.main.activate();
  EXPECT_EQ(replay.speaker.music, "");

  replay.wait(120);
  replay.main.deactivate();
  replay.wait(50);
  // Waiting in the background plays no frames: the 50 are not counted.
  EXPECT_EQ(replay.frame(), 120);
  EXPECT_EQ(replay.speaker.music, "");
  EXPECT_TRUE(Utils.CheckPause);

  replay.main.activate();
  replay.wait(30);
  EXPECT_EQ(replay.speaker.music, "splash");
  EXPECT_EQ(replay.speaker.musicVolume, 0.3);
}

std::vector<std::string> filesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // A directory is listed in no particular order, and the names are compared in sequence.
  std::ranges::sort(names);
  return names;
}

// Two copies of the game on one save would each write their own progress over the other's.
TEST(StartUp, ASecondCopyOnTheSameSaveSaysSoAndLeavesItAlone) {
  // Declared first, so that it outlives both copies of the game.
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path / SaveStore::FILE_NAME;
  {
    Replay first({.data = folder.path});
    EXPECT_FALSE(Storage(folder.path).lock(SaveStore::LOCK_NAME)) << "the running copy holds the save";
    SaveManager.LocalData.levelSteps[0] = 18;
    SaveManager.Save();
  }
  const std::string saved = readFile(file);
  // The first copy gave up its lock at the end of its block, so this one can take it, and it has
  // to stay in scope for as long as the second copy runs.
  const auto held = Storage(folder.path).lock(SaveStore::LOCK_NAME);  // Another copy, started meanwhile.
  ASSERT_TRUE(held);

  testing::internal::CaptureStderr();
  Replay second({.data = folder.path});
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("already running"));
  // The refused copy has not taken over the file's progress, where this level has 18 steps.
  EXPECT_EQ(SaveManager.LocalData.levelSteps[0], SaveData::NEVER_FINISHED);
  EXPECT_EQ(second.screen(), "SaveInUseState");
  EXPECT_THAT(shownTexts(), testing::ElementsAre("VORMELIND IS ALREADY RUNNING"));
  // This must write nothing: the file is compared with its earlier text below.
  SaveManager.Save();
  second.wait(SaveInUseState::SHOWN_FRAMES - 1);
  EXPECT_FALSE(second.main.game.isClosed());
  second.wait(1);
  EXPECT_TRUE(second.main.game.isClosed());
  EXPECT_EQ(readFile(file), saved);
  EXPECT_THAT(filesIn(folder.path), testing::ElementsAre(SaveStore::FILE_NAME, SaveStore::LOCK_NAME));
}

}  // namespace
}  // namespace vormelind
