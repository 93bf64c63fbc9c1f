// What layouts are made of, those of the levels and those of the chapter cards alike.
#pragma once

#include <string>
#include <string_view>

namespace vormelind {

// Something placed in a layout.
struct Marker {
  std::string kind;
  double x = 0;
  double y = 0;
  std::string name;  // Its fields, separated by "_", carry the marker's numbers.
  double width = 0;
  double height = 0;
};

// What a layout's reader makes of a marker: the record from which one object is built.
struct GenericScript {
  int type = 0;
  double x = 0;
  double y = 0;
  double width = 0;  // The width of an area, or whatever other number the kind carries.
  double height = 0;
};

// The whole part of a field of a marker's name, counted from 0. It is 0 where there is no such number.
int getParam(std::string_view name, int field);

}  // namespace vormelind
