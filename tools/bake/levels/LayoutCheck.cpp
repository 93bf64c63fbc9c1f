/*
 * Turns the markers of a level into pieces and a grid of the tiles that last, then runs a series
 * of checks that throws at the first fault. The simple ones count and compare pieces. The others
 * play the level out: they follow the lines between teleports, slide big ice wherever it can go,
 * and walk each creature over all that it can reach. That grid shows only what stays put, so these
 * moves treat blocks that slide, melt or open as floor.
 */
#include "LayoutCheck.h"

#include "levels/CameraSetting.h"
#include "levels/LevelData.h"
#include "levels/layout/Legend.h"
#include "levels/layout/ScriptsManager.h"

namespace vormelind {
namespace {

using Family = MarkerKind::Family;
using Cells = std::vector<Cell>;

constexpr std::array SIDES{DOWN, LEFT, UP, RIGHT};

bool has(const Cells& cells, Cell cell) { return std::ranges::find(cells, cell) != cells.end(); }

std::string nameOf(Cell cell) { return std::to_string(cell.column) + "," + std::to_string(cell.row); }

// Big ice is placed by its upper left cell and covers that one and three more.
Cells cellsOfBigIce(Cell corner) {
  return {corner, corner.neighbour(RIGHT), corner.neighbour(DOWN), corner.neighbour(RIGHT).neighbour(DOWN)};
}

// Every cell that can be reached from `start`, when `next` gives the cells that are one move away from a cell.
template <typename Next>
Cells explore(Cell start, Next next) {
  // This list is both the result and the queue: the index chases its growing end until no new cell
  // turns up. `next` must draw on a limited set of cells, or the search would not end.
  Cells reached{start};
  for (std::size_t index = 0; index < reached.size(); ++index) {
    for (const Cell cell : next(reached[index])) {
      if (!has(reached, cell)) reached.push_back(cell);
    }
  }
  return reached;
}

// Something drawn in the grid.
struct Piece : MarkerKind {
  Cell cell;
  int content;  // Of a crate.

  // What it makes of its cell for the whole level. Blocks that slide, melt or open count as floor.
  Tile lastingTile() const {
    if (family == Family::Collision) return tileOf(static_cast<CollisionKind>(type));
    return family == Family::Block && isScenery(static_cast<BlockKind>(type)) ? Tile::Solid : Tile::Free;
  }
  // Both halves are needed: a block that slides also leaves a free tile, yet it stands in its
  // cell.
  bool liesFlat() const { return family == Family::Collision && lastingTile() == Tile::Free; }
  // The popsicle that it is or holds, as a mask.
  int popsicle() const {
    if (family == Family::Item) return popsicleBit(static_cast<ItemKind>(type));
    // Content of 0 is no popsicle, and gives an empty mask.
    return content > 0 ? popsicleBit(popsicleOf(content)) : 0;
  }
};

class Checker {
 public:
  Checker(const Layout& layout, int level)
      : layout_(layout), level_(level), walls_(ScriptsManager(layout.markers, false).levelSize) {
    for (const Marker& marker : layout.markers) {
      const auto* const kind = std::ranges::find(LEGEND, marker.kind, &MarkerKind::name);
      // Markers that the legend does not list are no pieces of the grid and are passed over.
      if (kind == std::end(LEGEND)) continue;
      // Only a crate's name is asked for its content; for all else it is 0.
      const int content = kind->is(BlockKind::CrateBlock1) ? getParam(marker.name, 1) : 0;
      const Piece& piece = pieces_.emplace_back(Piece{*kind, cellAt({marker.x, marker.y}), content});
      if (piece.lastingTile() != Tile::Free) walls_.setTileValueAt(piece.cell, piece.lastingTile());
    }
  }

  void check() const {
    if (layout_.idea.empty()) failLevel("the first line says the level's idea, as: // A row slides too.");
    checkSharedCells();
    checkCast();
    checkPopsicles();
    checkCamera();
    // Every teleport must have a partner and a clear line before big ice is tried, as the ice is
    // moved along those lines.
    for (const Piece& piece : pieces_) {
      if (isTeleport(piece.lastingTile())) checkLines(piece);
    }
    for (const Piece& piece : pieces_) {
      if (piece.is(BlockKind::BigIceBlock)) checkBigIce(piece);
      if (piece.isCreature()) checkWalker(piece);
    }
  }

 private:
  [[noreturn]] void failLevel(std::string_view what) const { throw SourceError(layout_.rowLines[0].file, 1, what); }

  template <typename Kind>
  Cells cellsOf(Kind kind) const {
    Cells cells;
    for (const Piece& piece : pieces_) {
      if (piece.is(kind)) cells.push_back(piece.cell);
    }
    return cells;
  }

  bool isWall(Cell cell) const { return isCollision(walls_.getTileValueAt(cell)); }

