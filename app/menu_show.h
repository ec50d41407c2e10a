#pragma once

#include <QString>

namespace kivora {

// Where the menu's picture show plays, in the menu's own scale: one unit is
// 0.93 twip across and 0.9054545 twip down from the client area's corner.
class ShowStage {
public:
    virtual ~ShowStage() = default;
    // Sets the top-left corner of small picture 0 to 3 (Image2 to Image5).
    virtual void movePicture(int picture, float x, float y) = 0;
    virtual void clearDrawing() = 0;
    // A point in colour `colour` of the standard 16-colour palette.
    virtual void plot(float x, float y, int colour) = 0;
    virtual void print(float x, float y, const QString &text) = 0;
};

// The show that a click on the menu's background plays: the small pictures
// fly across the window, then nested ellipses of seven colours are plotted
// point by point, then a signature is written. It runs to its end at once.
class MenuShow {
public:
    static void play(ShowStage &stage);

    static QString signature();
};

} // namespace kivora
