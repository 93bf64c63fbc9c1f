// Draws a stage with one of SDL's renderers, be it the window's or the one in software.
#pragma once

#include <optional>
#include <span>

#include "display/Stage.h"
#include "platform/Viewport.h"
#include "platform/sdl/TexturePage.h"

namespace vormelind {

// The stage is painted a logical pixel to a pixel, in software, into a picture that is kept; the window then shows the
// picture enlarged. So nothing on the screen is finer than the art's own pixels, and the window shows the very pixels
// of a screenshot. While the stage shows a layer laid out in device pixels, the picture is as large as the stage.
class Renderer {
 public:
  // The most calls that a frame makes to draw, in software and on the graphics card.
  static constexpr int MOST_DRAW_CALLS = 8;
  // Into how many rectangles the changes of a frame are gathered at most.
  static constexpr std::size_t MOST_CHANGES = 6;

  // Paints pictures that are `logical` pixels large.
  explicit Renderer(Size logical);

  // Takes in the stage as it is now, on which a logical pixel is `stageScale` across. False if its picture is the very
  // one that was taken in last time.
  bool capture(const Stage& stage, double stageScale);
  // Paints the picture as it was taken in, unless it is painted already, and notes what that changed.
  void paint();

  // The size of the picture as last painted.
  Size size() const { return size_; }
  // The colour of the whole picture, if that is all that it shows; then it is not painted at all, and has no pixels.
  std::optional<Colour> flatColour() const { return isFlat_ ? std::optional(triangles_.background) : std::nullopt; }
  // The picture as last painted, unless it is flat.
  const Bitmap& picture() const { return easel_->canvas.pixels; }
  // What the last paint changed of the picture: all of it, after a change of size. None if nothing did.
  std::span<const SDL_Rect> changes() const { return changes_; }
  // How many times the last paint asked to draw.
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

  bool isFlat(const Transform& toPicture, Size size);
  bool buildTriangles(const Transform& toPicture);
  static Laid lay(const DrawQuad& quad, const Transform& toPicture, const TexturePage::Placement& onPage);
  void addTriangles(std::size_t index);
  bool cutAway(const Rect& hidden);
  bool isSamePicture() const;
  void drawTriangles(std::size_t first, std::size_t count, SDL_BlendMode blending);
  void noteChanges();
  void noteMovedTriangles();

  // A picture, and the page of textures that its renderer paints it from.
  struct Easel {
    Easel(Size size, int pageHeight) : canvas(size), page(std::in_place, *canvas.renderer, pageHeight) {}

    Size size() const { return {canvas.pixels.width, canvas.pixels.height}; }

    Canvas canvas;
    std::optional<TexturePage> page;  // Never empty; replaced by a larger one when a frame needs more room.
  };

  const Size logical_;
  Size size_;
  bool isFlat_ = false;
  std::optional<Easel> easel_;  // Only one at a time, since each holds a page.
  Bitmap former_;               // The picture before the last paint.
  std::vector<SDL_Rect> changes_;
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

  bool isPainted_ = false;  // Whether the picture shows the triangles.
  bool isResized_ = false;  // Whether the picture has changed size since it was last painted.
  int drawCalls_ = 0;
};

}  // namespace vormelind
