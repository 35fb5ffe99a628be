#pragma once

// The main window's design measures in pixels, at the default font: the
// layouts start from them and grow with larger fonts. The smallest size of
// the window is what its controls need; when it grows, the three lists take
// the extra room, and the button row and the options panel keep their
// design, centred.
namespace MainGeometry {
inline constexpr int kWidth = 780;
inline constexpr int kStripHeight = 30;
inline constexpr int kButtonHeight = 26, kButtonGap = 8, kButtonCount = 7;
inline constexpr int kDetailsHeight = 60;
inline constexpr int kListHeight = 222, kSmallestListHeight = 90;
inline constexpr int kColumnWidth = 250, kSmallestColumnWidth = 170;
inline constexpr int kColumnGap = 7;
inline constexpr int kGroupTop = 8, kGroupBottom = 240;
// The workbench's button in the title strip, and its gap to the pictures.
inline constexpr int kAtelierWidth = 80, kAtelierGap = 12;
} // namespace MainGeometry
