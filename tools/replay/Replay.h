// The whole real game without a window, played by a hand of code as fast as it can.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Main.h"

namespace vormelind {

struct ReplayOptions {
  static constexpr Size WIDE{1136, 640};
  static constexpr Size NARROW{960, 640};

  Size size = WIDE;
  std::string language = "en";
  std::uint64_t seed = 0;
  std::filesystem::path data;  // The folder of the save file. Without one nothing is written.
  int level = 0;               // Begin in this level, with its help already seen, instead of at the logo.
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

  void wait(int frames);
  void down(Point point);
  void move(Point point);
  void up();
  void tap(Point point);

  // What the device's screen shows.
  Bitmap shot() const;

 private:
  void touch(TouchPhase phase, Point point);

  Size screenSize_;
  int frame_ = 0;
  Point finger_;
};

}  // namespace vormelind
