#include "menu_show.h"

#include <cmath>

namespace kivora {

namespace {

enum Picture { Image2, Image3, Image4, Image5 };

void move(ShowStage &stage, Picture picture, double x, double y)
{
    stage.movePicture(picture, static_cast<float>(x), static_cast<float>(y));
}

} // namespace

QString MenuShow::signature()
{
    return QStringLiteral("Kivora 　　by Wendaro ");
}

void MenuShow::play(ShowStage &stage)
{
    // The star flies down the diagonal while the rocket rises; the rocket is
    // set to each height many times over, which holds it there for a while.
    move(stage, Image2, 0, 1000);
    for (int i = 0; i <= 900; ++i) {
        move(stage, Image2, 10.0 * i, 1000 + 10.0 * i);
        move(stage, Image3, 3000, 8000);
        for (int hold = 0; hold <= 600; ++hold)
            move(stage, Image3, 3000, 8000 - 10.0 * i);
    }

    // The ball and the butterfly slide to and fro along one line.
    move(stage, Image4, 0, 5000);
    for (int k = 0; k <= 6700; ++k)
        move(stage, Image4, k, 5000);
    move(stage, Image5, 8000, 5000);
    for (int m = 0; m <= 8000; ++m)
        move(stage, Image5, 8000 - m, 5000);
    move(stage, Image4, 6700, 5000);
    for (int k = 0; k <= 8000; ++k)
        move(stage, Image4, 6700 - k, 5000);
    move(stage, Image5, 9000, 5000);

    // Fifteen nested ellipses a colour, each touching the others at its left
    // end, each colour's set 150 units right of the one before.
    double shift = 0;
    stage.clearDrawing();
    for (int colour = 9; colour <= 15; ++colour) {
        for (int size = 200; size <= 1600; size += 100) {
            for (double t = 0; t <= 3.14; t += 0.05) {
                double a = std::sin(t) * std::sin(t);
                double b = std::sin(t) * std::cos(t);
                a = 1000 + 2.5 * (size * a);
                b = 2000 + size * b;
                stage.plot(static_cast<float>(shift + a), static_cast<float>(b), colour);
            }
        }
        shift += 150;
    }

    stage.clearDrawing();
    stage.print(1500, 6500, signature());
}

} // namespace kivora
