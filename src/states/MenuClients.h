// The main menu's dealings with the outside clients.
#pragma once

#include <memory>

#include "display/Container.h"
#include "services/Clients.h"

namespace vormelind {

class MenuClients {
 public:
  // Asks for the run's first cross-promotion, if that is still due. The pages of our own game services go on `layer`.
  explicit MenuClients(Container& layer);

  // Once a frame: signs in by itself, once in a run.
  void update();
  // Whether a page of the game services is up. It takes the menu's place.
  bool showsPage() const { return page_ != nullptr; }

  // Until a sign-in has succeeded, these two only ask for one.
  static void showAchievements() { show(&GameServicesClient::showAchievements); }
  static void showLeaderboards() { show(&GameServicesClient::showLeaderboards); }
  // In the network's own app, if the device has it.
  static void openSocialPage();

 private:
  static void show(void (GameServicesClient::*list)());
  void servePages(Container& layer);

  int logCounter_ = 0;
  CrossPromotionLog promotionLog_;
  Subscription signedIn_;
  Subscription signInFailed_;
  Subscription pageRequests_;
  std::unique_ptr<Container> page_;
};

}  // namespace vormelind
