/*
 * Connects the menu with the game services, the promotions and the web opener. The constructor
 * subscribes to the sign-in signals before update() can ask for a sign-in. A success sets the
 * shared flag by which show() chooses between opening a list and asking again.
 */
#include "states/MenuClients.h"

#include <utility>

#include "interfaces/panels/RecordsPage.h"
#include "services/Utils.h"
#include "utils/Log.h"

namespace vormelind {
namespace {

constexpr int SIGN_IN_FRAME = 20;

void onSignedIn() {
  Log.Debug("player signed in – ready to use google games services!");
  Utils.isGooglePlayConnected = true;
}

}  // namespace

MenuClients::MenuClients(Container& layer) {
  if (GameServicesClient& client = *Clients.gameServices; client.isAvailable()) {
    signedIn_ = client.signedIn.listen(onSignedIn);
    signInFailed_ = client.signInFailed.listen([] { Log.Debug("something went wrong signing in."); });
  }
  servePages(layer);
  if (std::exchange(Utils.AD_JUST_ONCE, false)) Clients.RequestPromotion("game_start");
}

void MenuClients::update() {
  // The frame is tested first, so the once-in-a-run flag is spent only at the 20th update; a menu
  // left sooner leaves it for the next.
  if (++logCounter_ != SIGN_IN_FRAME || !std::exchange(Utils.connectJustOnceAtStart, false)) return;
  if (Clients.gameServices->isAvailable()) Clients.gameServices->signIn();
}

void MenuClients::openSocialPage() {
  WebOpener& opener = *Clients.webOpener;
  const bool hasApp = opener.canOpen(BuildSettings::SOCIAL_APP_LINK);
  opener.open(hasApp ? BuildSettings::SOCIAL_APP_LINK : BuildSettings::SOCIAL_WEB_ADDRESS);
}

void MenuClients::show(void (GameServicesClient::*list)()) {
  GameServicesClient& client = *Clients.gameServices;
  if (!client.isAvailable()) return;
  Utils.isGooglePlayConnected ? (client.*list)() : client.signIn();
}

// A platform's own client brings its own pages.
void MenuClients::servePages(Container& layer) {
  auto* const client = dynamic_cast<LocalGameServices*>(Clients.gameServices.get());
  if (!client) return;
  // The callback keeps a reference to the layer, which must therefore outlive the subscription.
  // page_ owns the page until the page's own callback resets it.
  pageRequests_ = client->pageRequested.listen([this, client, &layer](LocalGameServices::Page page) {
    page_ = std::make_unique<RecordsPage>(page, client->records(), [this] { page_.reset(); });
    layer.addChild(*page_);
  });
}

}  // namespace vormelind
