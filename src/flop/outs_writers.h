#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/windows.h"
#include "flop/flop_cards.h"

namespace tavrin::flop {

// Names of the hand window's outs fields.
inline constexpr const char* kOutsCountField = "txtOuts";
inline constexpr const char* kFlushOutField = "txtOutCard";
// Built once; n is 1 to 20.
const std::string& OutField(int n);    // txtHelpOut<n>
const std::string& LabelField(int n);  // txtHelpGot<n>

// Writes the side results into the hand window's fields.
class HandOutsWriter : public OutsWriter {
 public:
  explicit HandOutsWriter(const board::OutsControls& fields) : fields_(fields) {}
  void SetOutsCount(const std::string& count) override { fields_.count.SetText(count); }
  void SetFlushOut(const std::string& suit) override { fields_.flush_out.SetText(suit); }
  void SetOutEntry(int n, const std::string& out, const std::string& label) override {
    fields_.Out(n).SetText(out);
    fields_.Label(n).SetText(label);
  }

 private:
  const board::OutsControls& fields_;
};

// Keeps every write, by field name, in the order written.
class OutsRecord : public OutsWriter {
 public:
  using Write = std::pair<std::string, std::string>;  // field name, text

  void SetOutsCount(const std::string& count) override { writes_.emplace_back(kOutsCountField, count); }
  void SetFlushOut(const std::string& suit) override { writes_.emplace_back(kFlushOutField, suit); }
  void SetOutEntry(int n, const std::string& out, const std::string& label) override {
    writes_.emplace_back(OutField(n), out);
    writes_.emplace_back(LabelField(n), label);
  }

  const std::vector<Write>& writes() const { return writes_; }
  // The last text written into the field; empty when it was not written.
  std::string Field(const std::string& name) const;
  void Clear() { writes_.clear(); }

 private:
  std::vector<Write> writes_;
};

}  // namespace tavrin::flop
