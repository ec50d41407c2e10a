#pragma once

namespace kivora {

// Designs are measured in twips; at 96 DPI one logical pixel is 15 twips.
constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (twips + twipsPerPixel / 2) / twipsPerPixel
                      : -((-twips + twipsPerPixel / 2) / twipsPerPixel);
}

// A control's place and size in twips: the top-left corner in its container's
// client area, then width × height.
struct Twips {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace kivora