  // Each cell has two places, one flat and one standing. A star may stand on an exit, but two
  // stars may not share a cell, nor may two flat things. Big ice claims all four of its cells.
  void checkSharedCells() const {
    Cells floorTaken;
    Cells spaceTaken;
    for (const Piece& piece : pieces_) {
      Cells& taken = piece.liesFlat() ? floorTaken : spaceTaken;
      for (const Cell cell : piece.is(BlockKind::BigIceBlock) ? cellsOfBigIce(piece.cell) : Cells{piece.cell}) {
        if (has(taken, cell)) layout_.fail(cell, "a cell holds one thing, and one more that lies flat beneath it");
        taken.push_back(cell);
      }
    }
  }

  void checkCast() const {
    if (std::ranges::count(pieces_, Family::Hero, &Piece::family) != 1) failLevel("a level has exactly one Brumo");
    if (cellsOf(CollisionKind::CheckeredSpotCollision).empty()) failLevel("there is no exit");

    const Cells stars = cellsOf(BlockKind::StarBlock);
    // No stars at all are fine, and so are two or more.
    if (stars.size() == 1) layout_.fail(stars[0], "a lone star can never vanish");
    const Cells switches = cellsOf(CollisionKind::KeyCollision);
    for (const Cell door : cellsOf(BlockKind::DoorBlock)) {
      // Asked per door, so a level without doors needs no switch.
      if (switches.empty()) layout_.fail(door, "a door needs a switch");
    }
    for (const Cell icicle : cellsOf(BlockKind::IcicleBlock)) {
      if (has(switches, icicle.neighbour(DOWN))) layout_.fail(icicle, "this icicle would press the switch below it");
    }
    for (const Cell squid : cellsOf(EnemyKind::PurpleSquid)) {
      if (has(cellsOf(CollisionKind::IceHoleCollision), squid)) layout_.fail(squid, "a squid cannot start on a hole");
    }
    // A key is refused wherever it lies.
    for (const Cell key : cellsOf(ItemKind::KeyItem)) layout_.fail(key, "the key opens nothing");
  }

  void checkPopsicles() const {
    int mask = 0;
    int count = 0;
    for (const Piece& piece : pieces_) {
      // Each colour has its own bit. This must be tested before the piece's own bit is added, or
      // every popsicle would clash with itself. Pieces without one have mask 0 and pass.
      if (mask & piece.popsicle()) layout_.fail(piece.cell, "there is a popsicle of this colour already");
      mask |= piece.popsicle();
      if (piece.popsicle() != 0) ++count;
    }
    // Levels count from 1 and the table from 0.
    const int expected = SharedSettings::levelPopsicles[level_ - 1];
    if (count != expected) {
      failLevel("this level's number of popsicles is " + std::to_string(expected) + ", not " + std::to_string(count));
    }
  }

  void checkCamera() const {
    if (level_ == 1 && walls_.T_WIDTH % 2 == 0) failLevel("the tutorial hand needs a middle column");
    const Rect whole{0, 0, walls_.T_WIDTH * TILE_WIDTH, walls_.T_HEIGHT * TILE_HEIGHT};
    for (const bool isWide : {false, true}) {
      // With any other setting the camera area does not matter for this screen.
      if (cameraSettingOf(level_, isWide) != CameraSetting::FollowsHero) continue;
      // Without an area of its own the camera has the whole level, which must then be as large as
      // the screen itself.
      const Rect view = ScriptsManager(layout_.markers, isWide).cameraArea.value_or(whole);
      const int screenWidth = isWide ? SharedSettings::WIDE_WIDTH : SharedSettings::NARROW_WIDTH;
      // Joining the level with a view inside it changes nothing; if the view sticks out, the
      // joined rectangle is larger than the level.
      if (view.width < screenWidth || view.height < SharedSettings::LOGICAL_HEIGHT || whole.joinedWith(view) != whole) {
        failLevel(std::string("the camera area of the ") + (isWide ? "wide" : "narrow") +
                  " screen must lie inside the level, and be no smaller than that screen");
      }
    }
  }

  // A slide would erase whatever is fixed in its line, or never start.
  void checkLines(const Piece& teleport) const {
    // Doors count as floor in walls_, so they have to be looked for separately.
    const Cells doors = cellsOf(BlockKind::DoorBlock);
    for (const Direction side : SIDES) {
      if (!opensTowards(teleport.lastingTile(), side)) continue;
      const std::optional<Cell> partner = walls_.findLineEnd(teleport.cell.neighbour(side), side);
      if (!partner) layout_.fail(teleport.cell, "this teleport has no partner");
      // Stops short of the partner, which is not itself in the line. The failure above does not
      // return, so there is a partner to read here.
      for (Cell cell = teleport.cell.neighbour(side); cell != *partner; cell = cell.neighbour(side)) {
        if (isWall(cell) || has(doors, cell)) {
          layout_.fail(cell, "this cannot slide, and is in the line of the teleport at " + nameOf(teleport.cell));
        }
      }
    }
  }

