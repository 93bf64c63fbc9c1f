// A drawn room played from a given save file, with outside services that only take notes.
#pragma once

#include <string>
#include <vector>

#include "services/SaveManager.h"
#include "support/Room.h"
#include "support/TemporaryFolder.h"

namespace vormelind {

// Left alone, Brumo takes the red and the green popsicle and reaches the exit, or takes the red one and drowns.
inline constexpr std::string_view WINNING_ROOM = R"(
  #  #  #  #  #  #
  #  @> r  g  E  #
  #  #  #  #  #  #
  #  b  #  #  #  #)";
inline constexpr std::string_view LOSING_ROOM = R"(
  #  #  #  #  #  #
  #  @> r  .  o  #
  #  #  #  #  #  #)";

// The save of a player who has passed every level before `level` in 10 steps and without a popsicle.
SaveData progressUpTo(int level);

// A folder with a save file in it. It is a base of Attempt, since the file must be there before the game starts.
class SaveFolder : protected TemporaryFolder {
 public:
  explicit SaveFolder(const SaveData& data);

  // What the game would find if it were closed now and started again.
  SaveData onDisk() const;
};

class Attempt : public SaveFolder, public Room {
 public:
  static constexpr int ENTRANCE_FRAMES = 8;

  // At frame 0. The level's help counts as seen only if `save` says so.
  Attempt(std::string_view drawing, int levelNumber, const SaveData& save);
  Attempt(std::string_view drawing, int levelNumber) : Attempt(drawing, levelNumber, progressUpTo(levelNumber)) {}

  // The achievements, scores and web pages asked for so far, as "ID", "ID=SCORE" and "open ADDRESS".
  std::vector<std::string> sent;
  bool servicesAreAvailable = true;

  void waitOutFade();
  // Plays until the frame in which that panel opens.
  void waitForOpening(std::string_view className);
  // Plays until that panel takes presses.
  void waitForPanel(std::string_view className);
  void pause();
  // Presses a button that leaves the level, and plays until the next screen has been entered.
  void leaveBy(std::string_view button);
  void waitForNextScreen();
};

}  // namespace vormelind
