#include "states/Attempt.h"

#include "services/Clients.h"
#include "support/Shown.h"

namespace vormelind {
namespace {

class NotingGameServices : public GameServicesClient {
 public:
  explicit NotingGameServices(Attempt& attempt) : attempt_(attempt) {}

  bool isAvailable() const override { return attempt_.servicesAreAvailable; }
  void signIn() override {}
  void unlockAchievement(std::string_view achievement) override { attempt_.sent.emplace_back(achievement); }
  void submitScore(std::string_view leaderboard, int score) override {
    attempt_.sent.push_back(std::string(leaderboard) + '=' + std::to_string(score));
  }
  void showAchievements() override {}
  void showLeaderboards() override {}

 private:
  Attempt& attempt_;
};

class NotingWebOpener : public WebOpener {
 public:
  explicit NotingWebOpener(std::vector<std::string>& sent) : sent_(sent) {}

  bool canOpen(std::string_view /*address*/) const override { return true; }
  void open(std::string_view address) override { sent_.push_back("open " + std::string(address)); }

 private:
  std::vector<std::string>& sent_;
};

// Loading a store writes to Utils, which belongs to the game under test.
SaveStore loadStore(const std::filesystem::path& folder) {
  const SharedSettings kept = Utils;
  SaveStore store;
  store.Init(Storage(folder));
  Utils = kept;
  return store;
}

}  // namespace

SaveData progressUpTo(int level) {
  SaveData data;
  std::fill_n(data.levelUnlocked.begin(), level, true);
  std::fill_n(data.levelSteps.begin(), level - 1, 10);
  std::ranges::transform(SharedSettings::TUTORIAL_LEVELS, data.levelTutorials.begin(),
                         [&](int tutorial) { return tutorial < level; });
  data.lastChapter = chapterOf(level);
  return data;
}

SaveFolder::SaveFolder(const SaveData& data) {
  SaveStore store = loadStore(path);
  store.LocalData = data;
  store.Save();
}

SaveData SaveFolder::onDisk() const { return loadStore(path).LocalData; }

Attempt::Attempt(std::string_view drawing, int levelNumber, const SaveData& save)
    : SaveFolder(save), Room(drawing, {.data = path, .level = levelNumber}) {
  SaveManager.LocalData.levelTutorials = save.levelTutorials;
  Clients.gameServices = std::make_unique<NotingGameServices>(*this);
  Clients.webOpener = std::make_unique<NotingWebOpener>(sent);
}

void Attempt::waitOutFade() {
  waitUntil([this] { return !main.game.isFading(); });
}

void Attempt::waitForOpening(std::string_view className) {
  waitUntil([&] { return panel() == className; });
}

void Attempt::waitForPanel(std::string_view className) {
  waitForOpening(className);
  wait(ENTRANCE_FRAMES);
  waitOutFade();
}

void Attempt::pause() {
  waitOutFade();
  press(*this, "pauseButton");
  waitForPanel("PausePanel");
}

void Attempt::leaveBy(std::string_view button) {
  press(*this, button);
  waitForNextScreen();
}

void Attempt::waitForNextScreen() {
  waitUntil([this] { return panel().empty(); });
}

}  // namespace vormelind
