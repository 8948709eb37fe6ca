#pragma once

#include <cstdint>

// The window-style bits of the dialog templates the platform understands.
namespace WindowStyle {

constexpr std::uint32_t Child = 0x40000000;
constexpr std::uint32_t Visible = 0x10000000;
constexpr std::uint32_t Disabled = 0x08000000;
constexpr std::uint32_t Caption = 0x00C00000;
constexpr std::uint32_t Border = 0x00800000;
constexpr std::uint32_t VerticalScroll = 0x00200000;
constexpr std::uint32_t HorizontalScroll = 0x00100000;
constexpr std::uint32_t SystemMenu = 0x00080000;
constexpr std::uint32_t SizingBorder = 0x00040000;
constexpr std::uint32_t Group = 0x00020000;
constexpr std::uint32_t MinimizeBox = 0x00020000;
constexpr std::uint32_t MaximizeBox = 0x00010000;
constexpr std::uint32_t TabStop = 0x00010000; // of a control

constexpr std::uint32_t ClientEdge = 0x00000200; // extended style
constexpr std::uint32_t StaticEdge = 0x00020000; // extended style

} // namespace WindowStyle
