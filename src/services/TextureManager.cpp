#include "services/TextureManager.h"

#include <utility>

#include "display/BitmapFont.h"
#include "platform/Assets.h"

namespace vormelind {
namespace {

void registerFont(const std::string& image, const std::string& descriptor) {
  const std::string_view png = asset("fonts/" + image + ".png");
  const std::string_view xml = asset("fonts/" + descriptor + ".xml");
  BitmapFont::Register(png, xml);
  // The font holds both in its own form now.
  returnPages(png);
  returnPages(xml);
}

// An atlas reads its list of pictures once, and its pixels each time it is shown after it let them go.
TextureAtlas loadAtlas(const std::string& name) {
  const std::string_view xml = asset(name + ".xml");
  TextureAtlas atlas(asset(name + ".png"), xml, returnPages);
  returnPages(xml);
  return atlas;
}

}  // namespace

void TextureLibrary::Init() {
  if (std::exchange(isLoaded_, true)) return;
  registerFont("BitmapChars", "FontXML");
  registerFont("BitmapWhiteChars", "WhiteFontXML");
  registerFont("SmallBitmapChars", "SmallFontXML");
  registerFont("SmallWhiteBitmapChars", "SmallWhiteFontXML");
  sTextureAtlas = loadAtlas("SpriteSheet");
  hudTextureAtlas = loadAtlas("HudSpriteSheet");
  introTextureAtlas = loadAtlas("IntroSpriteSheet");
}

}  // namespace vormelind
