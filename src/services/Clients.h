// The outside services as the game sees them. A port to another platform puts its own clients behind these.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "BuildSettings.h"
#include "platform/Device.h"
#include "utils/Signal.h"

namespace vormelind {

// Achievements and leaderboards. Nothing else is to be called on one that is not available.
class GameServicesClient {
 public:
  // The three chapters, then 25 and 50 popsicles.
  static constexpr std::array ACHIEVEMENTS{
      BuildSettings::ACHIEVEMENT_CHAPTER_1, BuildSettings::ACHIEVEMENT_CHAPTER_2, BuildSettings::ACHIEVEMENT_CHAPTER_3,
      BuildSettings::ACHIEVEMENT_POPSICLES_25, BuildSettings::ACHIEVEMENT_POPSICLES_50};
  // One for each chapter.
  static constexpr std::array LEADERBOARDS{BuildSettings::LEADERBOARD_CHAPTER_1, BuildSettings::LEADERBOARD_CHAPTER_2,
                                           BuildSettings::LEADERBOARD_CHAPTER_3};

  virtual ~GameServicesClient() = default;

  // One of them answers each signIn.
  Signal<> signedIn;
  Signal<> signInFailed;

  virtual bool isAvailable() const = 0;
  virtual void signIn() = 0;
  virtual void unlockAchievement(std::string_view achievement) = 0;
  // A score is a number of steps, so the lowest is the best.
  virtual void submitScore(std::string_view leaderboard, int score) = 0;
  virtual void showAchievements() = 0;
  virtual void showLeaderboards() = 0;
};

// Full-screen advertisements between levels.
class InterstitialClient {
 public:
  virtual ~InterstitialClient() = default;

  virtual void initialise(std::string_view appId, std::string_view signature) = 0;
  virtual void showInterstitial() = 0;
};

// An overlay that shows the maker's other games. Nothing else is to be called on one that is not available.
class CrossPromotionClient {
 public:
  enum class Dismissal { ClosedByContent, CloseButton, Background, NoContent };

  virtual ~CrossPromotionClient() = default;

  Signal<> contentDisplayed;
  Signal<Dismissal> contentDismissed;
  Signal<std::string_view /*placement*/, std::string_view /*error*/> contentFailed;

  virtual bool isAvailable() const = 0;
  virtual void create(std::string_view token, std::string_view secret) = 0;
  virtual void requestContent(std::string_view placement) = 0;
};

// Web addresses and links into other apps.
class WebOpener {
 public:
  virtual ~WebOpener() = default;

  virtual bool canOpen(std::string_view address) const = 0;
  virtual void open(std::string_view address) = 0;
};

struct OutsideClients {
  std::unique_ptr<CrossPromotionClient> crossPromotion;
  std::unique_ptr<GameServicesClient> gameServices;
  std::unique_ptr<InterstitialClient> interstitials;
  std::unique_ptr<WebOpener> webOpener;

  // Starts our own four, none of which needs a network.
  void Init(const Device& device);
  // Asks for a cross-promotion, if that client is available.
  void RequestPromotion(std::string_view placement) const;
};

inline OutsideClients Clients;

// Writes what becomes of cross-promotion requests to the debug log, for as long as it lives.
class CrossPromotionLog {
 public:
  CrossPromotionLog();

 private:
  Subscription dismissed_;
  Subscription failed_;
};

}  // namespace vormelind
