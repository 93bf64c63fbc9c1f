#include "services/JsonReader.h"

namespace vormelind {
namespace {

// Hundreds of times what the game writes, and little enough to parse at once however it is nested.
constexpr std::size_t LARGEST_FILE = std::size_t{1} << 20;

}  // namespace

JsonReader::JsonReader(Storage& storage, std::string_view name) {
  if (!storage.has(name)) return;
  const std::string text = storage.read(name, LARGEST_FILE).value_or("");
  object_ = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!object_.is_object() && !storage.setAside(name)) storage = Storage();
}

void JsonReader::take(const nlohmann::json& value, bool& target, Range /*range*/) {
  if (value.is_boolean()) target = value.get<bool>();
}

void JsonReader::take(const nlohmann::json& value, int& target, Range range) {
  if (!value.is_number_integer()) return;
  const auto number = value.get<double>();  // No integer type holds both ends of what JSON allows.
  if (range.least <= number && number <= range.most) target = static_cast<int>(number);
}

}  // namespace vormelind
