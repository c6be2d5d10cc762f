/*
 * Turns each drawing call into a string and appends it to one list, so the list keeps the calls in
 * the order they were made.
 */
#include "zorvan-map/platform/recording_image.h"

#include <algorithm>

namespace platform {

void RecordingImage::FillRect(int left, int top, int right, int bottom) {
  Record("FillRect", {left, top, right, bottom});
}

void RecordingImage::MoveTo(int x, int y) {
  Record("MoveTo", {x, y});
}

void RecordingImage::LineTo(int x, int y) {
  Record("LineTo", {x, y});
}

void RecordingImage::Ellipse(int x1, int y1, int x2, int y2) {
  Record("Ellipse", {x1, y1, x2, y2});
}

int RecordingImage::Fills() const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [](const std::string& call) {
    // Matching from position 0 up to the parenthesis relies on the exact spelling Record gives a
    // call, so the two must change together.
    return call.rfind("FillRect(", 0) == 0;
  }));
}

void RecordingImage::Record(const char* name, std::initializer_list<int> arguments) {
  std::string call = std::string(name) + "(";
  bool first = true;
  for (int argument : arguments) {
    if (!first) call += ", ";
    call += std::to_string(argument);
    first = false;
  }
  calls_.push_back(call + ")");
}

}  // namespace platform
