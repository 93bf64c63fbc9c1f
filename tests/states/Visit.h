// The game played by touches from the maker's logo on, with a given save file.
#pragma once

#include "states/Attempt.h"

namespace vormelind {

class Visit : public SaveFolder, public Replay {
 public:
  static constexpr int SNAP_FRAMES = 15;

  // In the frame in which the title is entered. Every level is the room in which Brumo wins by himself.
  explicit Visit(const SaveData& save = {}, ReplayOptions options = {});

  // Plays until the next screen has been entered, and gives the number of frames that took.
  int waitForNextScreen();
  // The same, and on until the screen takes touches.
  void arrive();
  // Presses a button that leaves the screen, and arrives on the next.
  void leaveBy(std::string_view button);
  // From the title.
  void openMenu();

  // Taps at that share of the screen's width.
  void tapAt(double share);
  void tapMiddle() { tapAt(0.5); }
  // Puts the finger down, and drags the menu's strip by `speed` in each of that many frames.
  void dragStrip(double speed, int frames);

  // The effects that have played since the last call.
  std::vector<std::string_view> takeSounds();
};

}  // namespace vormelind
