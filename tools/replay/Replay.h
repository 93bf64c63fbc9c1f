// The whole real game without a window, played by a hand of code as fast as it can.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Main.h"
#include "levels/layout/Layout.h"

namespace vormelind {

class Level;

struct ReplayOptions {
  static constexpr Size WIDE{1136, 640};
  static constexpr Size NARROW{960, 640};

  Size size = WIDE;
  std::string language = "en";
  std::uint64_t seed = 0;
  std::filesystem::path data;    // The folder of the save file. Without one nothing is written.
  int level = 0;                 // Begin in this level, with its help already seen, instead of at the logo.
  std::optional<Layout> layout;  // Played in place of the level's own.
};

// Notes what would be heard.
class NotingSpeaker : public Speaker {
 public:
  std::vector<std::string_view> effects;  // By the names that the game asked for.
  std::string_view music;                 // Empty while none plays.
  double musicVolume = 0;

  void playEffect(Sound effect, double /*volume*/) override { effects.push_back(effect.name); }
  void playMusic(Sound track, bool /*looping*/) override { music = track.name; }
  void setMusicVolume(double volume) override { musicVolume = volume; }
  void stopMusic() override { music = {}; }
};

// Only one may live at a time. Points are in logical pixels, and a touch takes no time.
class Replay {
 public:
  explicit Replay(const ReplayOptions& options = {});

  NotingSpeaker speaker;
  std::vector<std::string> openedAddresses;
  Main main;

  // How many frames have been played.
  int frame() const { return frame_; }
  // The class name of the current screen.
  std::string_view screen() const { return main.game.currentState().name(); }
  // The class name of the panel that is up over a level; empty if there is none.
  std::string_view panel() const;
  // The level in play. Throws std::runtime_error on any other screen.
  Level& level() const;

  // Where the finger is, or was last.
  Point finger() const { return finger_; }

  void wait(int frames);
  void down(Point point);
  void move(Point point);
  void up();
  void tap(Point point);
  // A swipe that begins on the cell and moves its line by that many cells. It takes 2 frames, and 4 more for each cell.
  // Throws std::runtime_error if the middle of the cell is off screen.
  void slide(Cell cell, Direction direction, int cells = 1);

  // What the device's screen shows.
  Bitmap shot() const;

 private:
  void touch(TouchPhase phase, Point point);

  Size screenSize_;
  std::optional<Layout> layout_;
  int frame_ = 0;
  Point finger_;
};

}  // namespace vormelind
