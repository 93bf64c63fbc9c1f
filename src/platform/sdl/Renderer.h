// Draws a stage with one of SDL's renderers, be it the window's or the one in software.
#pragma once

#include "display/Stage.h"
#include "platform/Viewport.h"
#include "platform/sdl/TexturePage.h"

namespace vormelind {

class Renderer {
 public:
  // The most calls that a frame makes to the graphics card.
  static constexpr int MOST_DRAW_CALLS = 8;

  // One that keeps its picture holds it in a texture of its own, in which it paints only what has changed since the
  // last frame, and then copies the whole to the target.
  explicit Renderer(SDL_Renderer& target, bool keepsPicture = false)
      : target_(target), page_(target), keepsPicture_(keepsPicture) {}

  // Takes in the stage as it is now. False if that is the very picture that it took in last time.
  bool capture(const Stage& stage);
  // Draws that picture into `viewport`, enlarged `zoom` times, and the bars round it.
  void draw(const Viewport& viewport, double zoom);
  // How many times the last `draw` asked the graphics card to paint.
  int drawCalls() const { return drawCalls_; }
  // How many parts of the kept picture the last `draw` painted anew; none if it painted the whole.
  std::size_t patches() const { return isMended_ ? patches_.size() : 0; }

 private:
  // Each patch costs three calls, and copying the kept picture one more.
  static constexpr std::size_t MOST_PATCHES = (MOST_DRAW_CALLS - 1) / 3;

  // A quad as it lies on the screen.
  struct Laid {
    DrawQuad quad;  // Made from the mirror image of its texture, if it is mirrored.
    TexturePage::Placement onPage;
    Transform transform;  // From its texels to the screen.
    // An upright quad's source begins at `start` on the screen, and each texel there is `step` pixels across.
    Point start;
    Point step;
    bool isOnGrid = false;  // Whether it is upright, of whole texels, and each texel covers whole pixels.
    Rect cover;             // The pixels that it hides whatever lies beneath; it may be empty.

    Point onScreen(Point texel) const;
    Rect onScreen(const Rect& texels) const;
    Rect texelsWithin(const Rect& area) const;
  };

  bool buildTriangles(const Transform& toScreen);
  static Laid lay(const DrawQuad& quad, const Transform& toScreen, const TexturePage::Placement& onPage);
  void addTriangles(std::size_t index);
  bool cutAway(const Rect& hidden);
  void findPatches(const Transform& toScreen, const SDL_Rect& picture, double logicalPixel);
  void paintWhole(const SDL_Rect& picture, Size output);
  void paintPatch(const SDL_Rect& patch);
  void paintTriangles();
  void drawTriangles(std::size_t first, std::size_t count, SDL_BlendMode blending);
  void setColour(Colour colour);

  SDL_Renderer& target_;
  TexturePage page_;
  Colour background_ = BLACK;
  DrawList quads_;
  DrawList formerQuads_;
  std::vector<std::uint64_t> serials_;  // Of the quads' textures when they were taken in.
  std::vector<std::uint64_t> formerSerials_;
  std::vector<Laid> laid_;
  std::vector<Rect> pieces_;  // Of the quad being laid, in its texels.
  std::vector<Rect> cutPieces_;
  std::vector<SDL_Vertex> vertices_;
  std::size_t opaqueVertices_ = 0;  // Those of the opaque quads that lie beneath all the rest, which need no blending.
  int drawCalls_ = 0;

  const bool keepsPicture_;
  SdlPointer<SDL_Texture, SDL_DestroyTexture> kept_;
  Size keptSize_;
  std::optional<Transform> keptToScreen_;  // How the kept picture was laid out; nothing while it holds none.
  std::vector<SDL_Rect> patches_;          // The parts of the kept picture to paint anew.
  bool wasSmallChange_ = false;
  bool isMended_ = false;
};

}  // namespace vormelind
