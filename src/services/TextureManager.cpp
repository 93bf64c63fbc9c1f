#include "services/TextureManager.h"

#include <utility>

#include "display/BitmapFont.h"
#include "platform/Assets.h"

namespace vormelind {
namespace {

void registerFont(const std::string& image, const std::string& descriptor) {
  BitmapFont::Register(asset("fonts/" + image + ".png"), asset("fonts/" + descriptor + ".xml"));
}

TextureAtlas loadAtlas(const std::string& name) { return {asset(name + ".png"), asset(name + ".xml")}; }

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
