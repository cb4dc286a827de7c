/*
 * Builds the twenty numbered outs and label field names once per function, and lets a record of
 * writes be looked up by field name.
 */
#include "flop/outs_writers.h"

#include <array>

namespace tavrin::flop {
namespace {

using EntryNames = std::array<std::string, 20>;

EntryNames Numbered(const std::string& prefix) {
  EntryNames names;
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = prefix + std::to_string(i + 1);
  return names;
}

}  // namespace

const std::string& OutField(int n) {
  static const EntryNames names = Numbered("txtHelpOut");
  return names.at(static_cast<std::size_t>(n - 1));
}

const std::string& LabelField(int n) {
  static const EntryNames names = Numbered("txtHelpGot");
  return names.at(static_cast<std::size_t>(n - 1));
}

std::string OutsRecord::Field(const std::string& name) const {
  // Searching from the back returns the latest text when a field was written more than once.
  for (auto write = writes_.rbegin(); write != writes_.rend(); ++write) {
    if (write->first == name) return write->second;
  }
  return "";
}

}  // namespace tavrin::flop
