// One line of small text in a flat blue frame that grows with it.
#pragma once

#include "display/TextField.h"
#include "interfaces/panels/BluePanel.h"

namespace vormelind {

class Banner : public BluePanel {
 public:
  // Says the text of that key of the string table.
  explicit Banner(std::string_view key);

  TextField& text;
};

}  // namespace vormelind
