// The save file: what survives a restart, damage, and a disk that fails.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "services/LocalGameServices.h"
#include "services/SaveManager.h"
#include "support/TemporaryFolder.h"
#include "utils/SourceText.h"

namespace vormelind {
namespace {

using testing::HasSubstr;

class SaveFile : public testing::Test {
 protected:
  const SaveData& load() const {
    SaveManager.Init(Storage(folder.path));
    return SaveManager.LocalData;
  }

  TemporaryFolder folder;
  const std::filesystem::path file = folder.path / SaveStore::FILE_NAME;
};

TEST_F(SaveFile, IsMadeOnTheFirstRunAndKeepsProgress) {
  EXPECT_EQ(load(), SaveData());
  EXPECT_THAT(readFile(file), HasSubstr("\"initiliazed\":true"));

  SaveData& data = SaveManager.LocalData;
  data.levelUnlocked[20] = data.levelTutorials[9] = true;
  data.levelSteps[59] = 42;
  data.levelPopsicles[3] = 5;
  data.rateMe = -1;
  data.totalPopsicles = 3;
  data.freeSkip = 1;
  data.popsiclesCollected = 8;
  data.MusicOn = data.SoundOn = false;
  data.lastChapter = 2;
  const SaveData saved = data;
  SaveManager.Save();
  EXPECT_EQ(load(), saved);
}

TEST_F(SaveFile, IsRepairedEntryByEntry) {
  writeFile(file,
            R"({"initiliazed": true, "levelUnlocked": [false, true, 7, true], "levelSteps": [12, -5, "x", 1e99, 30],
                      "levelPopsicles": {"0": 1}, "totalPopsicles": 18446744073709551615, "popsiclesCollected": 4,
                      "MusicOn": 0, "SoundOn": false, "lastChapter": 4})");
  SaveData expected;
  expected.levelUnlocked[1] = expected.levelUnlocked[3] = true;
  expected.levelSteps[0] = 12;
  expected.levelSteps[4] = 30;
  expected.popsiclesCollected = 4;
  expected.SoundOn = false;
  EXPECT_EQ(load(), expected);
}

TEST_F(SaveFile, ThatCannotBeReadIsKeptAside) {
  const std::string damaged[] = {"", "{\"levelSteps\": [1, 2", "[1]", std::string(200'000, '['),
                                 std::string(9'000'000, ' ')};
  int number = 0;
  for (const std::string& bytes : damaged) {
    writeFile(file, bytes);
    testing::internal::CaptureStderr();
    EXPECT_EQ(load(), SaveData());
    const std::string aside = ".damaged-" + std::to_string(++number);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(aside));
    EXPECT_TRUE(readFile(file.string() + aside) == bytes) << number;
  }
}

TEST_F(SaveFile, SurvivesAFullDisk) {
  load();
  SaveManager.LocalData.totalPopsicles = 9;
  const auto saveOnASmallDisk = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{500, 500};
    setrlimit(RLIMIT_FSIZE, &limit);
    SaveManager.Save();
    std::_Exit(0);
  };
  EXPECT_EXIT(saveOnASmallDisk(), testing::ExitedWithCode(0), "could not save");
  EXPECT_EQ(load(), SaveData());
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
}

TEST_F(SaveFile, OfTheGameServicesKeepsAchievementsAndTheFewestSteps) {
  LocalGameServices services{Storage(folder.path)};
  services.unlockAchievement(GameServicesClient::ACHIEVEMENTS[3]);
  for (const int steps : {500, 420, 450}) services.submitScore(GameServicesClient::LEADERBOARDS[1], steps);

  const LocalGameServices restarted{Storage(folder.path)};
  EXPECT_THAT(restarted.records().achievements, testing::ElementsAre(false, false, false, true, false));
  EXPECT_THAT(restarted.records().scores, testing::ElementsAre(-1, 420, -1));
}

}  // namespace
}  // namespace vormelind
