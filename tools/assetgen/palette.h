#pragma once

#include "color.h"

// The game's shared colours: dark ink outlines, khaki and olive army tones, dusk sky, gold and red.
namespace assetgen::palette {

inline constexpr Color kInk = Color::hex(0x1B140F);
inline constexpr Color kInkSoft = Color::hex(0x2E241C);
inline constexpr Color kWhite = Color::hex(0xFFF8E8);
inline constexpr Color kSand = Color::hex(0xD8B878);
inline constexpr Color kSandDark = Color::hex(0xA8844A);
inline constexpr Color kKhaki = Color::hex(0xB49A5E);
inline constexpr Color kOlive = Color::hex(0x5E6B32);
inline constexpr Color kOliveDark = Color::hex(0x3B4420);
inline constexpr Color kOliveLight = Color::hex(0x8C9A4E);
inline constexpr Color kGold = Color::hex(0xF6C343);
inline constexpr Color kGoldLight = Color::hex(0xFFE99A);
inline constexpr Color kGoldDark = Color::hex(0xB9781B);
inline constexpr Color kSilver = Color::hex(0xC9CED6);
inline constexpr Color kBronze = Color::hex(0xC07A3E);
inline constexpr Color kRed = Color::hex(0xD9352B);
inline constexpr Color kRedLight = Color::hex(0xFF7A5C);
inline constexpr Color kRedDark = Color::hex(0x8E1A15);
inline constexpr Color kOrange = Color::hex(0xF28C28);
inline constexpr Color kSteel = Color::hex(0x6F7A86);
inline constexpr Color kSteelDark = Color::hex(0x434B55);
inline constexpr Color kSteelLight = Color::hex(0xA9B4BF);
inline constexpr Color kSkin = Color::hex(0xE8B48A);

}  // namespace assetgen::palette
