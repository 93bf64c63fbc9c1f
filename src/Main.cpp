#include "Main.h"

#include <cctype>
#include <utility>

#include "display/Scheduler.h"
#include "services/SoundSystem.h"
#include "services/Utils.h"
#include "utils/Random.h"

namespace vormelind {
namespace {

constexpr Colour STAGE_COLOUR = 0x50506C;

// Whether the screen's shape is nearer 1136:640 than 3:2. Midway between them lies 131:80.
bool isWide(Size screen) { return screen.width * 80 > screen.height * 131; }

std::string_view languageSuffix(std::string_view preferred) {
  std::string suffix = "_";
  for (const unsigned char letter : preferred.substr(0, preferred.find('-'))) {
    suffix += static_cast<char>(std::tolower(letter));
  }
  for (const std::string_view spoken : {"_fr", "_it", "_de", "_es", "_pt"}) {
    if (spoken == suffix) return spoken;
  }
  return "_en";
}

// Sets what the game must know of the device before any of it is built.
Viewport adopt(const Device& device) {
  Random = RandomSource(device.seed);
  Utils = {};
  Utils.IS_16_9 = isWide(device.screen);
  Utils.Lang = languageSuffix(device.language);
  const Viewport viewport({Utils.LogicalWidth(), SharedSettings::LOGICAL_HEIGHT}, device.screen);
  Utils.GFX_SCALE = viewport.scale;
  Utils.GFX_INV_SCALE = 1 / viewport.scale;
  return viewport;
}

}  // namespace

Main::Main(const Device& device) : viewport(adopt(device)), stage(viewport.size(), STAGE_COLOUR), game(stage, device) {}

void Main::step() {
  if (!isActive_) return;
  Scheduler.Advance();
  game.update();
}

void Main::touch(const Touch& touch) {
  if (isActive_) stage.handleTouch(touch);
}

void Main::activate() {
  if (std::exchange(isActive_, true)) return;
  SoundSystem.PlayLastMusic();
}

void Main::deactivate() {
  if (!std::exchange(isActive_, false)) return;
  stage.cancelTouch();  // Or the tap that resumes the game would end the old swipe.
  if (!Utils.HelpOn && !Utils.PauseOn && !Utils.RateOn) Utils.CheckPause = true;
  SoundSystem.StopMusic(true);
}

}  // namespace vormelind
