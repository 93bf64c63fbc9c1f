// A crate slides like ice until Brumo walks up to it and breaks it. It may hold a popsicle.
#pragma once

#include <optional>

#include "levels/blocks/Block.h"

namespace vormelind {

class CrateBlock1 : public Block {
 public:
  // `content` is the number of a popsicle, or 0. One that holds something shakes as the level starts.
  CrateBlock1(Level& level, Point corner, int content);

  const std::optional<ItemKind> item;
  bool isAboutToBePunched = false;

  // The flash of the blow.
  void impact() const;
  // Breaks, and leaves its popsicle on the cell.
  void punched();

  Tile getTileValue() const override { return Tile::Crate; }
  bool isDraggable() const override { return !isAboutToBePunched; }
  const Texture& getTexture() const override { return stillTexture_; }
  void update() override;
  void addTo(Fingerprint& print) const override;

 private:
  void showHop(int step) override { showGlint(step); }

  const Texture& stillTexture_;
};

}  // namespace vormelind
