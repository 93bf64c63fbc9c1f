// The save file: what survives a restart, damage, and a disk that fails.
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "services/LocalGameServices.h"
#include "services/SaveManager.h"
#include "services/Utils.h"
#include "support/TemporaryFolder.h"
#include "utils/Random.h"
#include "utils/SourceText.h"

namespace vormelind {
namespace {

using testing::HasSubstr;

// Spoils a file as a failing disk, a careless editor or another program might.
void spoil(std::string& bytes, RandomSource& random) {
  // Values of the wrong type, or at and just past a bound: -1 passes for a level's steps and -2
  // does not, 4 is one past the last chapter, 8 one past the most popsicles of a level, 10000 one
  // past the most steps, and 2147483648 one past the largest 32-bit int.
  constexpr std::string_view ODDITIES[] = {"null",
                                           "true",
                                           "false",
                                           "-1",
                                           "-2",
                                           "0",
                                           "4",
                                           "8",
                                           "10000",
                                           "0.5",
                                           "1e999",
                                           "2147483648",
                                           "-9223372036854775809",
                                           "\"1\"",
                                           "\"\\ud800\"",
                                           "[]",
                                           "{}",
                                           "[[7],{\"\":[]}]"};
  const auto below = [&](std::size_t count) { return static_cast<std::size_t>(random.Below(static_cast<int>(count))); };
  // Most of the file is lists, so half of the changes aim at what follows a key, each key as often as another.
  std::vector<std::size_t> marks;
  const char* const aims = random.Below(2) == 0 ? ":" : "[,";
  for (std::size_t mark = bytes.find_first_of(aims); mark != std::string::npos;
       mark = bytes.find_first_of(aims, mark + 1)) {
    marks.push_back(mark);
  }
  const std::size_t place = below(bytes.size());
  // Three times in four a whole value is swapped, which can leave JSON that still parses;
  // otherwise raw bytes are changed, cut or copied.
  if (!marks.empty() && random.Below(4) != 0) {
    const std::size_t before = marks[below(marks.size())];
    const bool isList = bytes[before + 1] == '[';
    // A list is replaced up to its closing bracket, another value up to the comma or bracket after
    // it: from the colon of "a":[1,2] the whole [1,2] goes. If no end is found, the count wraps
    // round to a huge number and replace() stops at the end of the text.
    const std::size_t after = isList ? bytes.find(']', before) + 1 : bytes.find_first_of(",]}", before + 1);
    bytes.replace(before + 1, after - before - 1, ODDITIES[below(std::size(ODDITIES))]);
    return;
  }
  switch (random.Below(3)) {
    case 0: bytes.replace(place, 1, 1, static_cast<char>(random.Below(256))); break;
    case 1: bytes.erase(place, below(300)); break;
    default: bytes.insert(place, bytes.substr(below(bytes.size()), below(300)));
  }
}

// The game indexes and counts with these without looking.
bool isPlayable(const SaveData& data) {
  const auto within = [](int least, int most) { return [=](int value) { return least <= value && value <= most; }; };
  return data.levelUnlocked[0] && std::ranges::all_of(data.levelSteps, within(-1, 9999)) &&
         std::ranges::all_of(data.levelPopsicles, within(0, 7)) && within(1, 3)(data.lastChapter) &&
         within(-1, 0)(data.rateMe) &&
         std::ranges::all_of(std::array{data.totalPopsicles, data.freeSkip, data.popsiclesCollected},
                             within(0, 1'000'000));
}

// Progress in which every list tells which save it came from.
SaveData progressOfSave(int number) {
  // Save 8 has 1 step and 0 popsicles in each level, save 9 has 9999 and 1, so a mixture of the
  // two matches neither. The steps and popsicles stay within isPlayable's bounds, so that loading
  // has no cause to repair them.
  SaveData data;
  data.totalPopsicles = number;
  data.levelSteps.fill(number % 2 == 0 ? 1 : 9999);
  data.levelPopsicles.fill(number % 8);
  return data;
}

// Writes a byte to `report` after each save.
[[noreturn]] void saveUntilKilled(int report) {
  for (int number = 1;; ++number) {
    SaveManager.LocalData = progressOfSave(number);
    SaveManager.Save();
    // The byte goes out only after Save() has returned, so the parent never counts an unfinished
    // save. _Exit() leaves without running the exit handlers copied from the test program.
    if (write(report, "", 1) != 1) std::_Exit(1);
  }
}

// For a long run of a seeded test: vormelind-tests --gtest_filter=... --gtest_shuffle --gtest_repeat=1000
RandomSource seededSource() {
  // Seed 0 makes an ordinary run repeat the same choices; with shuffling, each repetition gets a
  // seed of its own.
  return RandomSource(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0);
}

class SaveFile : public testing::Test {
 protected:
  // Stands for a restart of the game. The result refers to the global LocalData, so a later load()
  // changes what it shows.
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
  // A copy, since data refers to the very LocalData that load() fills anew.
  const SaveData saved = data;
  SaveManager.Save();
  EXPECT_EQ(load(), saved);
}

TEST_F(SaveFile, IsRepairedEntryByEntry) {
  writeFile(file,
            R"({"initiliazed": true, "levelUnlocked": [false, true, 7, true], "levelSteps": [12, -5, "x", 1e99, 30],
                      "levelPopsicles": {"0": 1}, "totalPopsicles": 18446744073709551615, "popsiclesCollected": 4,
                      "MusicOn": 0, "SoundOn": false, "lastChapter": 4, "rateMe": -5})");
  // What does not fit keeps its default and spoils nothing beside it: 7 is no boolean, -5 is below
  // the least steps, an object is no list, and chapter 4 is past the last. The first level stays
  // open although the file says false.
  SaveData expected;
  expected.levelUnlocked[1] = expected.levelUnlocked[3] = true;
  expected.levelSteps[0] = 12;
  expected.levelSteps[4] = 30;
  expected.popsiclesCollected = 4;
  expected.SoundOn = false;
  expected.rateMe = -1;  // Any answer below 0 means never to ask again.
  EXPECT_EQ(load(), expected);
  EXPECT_EQ(Utils.RateCounter, -1);
}

TEST_F(SaveFile, ThatCannotBeReadIsKeptAside) {
  // The third parses as JSON but is not an object; the fourth is nested deeply enough to exhaust
  // the stack of a parser that recurses without limit.
  const std::string damaged[] = {"", "{\"levelSteps\": [1, 2", "[1]", std::string(200'000, '['),
                                 std::string(2'000'000, ' ')};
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

TEST_F(SaveFile, LoadsAsPlayableProgressHoweverItIsSpoilt) {
  load();
  const std::string sound = readFile(file);
  const std::string aside = file.string() + ".damaged-1";
  RandomSource random = seededSource();
  int repaired = 0;
  for (int round = 0; round < 200; ++round) {
    std::string bytes = sound;
    // Below(6) gives 0 to 5, and counting down through 0 makes that one to six changes.
    for (int count = random.Below(6); count >= 0; --count) spoil(bytes, random);
    writeFile(file, bytes);
    testing::internal::CaptureStderr();
    const SaveData loaded = load();
    const bool warned = !testing::internal::GetCapturedStderr().empty();
    ASSERT_TRUE(isPlayable(loaded)) << bytes;
    ASSERT_TRUE(!warned || readFile(aside) == bytes) << bytes;
    // remove() tells whether there was a file, so a warning and a file set aside must come
    // together. It also frees the name for the next round.
    ASSERT_EQ(std::filesystem::remove(aside), warned) << bytes;
    repaired += warned ? 0 : 1;
  }
  EXPECT_GT(repaired, 20) << "too few of the spoilt files got past the parser";
}

TEST_F(SaveFile, IsTheOldOrTheNewWhenTheGameIsKilledWhileSaving) {
  load();
  RandomSource random = seededSource();
  for (int round = 0; round < 25; ++round) {
    int finishedSaves[2];  // A pipe, with a byte for each.
    ASSERT_EQ(pipe(finishedSaves), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) saveUntilKilled(finishedSaves[1]);
    // While the parent held its own writing end open, read() would never see the end of the pipe
    // after the child's death.
    close(finishedSaves[1]);
    int finished = 0;
    for (char byte = 0; read(finishedSaves[0], &byte, 1) == 1;) {
      // The first byte shows that the file holds a save of this round; the kill follows after a
      // pause of 0 to 2999 microseconds. Later bytes are only counted, until the pipe is empty and
      // closed.
      if (++finished > 1) continue;
      usleep(random.Below(3000));
      kill(game, SIGKILL);
    }
    close(finishedSaves[0]);
    waitpid(game, nullptr, 0);
    // If 7 bytes were read, save 7 was finished, but save 8 may already have been put in place
    // before its byte was sent, so either is right.
    ASSERT_THAT(load(), testing::AnyOf(progressOfSave(finished), progressOfSave(finished + 1))) << "round " << round;
  }
}

TEST_F(SaveFile, SurvivesAFullDisk) {
  load();
  SaveManager.LocalData.totalPopsicles = 9;
  const auto saveOnASmallDisk = [] {
    // A write past the size limit raises SIGXFSZ, which by default ends the process; ignored, it
    // lets the write fail with an error that Save() can report. The limit holds only in the child
    // process that EXPECT_EXIT runs.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{500, 500};
    setrlimit(RLIMIT_FSIZE, &limit);
    SaveManager.Save();
    std::_Exit(0);
  };
  EXPECT_EXIT(saveOnASmallDisk(), testing::ExitedWithCode(0), "could not save");
  EXPECT_EQ(load(), SaveData());
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

TEST_F(SaveFile, OfTheGameServicesKeepsAchievementsAndTheFewestSteps) {
  LocalGameServices services{Storage(folder.path)};
  services.unlockAchievement(GameServicesClient::ACHIEVEMENTS[3]);
  for (const int steps : {500, 420, 450}) services.submitScore(GameServicesClient::LEADERBOARDS[1], steps);

  // The first services object is still alive here, so the records must have reached the disk
  // without waiting for its destructor. Of 500, 420 and 450 the least remains, and -1 marks a
  // board without a score.
  const LocalGameServices restarted{Storage(folder.path)};
  EXPECT_THAT(restarted.records().achievements, testing::ElementsAre(false, false, false, true, false));
  EXPECT_THAT(restarted.records().scores, testing::ElementsAre(-1, 420, -1));
}

}  // namespace
}  // namespace vormelind
