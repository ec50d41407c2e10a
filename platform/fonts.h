#pragma once

#include <QFont>
#include <QString>

namespace kivora {

// The two faces the designs are written with; they are registered as
// substitutions for the IPA P faces at start-up, so designs keep their names.
enum class FontFace { WindowDefault, Gothic, Mincho };

struct Font {
    FontFace face = FontFace::WindowDefault;
    double points = 9.0;
    bool bold = false;
};

constexpr Font gothic(double points, bool bold = true)
{
    return {FontFace::Gothic, points, bold};
}
constexpr Font mincho(double points, bool bold = true)
{
    return {FontFace::Mincho, points, bold};
}

QString gothicFamily();
QString minchoFamily();

// Font substitutions, the Fusion style and the windows' default font
// ("ＭＳ Ｐゴシック" 9 pt). Call once after the QApplication exists.
void initialisePlatform();

// Point sizes become pixel sizes at 96 DPI, so text measures the same on every
// platform plugin.
int pointsToPixels(double points);

QFont designFont(const Font &font);

// The font of every control whose design names none: "ＭＳ Ｐゴシック" 9 pt.
QFont windowDefaultFont();

} // namespace kivora
