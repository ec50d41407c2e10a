/*
 * Checks the menu's show on two levels: on a recording stage, where counts, order and coordinates
 * can be compared exactly, and on the real menu started by Program, where the result of a click is
 * read from the pictures and the drawing surface. The recording stage turns each call it gets from
 * the show into a counter, a last position or a list entry. Each test makes its own stage or
 * Program, so no state passes from one to the next.
 */
#include "app/form1.h"
#include "app/menu_show.h"
#include "app/program.h"
#include "tests/support/pupil.h"

#include <QApplication>
#include <QTest>

#include <cmath>
#include <map>

using namespace kivora;

namespace {

// Keeps what the show does, step by step.
class RecordingStage final : public ShowStage {
public:
    struct Point {
        float x, y;
        int colour;
    };

    void movePicture(int picture, float x, float y) override
    {
        ++moves;
        // Only the last position of each picture is kept; the moves before it show up in the
        // counter alone.
        places[picture] = {x, y};
    }
    void clearDrawing() override
    {
        ++clears;
        // Noting how many points existed at each clear fixes the order of clears and plots without
        // a full log.
        pointsAtClear.push_back(points.size());
    }
    void plot(float x, float y, int colour) override { points.push_back({x, y, colour}); }
    void print(float x, float y, const QString &text) override
    {
        printed = text;
        printPlace = {x, y};
        printedAfterPoints = points.size();
    }

    long moves = 0;
    int clears = 0;
    std::map<int, QPointF> places;
    std::vector<Point> points;
    std::vector<std::size_t> pointsAtClear;
    QString printed;
    QPointF printPlace;
    std::size_t printedAfterPoints = 0;
};

} // namespace

class MenuShowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::initialiseTestPlatform(); }
    void playsItsStepsInOrder();
    void plotsNestedEllipses();
    void backgroundClickPlaysTheShowOnTheMenu();
    void labelsAndButtonsDoNotStartTheShow();
    void playsTheSameShowTwice();
    void coveredMenuComesBackWithoutTheDrawing();

private:
    static QPoint pixels(double x, double y) { return menuScaleToPixels(x, y).toPoint(); }
    // childAt gives the child widget lying visibly at that place, so a test clicks what a pupil's
    // mouse would hit rather than a widget it assumes is there.
    static QWidget *pupilTarget(Form1 *menu, QPoint place) { return menu->childAt(place); }
};

void MenuShowTest::playsItsStepsInOrder()
{
    RecordingStage stage;
    MenuShow::play(stage);
    QCOMPARE(stage.moves, 566011L);
    // 7 colours, 15 sizes and 63 points an ellipse: 7 * 15 * 63 = 6615.
    QCOMPARE(stage.points.size(), std::size_t{6615});
    QCOMPARE(stage.clears, 2);
    // The drawing is cleared before the first point and again after the last.
    QCOMPARE(stage.pointsAtClear, (std::vector<std::size_t>{0, 6615}));
    QCOMPARE(stage.printedAfterPoints, std::size_t{6615});
    QCOMPARE(stage.printed, QStringLiteral("Kivora 　　by Wendaro "));
    QCOMPARE(stage.printPlace, QPointF(1500, 6500));
    // Where the pictures are left.
    QCOMPARE(stage.places[0], QPointF(9000, 10000));
    QCOMPARE(stage.places[1], QPointF(3000, -1000));
    QCOMPARE(stage.places[2], QPointF(-1300, 5000));
    QCOMPARE(stage.places[3], QPointF(9000, 5000));
}

