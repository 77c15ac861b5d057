// Veltrix — classful IPv4 subnet calculator.
#pragma once

#include <QRect>

namespace veltrix::ui {

// The windows are laid out in twips: 15 to a pixel at 96 dots per inch.
// Qt's device-pixel ratio takes care of denser screens.
inline QRect twips(int left, int top, int width, int height)
{
    constexpr int kTwipsPerPixel = 15;
    const auto px = [](int t) { return (t + kTwipsPerPixel / 2) / kTwipsPerPixel; };
    return {px(left), px(top), px(width), px(height)};
}

} // namespace veltrix::ui
