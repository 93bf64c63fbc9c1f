// The program: its options, and the only loop that reads a clock.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "Main.h"
#include "display/Scheduler.h"
#include "platform/Host.h"
#include "platform/ScreenSize.h"
#include "services/Utils.h"
#include "utils/Log.h"
#include "utils/SourceText.h"

namespace vormelind {
namespace {

using Clock = std::chrono::steady_clock;

// Whole nanoseconds, cut down by the integer division: 30 frames a second would give 33,333,333.
constexpr auto FRAME = std::chrono::nanoseconds(std::chrono::seconds(1)) / FRAMES_PER_SECOND;
constexpr int MOST_FRAMES_TO_CATCH_UP = 3;

// Plays until the window is closed, or the game closes itself; then gives the program's exit status.
int play(Host& host) {
  Main main(host.device());
  const Host::Listener listener{[&](const Touch& touch) { main.touch(touch); }, [&] { main.activate(); },
                                [&] { main.deactivate(); }};

  auto due = Clock::now();
  for (bool asleep = false; !main.game.isClosed() && host.pollEvents(main.viewport, listener, asleep);
       asleep = !main.isActive()) {
    const auto now = Clock::now();
    // After a long stall `due` is pulled up to three frames before `now`, and the loop below steps
    // at -3, -2, -1 and 0 frames: three late ones and the one now due. Older ones are dropped.
    // After a sleep nothing is caught up, and step is called once.
    due = asleep ? now : std::max(due, now - MOST_FRAMES_TO_CATCH_UP * FRAME);
    for (; due <= now; due += FRAME) main.step();
    host.show(main.stage, main.viewport);
    // The loop has left `due` later than `now`. Waiting for a moment, not a fixed span, keeps the
    // cost of drawing out of the pace.
    std::this_thread::sleep_until(due);
  }
  return main.game.isClosed() ? EXIT_FAILURE : EXIT_SUCCESS;  // It closes itself only when it cannot play.
}

}  // namespace
}  // namespace vormelind

int main(int argc, char** argv) {
  using namespace vormelind;
  CLI::App options("Vormelind: slide the ice and lead Brumo to the exit.");
  std::optional<std::string> window;
  options.add_option("--window", window, "Play in a window of this size instead of on the full screen")
      ->type_name("WxH");
  Host::Drawing drawing = Host::Drawing::AUTOMATIC;
  const std::map<std::string, Host::Drawing> drawings{
      {"auto", Host::Drawing::AUTOMATIC}, {"gpu", Host::Drawing::GPU}, {"software", Host::Drawing::SOFTWARE}};
  options
      .add_option("--drawing", drawing,
                  "Draw through the graphics card (gpu) or in software; by default on the card if it is a real one")
      ->transform(CLI::CheckedTransformer(drawings))
      ->type_name("auto|gpu|software");
  options.add_flag("--verbose", Log.verbose, "Show the debug log");
  options.set_version_flag("--version", "Vormelind " + std::string(SharedSettings::VERSION_STRING));
  // Returns from main on a bad option, and after --help or --version, before any window is opened.
  CLI11_PARSE(options, argc, argv);

  // The size is parsed and the host opened inside the lambda, so that what they throw passes
  // through reportingErrors too.
  return reportingErrors(
      [&] { return play(*Host::open(window ? std::optional(parseScreenSize(*window)) : std::nullopt, drawing)); });
}
