/*
 * Owns a window's controls and indexes them by name, and raises the window's load, unload and
 * shown events to whatever is bound.
 */
#include "forms/form.h"

#include <stdexcept>

namespace tavrin::forms {

Form::Form(FormDesign design) : design_(std::move(design)) {}

Control& Form::Add(ControlDesign design) {
  auto control = std::make_unique<Control>(std::move(design));
  Control& added = *control;
  // The index keeps a raw pointer, which stays valid as controls_ grows because each control lives
  // behind its own unique_ptr. A repeated name points the index at the newer control, while both
  // stay owned.
  by_name_[added.name()] = &added;
  controls_.push_back(std::move(control));
  return added;
}

Control& Form::operator[](const std::string& name) const {
  Control* control = Find(name);
  if (control == nullptr) throw std::out_of_range(design_.name + " has no control " + name);
  return *control;
}

Control* Form::Find(const std::string& name) const {
  auto found = by_name_.find(name);
  return found == by_name_.end() ? nullptr : found->second;
}

void Form::SetShown(bool shown) {
  shown_ = shown;
  for (const auto& observer : shown_observers_) observer(*this);
}

void Form::RaiseLoad() {
  if (on_load_) on_load_();
}

void Form::RaiseUnload() {
  if (on_unload_) on_unload_();
}

}  // namespace tavrin::forms