void MenuShowTest::plotsNestedEllipses()
{
    RecordingStage stage;
    MenuShow::play(stage);
    const std::vector<int> colours{9, 10, 11, 12, 13, 14, 15};
    std::size_t n = 0;
    for (std::size_t c = 0; c < colours.size(); ++c) {
        // The left end stays at 1000 + shift for every size, because the centre moves right by the
        // half-width. Size 200 in the first colour has half-width 250, half-height 100 and its
        // centre at x 1250.
        const double shift = 150.0 * static_cast<double>(c);
        for (int size = 200; size <= 1600; size += 100) {
            // 63 points, from the left end round the lower half of the ellipse.
            const double cx = 1000 + shift + 1.25 * size, cy = 2000;
            for (int k = 0; k < 63; ++k, ++n) {
                const auto &p = stage.points[n];
                QCOMPARE(p.colour, colours[c]);
                // Scaled by the half-axes, a point on the ellipse satisfies u² + v² = 1; the
                // tolerance leaves room for float rounding.
                const double u = (p.x - cx) / (1.25 * size), v = (p.y - cy) / (0.5 * size);
                QVERIFY2(std::abs(u * u + v * v - 1) < 1e-3, qPrintable(QStringLiteral("point %1").arg(n)));
            }
            const std::size_t first = n - 63;
            QCOMPARE(stage.points[first].x, static_cast<float>(1000 + shift));
            QCOMPARE(stage.points[first].y, 2000.0f);
        }
    }
    QCOMPARE(n, stage.points.size());
}

void MenuShowTest::backgroundClickPlaysTheShowOnTheMenu()
{
    Program program;
    Form1 *menu = program.start();
    const Form1Design &ui = menu->design();
    QWidget *background = pupilTarget(menu, QPoint(560, 450));
    QCOMPARE(background, ui.Image1);

    test::click(background);
    // Pictures 0 to 3 of the recorded show are Image2 to Image5 here, with the same end places
    // converted to pixels. They are compared straight after the click, so the show must have ended
    // by then.
    QCOMPARE(ui.Image2->pos(), pixels(9000, 10000));
    QCOMPARE(ui.Image3->pos(), pixels(3000, -1000));
    QCOMPARE(ui.Image4->pos(), pixels(-1300, 5000));
    QCOMPARE(ui.Image5->pos(), pixels(9000, 5000));
    // Only the butterfly is still partly in view, at the right edge.
    QVERIFY(menu->rect().intersects(ui.Image5->geometry()));
    for (Picture *p : {ui.Image2, ui.Image3, ui.Image4})
        QVERIFY(!menu->rect().intersects(p->geometry()));
    QCOMPARE(menu->drawing().texts(), QStringList{MenuShow::signature()});
    QCOMPARE(menu->drawing().pointCount(), std::size_t{0});
    QVERIFY(menu->isVisible());
}

void MenuShowTest::labelsAndButtonsDoNotStartTheShow()
{
    Program program;
    Form1 *menu = program.start();
    const Form1Design &ui = menu->design();
    const QPoint start = ui.Image2->pos();
    for (QWidget *w : {static_cast<QWidget *>(ui.Label1), static_cast<QWidget *>(ui.rowTitle(3)),
                       static_cast<QWidget *>(ui.rowDescription(5))}) {
        // The centre is in the parent's coordinates, which suits childAt only while these widgets
        // sit directly on the menu.
        QWidget *target = pupilTarget(menu, w->geometry().center());
        QCOMPARE(target, w);
        test::click(target);
    }
    QCOMPARE(ui.Image2->pos(), start);
    QVERIFY(menu->drawing().isEmpty());
}

void MenuShowTest::playsTheSameShowTwice()
{
    Program program;
    Form1 *menu = program.start();
    const Form1Design &ui = menu->design();
    test::click(ui.Image1);
    const QPoint end = ui.Image4->pos();
    // Moved away first, so that finding it at the end place again proves the second click really
    // moved it.
    ui.Image4->move(0, 0);
    test::click(ui.Image1);
    QCOMPARE(ui.Image4->pos(), end);
    QCOMPARE(menu->drawing().texts(), QStringList{MenuShow::signature()});
}

void MenuShowTest::coveredMenuComesBackWithoutTheDrawing()
{
    Program program;
    Form1 *menu = program.start();
    test::click(menu->design().Image1);
    QVERIFY(!menu->drawing().isEmpty());

    // The events are sent straight to the menu, so the test needs no second window. Deactivation
    // alone must keep the drawing; the activation after it clears it.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(menu, &deactivate);
    QVERIFY(!menu->drawing().isEmpty()); // still there while covered
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(menu, &activate);
    QVERIFY(menu->drawing().isEmpty());
    QCOMPARE(menu->drawing().colourAt(QPoint(100, 400)), QColor(Qt::transparent));
}

QTEST_MAIN(MenuShowTest)
#include "menu_show_test.moc"
