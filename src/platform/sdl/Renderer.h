// Draws a stage with one of SDL's renderers, be it the window's or the one in software.
#pragma once

#include "display/Stage.h"
#include "platform/Viewport.h"
#include "platform/sdl/TexturePage.h"

namespace vormelind {

// The stage is painted a logical pixel to a pixel, in software, into a picture that is kept; the target then shows
// the picture enlarged, in one copy. So nothing on the screen is finer than the art's own pixels, the graphics card
// has but one picture to enlarge in a frame, and the window shows the very pixels of a screenshot.
class Renderer {
 public:
  // The most calls that a frame makes to draw, in software and on the graphics card.
  static constexpr int MOST_DRAW_CALLS = 8;

  // Draws on `target` pictures that are `logical` pixels large.
  Renderer(SDL_Renderer& target, Size logical);

  // Takes in the stage as it is now, on which a logical pixel is `stageScale` across. False if its picture is the very
  // one that was taken in last time.
  bool capture(const Stage& stage, double stageScale);
  // Draws the picture into `viewport`, and the bars round it, painting it first if it has changed.
  void draw(const Viewport& viewport);
  // How many times the last `draw` asked to draw.
  int drawCalls() const { return drawCalls_; }

 private:
  // Into how many pieces a quad may be cut, so that what it hides is not drawn.
  static constexpr std::size_t MOST_PIECES = 12;

  // A quad as it lies on the picture.
  struct Laid {
    DrawQuad quad;  // Made from the mirror image of its texture, if it is mirrored.
    TexturePage::Placement onPage;
    Transform transform;  // From its texels to the picture.
    // An upright quad's source begins at `start` on the picture, and each texel there is `step` pixels across.
    Point start;
    Point step;
    bool isOnGrid = false;  // Whether it is upright, of whole texels, and each texel covers whole pixels.
    Rect cover;             // The pixels that it hides whatever lies beneath; it may be empty.

    Point onPicture(Point texel) const;
    Rect onPicture(const Rect& texels) const;
    Rect texelsWithin(const Rect& area) const;
  };

  bool buildTriangles(const Transform& toPicture);
  static Laid lay(const DrawQuad& quad, const Transform& toPicture, const TexturePage::Placement& onPage);
  void addTriangles(std::size_t index);
  bool cutAway(const Rect& hidden);
  bool isSamePicture() const;
  void paintPicture();
  void drawTriangles(std::size_t first, std::size_t count, SDL_BlendMode blending);

  SDL_Renderer& target_;
  Canvas picture_;
  TexturePage page_;                                   // The picture's renderer's.
  SdlPointer<SDL_Texture, SDL_DestroyTexture> shown_;  // The target's copy of the picture.
  DrawList quads_;
  std::vector<Laid> laid_;
  std::vector<Rect> pieces_;  // Of the quad being laid, in its texels.
  std::vector<Rect> cutPieces_;

  // What the picture is painted from, and what it was painted from the last time.
  struct Triangles {
    Colour background = BLACK;
    std::vector<SDL_Vertex> vertices;
    std::size_t opaqueVertices = 0;  // Those of the opaque quads that lie beneath all the rest, which need no blending.
  };
  Triangles triangles_;
  Triangles formerTriangles_;

  bool isPainted_ = false;  // Whether the picture, and the target's copy of it, show the triangles.
  int drawCalls_ = 0;
};

}  // namespace vormelind
