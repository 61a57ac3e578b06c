#pragma once
// Key codes of the keyboard operations (accelerators, custom controls, test key presses). Letters
// and digits are their upper-case characters ('A', '0').

namespace platform {

namespace key {
constexpr int Back = 0x08;
constexpr int Tab = 0x09;
constexpr int Enter = 0x0D;
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int PageUp = 0x21;
constexpr int PageDown = 0x22;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Insert = 0x2D;
constexpr int Delete = 0x2E;
constexpr int F1 = 0x70;  // F1..F12 follow in order
}  // namespace key

enum Modifier : unsigned { NoModifier = 0, Shift = 1, Ctrl = 2, Alt = 4 };

struct KeyStroke {
  int key = 0;
  unsigned modifiers = NoModifier;
  // The Windows-1252 character the key typed ("+" for Shift+=), or 0. Two strokes are the same key
  // whatever they typed.
  char typed = 0;
  friend bool operator==(const KeyStroke& a, const KeyStroke& b) {
    return a.key == b.key && a.modifiers == b.modifiers;
  }
};

}  // namespace platform
