/*
 * Loads the texts from strings.xml into a map once, then looks them up by key plus language
 * suffix. Until Init has run, every text is empty.
 */
#include "services/StringsManager.h"

#include <pugixml.hpp>

#include "platform/Assets.h"
#include "services/Utils.h"

namespace vormelind {

void StringTable::Init() {
  const std::string_view xml = asset("strings.xml");
  pugi::xml_document document;
  document.load_buffer(xml.data(), xml.size());
  for (const pugi::xml_node entry : document.child("strings").children("string")) {
    dictionary[entry.attribute("name").value()] = entry.attribute("value").value();
  }
}

std::string_view StringTable::Text(std::string_view key) const {
  // The suffix is read at each call, so a change of Utils.Lang shows at the next lookup.
  const auto found = dictionary.find(std::string(key).append(Utils.Lang));
  return found == dictionary.end() ? std::string_view() : found->second;
}

}  // namespace vormelind
