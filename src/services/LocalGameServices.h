// Achievements and best scores without a network: they are kept in a file beside the save store.
#pragma once

#include "services/Clients.h"

namespace vormelind {

class LocalGameServices : public GameServicesClient {
 public:
  static constexpr std::string_view FILE_NAME = "game_services.json";
  static constexpr int NO_SCORE = -1;

  // In the order of ACHIEVEMENTS and of LEADERBOARDS.
  struct Records {
    std::array<bool, ACHIEVEMENTS.size()> achievements{};
    std::array<int, LEADERBOARDS.size()> scores{NO_SCORE, NO_SCORE, NO_SCORE};
  };
  enum class Page { Achievements, Leaderboards };

  explicit LocalGameServices(Storage storage);

  // The client cannot draw, so it asks for its pages to be shown.
  Signal<Page> pageRequested;

  const Records& records() const { return records_; }

  bool isAvailable() const override { return true; }
  void signIn() override { signedIn.emit(); }
  void unlockAchievement(std::string_view achievement) override;
  void submitScore(std::string_view leaderboard, int score) override;
  void showAchievements() override { pageRequested.emit(Page::Achievements); }
  void showLeaderboards() override { pageRequested.emit(Page::Leaderboards); }

 private:
  void save() const;

  Storage storage_;
  Records records_;
};

}  // namespace vormelind
