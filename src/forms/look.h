#pragma once

#include <string>

namespace tavrin::forms {

// A place and size in twips; for lines, a start and an end point.
struct Twips {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

enum class SystemColor { None, WindowText, WindowBackground, ActiveBorder, ButtonFace };

// Either a fixed colour or one of the desktop's current colours for a role.
struct Color {
  SystemColor system = SystemColor::None;
  int red = 0;
  int green = 0;
  int blue = 0;

  static constexpr Color Rgb(int r, int g, int b) { return Color{SystemColor::None, r, g, b}; }
  static constexpr Color Of(SystemColor role) { return Color{role, 0, 0, 0}; }
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kGreen = Color::Rgb(0, 128, 0);
inline constexpr Color kWhite = Color::Rgb(255, 255, 255);
inline constexpr Color kRed = Color::Rgb(255, 0, 0);
inline constexpr Color kDarkGrey = Color::Rgb(64, 64, 64);
inline constexpr Color kWindowText = Color::Of(SystemColor::WindowText);
inline constexpr Color kWindowBackground = Color::Of(SystemColor::WindowBackground);

struct Font {
  std::string family;  // empty: the toolkit's default font
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const Font&, const Font&) = default;
};

enum class Align { Left, Center, Right };

}  // namespace tavrin::forms
