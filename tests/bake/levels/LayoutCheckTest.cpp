#include <gmock/gmock.h>

#include "LayoutCheck.h"

namespace vormelind {
namespace {

using testing::HasSubstr;

// What the check says of these rows, below an idea and above a sound cell with Brumo, his popsicle and the exit.
std::string faultOf(const std::vector<std::string>& rows, int level = 3, const std::string& idea = "// An idea.") {
  std::string text = idea + '\n';
  for (const std::string& row : rows) text += row + '\n';
  text += "#  #  #  #  #  #\n#  @> r  E  #  #\n#  #  #  #  #  #\n";
  try {
    checkLayout(parseLayout("Map.txt", text), level);
  } catch (const SourceError& error) {
    return error.what();
  }
  return "";
}

constexpr const char* WALL = "# # # # # #";

TEST(LayoutCheck, AcceptsSoundLevels) {
  const std::vector<std::string> levels[] = {
      {"> I <> * * <"},
      {"# v v # # #", "> BI + . . <", "> + + . . <", "# ^ ^ # # #"},
      {"> BI + . . <", "# + + # # #"},  // The game refuses this slide with a red cross.
      {WALL, WALL, "# # w> . # #", WALL},
      {WALL, "# y> I_ D Co #"},
      {WALL, "# l> # _ D #"},
  };
  for (const auto& rows : levels) EXPECT_EQ(faultOf(rows), "") << rows.back();
}

TEST(LayoutCheck, NamesTheLineAndCellOfEachFault) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{WALL, "# y> I D _ ."}, "Map.txt:3: cell 1,1: this one can leave the grid from 5,1"},
      {{WALL, WALL, "# w> . . # #", WALL}, "Map.txt:4: cell 1,2: this one can leave the grid from 1,2"},
      {{WALL, "# q> o # # o"}, "cell 1,1: this one can leave the grid from 5,1"},
      {{"> I . . . #"}, "Map.txt:2: cell 0,0: this teleport has no partner"},
      {{"> I . <> . #"}, "cell 3,0: this teleport has no partner"},
      {{"> I T1 . . <"}, "cell 2,0: this cannot slide, and is in the line of the teleport at 0,0"},
      {{"> I # . . <"}, "cell 2,0: this cannot slide"},
      {{"> I _ D . <"}, "cell 3,0: this cannot slide"},
      {{"> I v . . <", "# # ^ # # #"}, "cell 2,0: this cannot slide"},
      {{"> BI + . . <", "> + + . < #"}, "cell 1,0: at 1,0 this big ice ties lines whose teleports are not level"},
      {{"# # # v # #", "# # # . v #", "> BI + . . <", "> + + . . <", "# # # ^ ^ #"}, "cell 1,2: at 3,2 this big ice"},
      {{"v # # # # #", "^ BI + . # #", "> + + . . <"}, "this big ice ties lines"},
      {{"# I* * # # #"}, "cell 1,0: a cell holds one thing"},
      {{"# xo . # # #"}, "cell 1,0: a cell holds one thing"},
      {{"# BI + # # #", "# + +I # # #"}, "cell 2,1: a cell holds one thing"},
      {{"# Cr # # # #"}, "cell 2,2: there is a popsicle of this colour already"},
      {{"# Cg # # # #"}, "Map.txt:1: this level's number of popsicles is 1, not 2"},
      {{"# * # # # #"}, "cell 1,0: a lone star"},
      {{"# D # # # #"}, "cell 1,0: a door needs a switch"},
      {{"# A2 # # # #", "# _ # # # #"}, "cell 1,0: this icicle would press"},
      {{WALL, "# q>o # # # #"}, "cell 1,1: a squid cannot start on a hole"},
      {{WALL, "# n> I D _ #"}, "cell 1,1: this one can reach the door at 3,1"},
      {{WALL, "# i> . D _ #"}, "cell 1,1: this one can reach the door"},
      {{"# k # # # #"}, "cell 1,0: the key opens nothing"},
      {{WALL, "# @> # # # #"}, "exactly one Brumo"},
  };
  for (const auto& [rows, fault] : cases) EXPECT_THAT(faultOf(rows), HasSubstr(fault)) << rows.back();
}

TEST(LayoutCheck, KnowsWhatParticularLevelsNeed) {
  EXPECT_THAT(faultOf({WALL}, 3, ""), HasSubstr("Map.txt:1: the first line says the level's idea"));
  EXPECT_THAT(faultOf({WALL}, 1), HasSubstr("middle column"));
  EXPECT_THAT(faultOf({WALL}, 32), HasSubstr("camera area of the narrow screen"));
}

}  // namespace
}  // namespace vormelind
