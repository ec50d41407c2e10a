/*
 * Turns the designs' face and point size into Qt fonts and sets the look of the whole application.
 * initialisePlatform registers substitutes under the two family names before it installs the
 * default font, so fonts that designFont builds from those names resolve to an installed face.
 */
#include "fonts.h"

#include <QApplication>
#include <QStyleFactory>

#include <cmath>

namespace kivora {

QString gothicFamily()
{
    return QStringLiteral("ＭＳ Ｐゴシック");
}

QString minchoFamily()
{
    return QStringLiteral("ＭＳ Ｐ明朝");
}

int pointsToPixels(double points)
{
    // 9 pt gives 9 * 96 / 72 = 12 pixels; 10 pt gives 13.33, rounded to 13.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont designFont(const Font &font)
{
    // WindowDefault has no branch of its own and takes the Gothic family.
    QFont f = font.face == FontFace::Mincho ? QFont(minchoFamily()) : QFont(gothicFamily());
    f.setPixelSize(pointsToPixels(font.points));
    f.setBold(font.bold);
    // Every text of the program is Japanese or ASCII, which the design faces
    // cover whole: without merging, no fallback faces are searched for.
    f.setStyleStrategy(QFont::NoFontMerging);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont windowDefaultFont()
{
    return designFont(Font{FontFace::Gothic, 9.0, false});
}

void initialisePlatform()
{
    QFont::insertSubstitutions(gothicFamily(), {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                                                QStringLiteral("Noto Sans CJK JP")});
    QFont::insertSubstitutions(minchoFamily(), {QStringLiteral("IPAPMincho"), QStringLiteral("IPA P明朝"),
                                                QStringLiteral("Noto Serif CJK JP")});
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setFont(windowDefaultFont());
}

} // namespace kivora
