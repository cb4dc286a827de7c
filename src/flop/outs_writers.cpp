#include "flop/outs_writers.h"

namespace tavrin::flop {

std::string OutField(int n) { return "txtHelpOut" + std::to_string(n); }
std::string LabelField(int n) { return "txtHelpGot" + std::to_string(n); }

void HandOutsWriter::SetOutsCount(const std::string& count) { hand_[kOutsCountField].SetText(count); }

void HandOutsWriter::SetFlushOut(const std::string& suit) { hand_[kFlushOutField].SetText(suit); }

void HandOutsWriter::SetOutEntry(int n, const std::string& out, const std::string& label) {
  hand_[OutField(n)].SetText(out);
  hand_[LabelField(n)].SetText(label);
}

std::string OutsRecord::Field(const std::string& name) const {
  for (auto write = writes_.rbegin(); write != writes_.rend(); ++write) {
    if (write->first == name) return write->second;
  }
  return "";
}

}  // namespace tavrin::flop