  // The line in which the cell lies.
  std::optional<Rect> lineThrough(Cell cell, const Axis& axis) const {
    const Point centre = cornerOf(cell) + HALF_TILE;
    const std::optional<Rect> line = walls_.retrieveMovementArea(centre, axis);
    // A line is only of use if the centre of the cell really lies in it.
    return line && line->contains(centre) ? line : std::nullopt;
  }

  // The search is run for its failures, and its result is dropped: tiedLine is asked about both
  // axes at every place the ice can slide to, not just where it starts.
  void checkBigIce(const Piece& ice) const {
    explore(ice.cell, [&](Cell corner) {
      Cells places;
      for (const Direction side : SIDES) {
        const std::optional<Rect> line = tiedLine(ice, corner, axisOf(side));
        const Cell next = corner.neighbour(side);
        // The ice is two cells long, so both must fit at the new place. Sliding right from column
        // 3, they are columns 4 and 5. The second line needs no test, because tiedLine returns one
        // only if the two start and end level.
        const Cell farSide = next.neighbour(axisOf(side).forward);
        if (line && line->contains(cornerOf(next)) && line->contains(cornerOf(farSide))) places.push_back(next);
      }
      return places;
    });
  }

  // The first of the two lines that big ice at `corner` ties together; or none, if the game refuses to slide it.
  std::optional<Rect> tiedLine(const Piece& ice, Cell corner, const Axis& axis) const {
    // One cell across the axis, from the ice's first line to its second.
    const Point aside = axis.point(0, axis.cellThickness());
    const std::optional<Rect> first = lineThrough(corner, axis);
    const std::optional<Rect> second = lineThrough(cellAt(cornerOf(corner) + aside), axis);
    // No line on either side means that the ice cannot slide this way from here, which is no
    // fault.
    if (!first && !second) return std::nullopt;

    if (first && second) {
      // Lines that differ in start or end fall through to the failure below.
      if (axis.start(*first) == axis.start(*second) && axis.end(*first) == axis.end(*second)) return first;
    } else {
      // The game looks only for some teleport beside the one at the start of the line.
      const Rect& line = first ? *first : *second;
      // One cell before the start of the line that exists, then one across towards the line that
      // is missing: forward if only the first was found, back if only the second.
      const Point beside = Point{line.x, line.y} + axis.point(-axis.cellLength) + aside * (first ? 1 : -1);
      if (!isTeleport(walls_.getTileValueAt(cellAt(beside)))) return std::nullopt;
    }
    layout_.fail(ice.cell, "at " + nameOf(corner) + " this big ice ties lines whose teleports are not level");
  }

  void checkWalker(const Piece& walker) const {
    // Explored for every creature, though only some are tested against doors, because movesOf also
    // fails the layout if the creature can leave the grid.
    const Cells reach = explore(walker.cell, [&](Cell cell) { return movesOf(walker, cell); });
    const bool writesTiles = walker.is(EnemyKind::BlueLivingRock) || walker.is(EnemyKind::BrownLivingRock) ||
                             walker.is(EnemyKind::IceLizard);
    // Doors can turn up in the reach because they count as floor.
    for (const Cell door : cellsOf(BlockKind::DoorBlock)) {
      if (writesTiles && has(reach, door)) layout_.fail(walker.cell, "this one can reach the door at " + nameOf(door));
    }
  }

  Cells movesOf(const Piece& walker, Cell from) const {
    const Cells holes = cellsOf(CollisionKind::IceHoleCollision);
    // From one hole a squid can get to all of them. The list includes the hole it is in, which
    // explore drops as already reached.
    Cells moves = walker.is(EnemyKind::PurpleSquid) && has(holes, from) ? holes : Cells{};
    for (const Direction side : SIDES) {
      Cell to = from.neighbour(side);
      // A boar clears one wall and lands behind it, unless that cell is a wall too.
      if (isWall(to) && walker.is(EnemyKind::WildBoar)) to = to.neighbour(side);
      // Tested after the boar's jump, so a border one wall thick does not hold it: from column 1
      // over a wall in column 0 it would land at -1. For the others such a border is enough.
      if (!walls_.contains(to)) layout_.fail(walker.cell, "this one can leave the grid from " + nameOf(from));
      if (!isWall(to)) moves.push_back(to);
    }
    return moves;
  }

  // Only referred to, so the layout must outlive the Checker, as it does in checkLayout.
  const Layout& layout_;
  int level_;
  LevelData walls_;
  std::vector<Piece> pieces_;
};

}  // namespace

void checkLayout(const Layout& layout, int level) { Checker(layout, level).check(); }

}  // namespace vormelind
