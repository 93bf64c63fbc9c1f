// Draws a stage with one of SDL's renderers, be it the window's or the one in software.
#pragma once

#include "display/Stage.h"
#include "platform/Viewport.h"
#include "platform/sdl/TexturePage.h"

namespace vormelind {

class Renderer {
 public:
  explicit Renderer(SDL_Renderer& target) : target_(target), page_(target) {}

  // Takes in the stage as it is now. False if that is the very picture that it took in last time.
  bool capture(const Stage& stage);
  // Draws that picture into `viewport`, enlarged `zoom` times, and the bars round it.
  void draw(const Viewport& viewport, double zoom);

 private:
  bool buildTriangles(const Viewport& viewport, double zoom);
  void addTriangles(const DrawQuad& quad, const Transform& toScreen, Point onPage);
  void setColour(Colour colour);

  SDL_Renderer& target_;
  TexturePage page_;
  Colour background_ = BLACK;
  DrawList quads_;
  DrawList formerQuads_;
  std::vector<std::uint64_t> serials_;  // Of the quads' textures when they were taken in.
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace vormelind
