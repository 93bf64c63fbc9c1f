/*
 * Fills the global set of clients with ones that work on their own, and logs how promotion
 * requests end. Init has to run before RequestPromotion or the making of a CrossPromotionLog, as
 * both dereference the promotion client. A request is answered through that client's signal:
 * requestContent emits NoContent, which a living CrossPromotionLog turns into a line of the debug
 * log.
 */
#include "services/Clients.h"

#include <string>

#include "services/LocalGameServices.h"
#include "utils/Log.h"

namespace vormelind {
namespace {

using Dismissal = CrossPromotionClient::Dismissal;

class NoInterstitials : public InterstitialClient {
 public:
  void initialise(std::string_view /*appId*/, std::string_view /*signature*/) override {}
  void showInterstitial() override { Log.Debug("an interstitial was requested."); }
};

class NoCrossPromotion : public CrossPromotionClient {
 public:
  // True although there is nothing to show, so that RequestPromotion goes ahead and the log
  // listens for the answer.
  bool isAvailable() const override { return true; }
  void create(std::string_view /*token*/, std::string_view /*secret*/) override {}
  void requestContent(std::string_view /*placement*/) override { contentDismissed.emit(Dismissal::NoContent); }
};

class PlatformWebOpener : public WebOpener {
 public:
  explicit PlatformWebOpener(const Device& device) : openAddress_(device.openAddress) {}

  // A desktop cannot be asked which apps it has, so only what a browser opens is sure.
  bool canOpen(std::string_view address) const override {
    return address.starts_with("https://") || address.starts_with("http://");
  }

  void open(std::string_view address) override {
    if (address.empty()) {
      Log.Debug("this build has no address to open.");
    } else {
      openAddress_(std::string(address));
    }
  }

 private:
  // A copy, so it does not depend on the Device given to Init staying alive.
  std::function<void(const std::string&)> openAddress_;
};

std::string_view describe(Dismissal dismissal) {
  switch (dismissal) {
    case Dismissal::ClosedByContent: return "the user or content unit closed the window.";
    case Dismissal::CloseButton: return "the close button was pushed.";
    case Dismissal::Background: return "the app was sent to the background.";
    // Leaves the switch for the last return, which also serves a value outside the enum.
    case Dismissal::NoContent: break;
  }
  return "no content was found for the placement.";
}

}  // namespace

void OutsideClients::Init(const Device& device) {
  crossPromotion = std::make_unique<NoCrossPromotion>();
  crossPromotion->create(BuildSettings::PROMOTION_TOKEN, BuildSettings::PROMOTION_SECRET);
  gameServices = std::make_unique<LocalGameServices>(device.storage);
  interstitials = std::make_unique<NoInterstitials>();
#ifdef __ANDROID__
  interstitials->initialise(BuildSettings::INTERSTITIAL_APP_ID, BuildSettings::INTERSTITIAL_SIGNATURE);
#endif
  webOpener = std::make_unique<PlatformWebOpener>(device);
}

void OutsideClients::RequestPromotion(std::string_view placement) const {
  if (crossPromotion->isAvailable()) crossPromotion->requestContent(placement);
}

CrossPromotionLog::CrossPromotionLog() {
  // The listeners belong to the client of this moment; another Init would replace it, signals and
  // all.
  CrossPromotionClient& client = *Clients.crossPromotion;
  if (!client.isAvailable()) return;
  dismissed_ = client.contentDismissed.listen([](Dismissal dismissal) { Log.Debug(describe(dismissal)); });
  failed_ = client.contentFailed.listen([](std::string_view placement, std::string_view error) {
    Log.Debug(std::string("content for ").append(placement).append(" loading failed:").append(error));
  });
}

}  // namespace vormelind
