// The steps of this attempt over the level's record, each under a heading between two icons.
#pragma once

#include <string_view>

#include "display/Container.h"
#include "display/TextField.h"

namespace vormelind {

// Its texts are centred on its own x.
class StepsBoard : public Container {
 public:
  explicit StepsBoard(double fieldWidth);

  // Reads both numbers again.
  void updateAmounts();
  // Adds a line under the record.
  TextField& addFootnote(std::string_view text, double fieldWidth);

 private:
  struct Entry;

  TextField& addEntry(const Entry& entry, double fieldWidth);
  TextField& addLine(std::string_view text, std::string_view face, double top, double fieldWidth);

  TextField* stepsAmountText_;
  TextField* recordAmountText_;
};

}  // namespace vormelind
