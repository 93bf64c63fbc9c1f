// The built-in commands that take a block, and move, clip or recolour what it paints.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "bake/art/Builtins.h"

namespace vormelind::art {
namespace {

// Runs the block with `pen` in place of the canvas's own, which the swap keeps in the parameter
// until the block is done. Nested wrappers thus each hand back the pen they found.
void paintWith(Call& call, Pen pen) {
  std::swap(call.canvas().pen, pen);
  call.body();
  call.canvas().pen = std::move(pen);
}

void paintMoved(Call& call, const Transform& transform) {
  const Pen& pen = call.canvas().pen;
  // The block's transform goes on the right, so it acts first and the surrounding one after it.
  // The new pen is complete before paintWith swaps the old one out, so reading through the
  // reference is fine here.
  paintWith(call, {pen.transform * transform, pen.clip});
}

void paintClipped(Call& call, const Shape& shape) {
  const Pen& pen = call.canvas().pen;
  // The clip is kept in the canvas's coordinates, so the shape is transformed now, and later moves
  // inside the block leave it in place. An outer clip still holds, as the two are intersected.
  const Shape clip = shape.transformed(pen.transform);
  paintWith(call, {pen.transform, pen.clip ? *pen.clip & clip : clip});
}

// What the block paints on a clear sheet. The clip waits until the sheet is merged.
Bitmap paintApart(Call& call) {
  // The canvas's bitmap is set aside for an empty one of equal size and put back before the layer
  // is returned, so callers can merge at once. Painting without the clip matters to shadowed(),
  // for one: a part that the clip hides can still cast a shadow into view.
  Canvas& canvas = call.canvas();
  Bitmap below = std::exchange(canvas.bitmap, Bitmap(canvas.bitmap.width, canvas.bitmap.height));
  paintWith(call, {canvas.pen.transform, std::nullopt});
  return std::exchange(canvas.bitmap, std::move(below));
}

void paintRecoloured(Call& call, const std::function<Pixel(Pixel)>& recolour) {
  Bitmap layer = paintApart(call);
  for (Pixel& pixel : layer.pixels) {
    // Clear pixels are passed over, or silhouette() would fill the whole sheet.
    if (pixel.alpha > 0) pixel = recolour(pixel);
  }
  call.canvas().merge(layer);
}

void at(Call& call) {
  const auto [x, y] = call.point("x", "y");
  paintMoved(call, Transform::shift(x, y) * call.pose());
}

void about(Call& call) {
  const auto [x, y] = call.point("x", "y");
  // Read from right to left: the point moves to the origin, the pose is applied there, and the
  // point moves back, so it stays where it was.
  paintMoved(call, Transform::shift(x, y) * call.pose() * Transform::shift(-x, -y));
}

// Runs the block twice, first as it is and then flipped. A point at x lands at 2 * axis - x: with
// the axis at 8, 3 goes to 13.
void mirrored(Call& call) {
  call.body();
  paintMoved(call, {.across = {-1, 0}, .origin = {2 * call.number("axis", 0), 0}});
}

void outlined(Call& call) {
  const Pixel colour = call.take("colour").colour();
  const int width = call.take("width", 1.0).whole();
  const bool corners = call.take("corners", 0.0).truth();
  call.canvas().merge(rimmed(paintApart(call), colour, width, corners));
}

void shadowed(Call& call) {
  const Pixel colour = call.take("colour").colour();
  const int right = call.take("x", 0.0).whole();
  const int down = call.take("y", 1.0).whole();
  const Bitmap layer = paintApart(call);
  Bitmap shadow(layer.width, layer.height);
  // The bounds keep both x and x - right on the sheet, and likewise for y. On a sheet 16 wide, a
  // shift of 2 fills columns 2 to 15 from 0 to 13, and a shift of -2 fills 0 to 13 from 2 to 15.
  for (int y = std::max(down, 0); y < layer.height + std::min(down, 0); ++y) {
    for (int x = std::max(right, 0); x < layer.width + std::min(right, 0); ++x) {
      if (layer.at(x - right, y - down).alpha > 0) shadow.at(x, y) = colour;
    }
  }
  // The shadow goes first, so that the layer covers it.
  call.canvas().merge(shadow);
  call.canvas().merge(layer);
}

void silhouette(Call& call) {
  paintRecoloured(call, [colour = call.take("colour").colour()](Pixel) { return colour; });
}

void faded(Call& call) {
  const double opacity = std::clamp(call.number("opacity"), 0.0, 1.0);
  paintRecoloured(call, [&](Pixel pixel) { return Pixel::of(pixel.colour(), std::lround(pixel.alpha * opacity)); });
}

void tinted(Call& call) {
  const Colour colour = call.take("colour").colour().colour();
  // The wash is laid over an opaque copy of each pixel, and the pixel's own alpha is put back
  // afterwards, so tinting leaves the outline of the block as it was. A share of 0.5 gives the
  // wash an alpha of 128.
  const Pixel wash = Pixel::of(colour, std::lround(255 * std::clamp(call.number("share", 0.5), 0.0, 1.0)));
  paintRecoloured(call,
                  [&](Pixel pixel) { return Pixel::of(over(wash, Pixel::of(pixel.colour())).colour(), pixel.alpha); });
}

void swapped(Call& call) {
  const Value::List given = call.takeUnlabelled();
  if (given.size() % 2 != 0) throw Mistake("expected pairs: a colour or ramp, and what replaces it");
  std::map<Colour, Pixel> replacements;
  for (std::size_t pair = 0; pair < given.size(); pair += 2) {
    const Value& to = given[pair + 1];
    const Value::List from = given[pair].isList() ? given[pair].list() : Value::List{given[pair]};
    for (std::size_t i = 0; i < from.size(); ++i) {
      // Colours pair up by position, and item() goes round again if the replacements are fewer. A
      // lone colour given a list takes its first item. If a colour is named twice, the later pair
      // wins.
      replacements[from[i].colour().colour()] = (to.isList() ? to.item(i) : to).colour();
    }
  }
  // Each pixel is looked up once by its old colour, so two colours can trade places. An opaque
  // replacement keeps the pixel's alpha.
  paintRecoloured(call, [&](Pixel pixel) {
    const auto found = replacements.find(pixel.colour());
    if (found == replacements.end()) return pixel;
    return Pixel::of(found->second.colour(), found->second.alpha * pixel.alpha / 255);
  });
}

}  // namespace

// Gives a null command for a name that is not in the table.
Command findWrapper(std::string_view name) {
  static const std::map<std::string_view, Command> WRAPPERS = {
      {"at", at},
      {"about", about},
      {"mirrored", mirrored},
      {"clip", [](Call& call) { paintClipped(call, call.take("shape").shape()); }},
      {"inside", [](Call& call) { paintClipped(call, call.canvas().painted(std::nullopt)); }},
      {"behind", [](Call& call) { call.canvas().merge(paintApart(call), true); }},
      {"layer", [](Call& call) { call.canvas().merge(paintApart(call)); }},
      {"outlined", outlined},
      {"shadowed", shadowed},
      {"silhouette", silhouette},
      {"faded", faded},
      {"tinted", tinted},
      {"swap", swapped},
  };
  const auto found = WRAPPERS.find(name);
  return found == WRAPPERS.end() ? nullptr : found->second;
}

}  // namespace vormelind::art
