// The loss: a sorry Brumo is scratched free and, while the next level is locked, thinks of skipping this one.
#pragma once

#include "interfaces/panels/BalloonPanel.h"
#include "interfaces/panels/LevelPanel.h"
#include "interfaces/panels/PopsiclesPanel.h"
#include "interfaces/panels/ScratchCard.h"
#include "services/Clients.h"

namespace vormelind {

// Its choice NEXT is a skip that has been paid for, and is for the level screen to record.
class GameOverPanel : public LevelPanel {
 public:
  GameOverPanel();

  void popUp() override;
  void update() override;

 private:
  void initButtons();
  void initBalloon();
  void popUpComplete() override;
  bool takesPresses() const override;
  void leaveFor(Choice where);
  void followRefusal();
  void followSkip();

  ScratchCard brumo_;
  BalloonPanel balloonPanel_;
  PopsiclesPanel popsiclesPanel_;
  int skipCountdown_ = 0;  // Updates until a granted skip is reported.
  CrossPromotionLog promotionLog_;
};

}  // namespace vormelind
