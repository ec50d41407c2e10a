/*
 * Builds the menu window from a table with one entry per drill row. setupUi places the background
 * picture first, then the greeting, the quit and print buttons, the eleven rows and four small
 * pictures. The position of an entry in the table is the row number and the index of its start
 * button, but its two labels go under indices of their own. rowTitle and rowDescription read the
 * same table to get from a row back to its labels.
 */
#include "form1_design.h"

namespace kivora {

namespace {

// One menu row. The two indices choose the places in Label2 and Label4, and must differ from row
// to row, or a later row would replace the pointer of an earlier one.
struct MenuRow {
    int y;
    int titleIndex;
    QSize titleSize;
    double titlePoints;
    QString title;
    int descriptionIndex;
    QSize descriptionSize;
    // Without a value the description gets no text colour of its own; rows 6, 9 and 10 are set so.
    std::optional<QColor> descriptionColour;
    QString description;
};

// The adjacent literals join into one string, so the runs of spaces inside them are part of the
// shown text and not source layout.
QString greeting()
{
    return QStringLiteral(
        "ようこそ キボラ 算数塾へ        あなたは  計算が 得意ですか？    苦手な人も 大丈夫！  さいしょは "
        "みんな できなかったんだよ！   この ソフトで 毎日 あそんで ください。    ゲームをたのしむ        "
        "みたいに ね！   できなかったら さいてんを  おせば 答えが       すぐに  みれるから！  ただ  なぜ "
        "まちがったか  自分で 考えて  再チャレンジしてみょうね！");
}

// Rows stand in screen order, 480 twips apart except after row 4, whose taller description (615)
// needs a step of 600. Title index 10 and description index 7 are not used. QColor takes a QRgb as
// opaque whatever its top byte holds, so six hex digits are enough here.
const MenuRow menuRowDesigns[menuRows] = {
    {1320,
     0,
     {1335, 375},
     8.25,
     QStringLiteral("わり算のひっ算　（あまりなし）　"),
     0,
     {5175, 375},
     QColor(QRgb(0xFF00FF)),
     QStringLiteral("わり算のひっ算は今までのきそ計算のそう合的な力がとわれます。われる数をいかに早くみつける"
                    "かです。じょじょにレベルをあげて！")},
    {1800,
     1,
     {1335, 375},
     9,
     QStringLiteral("わり算のひっ算　（あまりあり）　"),
     1,
     {5415, 375},
     QColor(QRgb(0x0000C0)),
     QStringLiteral("わり算のひっ算のポイント、１）商のたてる位置の検討。　２）商をたてて、かけて、ひいて、お"
                    "ろすのくりかえしです。３）仮の商を正しくなおす。")},
    {2280,
     2,
     {1335, 375},
     9,
     QStringLiteral("ひっ算のたし算（小数）"),
     2,
     {5655, 375},
     QColor(QRgb(0x000000)),
     QStringLiteral("小数の計算は小数を理解してください。たとえば０．５は１を１０等分した０．１が５個集まった"
                    "数です。０．０５は１を１００等分した０．０１が５個集まったものです。")},
    {2760,
     3,
     {1335, 375},
     9,
     QStringLiteral("ひっ算のひき算（小数）"),
     3,
     {5895, 375},
     QColor(QRgb(0xC00000)),
     QStringLiteral("小数の計算は小数点の位置を見て、位取りに気をつけてください。")},
    {3240,
     4,
     {1335, 255},
     9,
     QStringLiteral("計算の順序"),
     4,
     {5535, 615},
     QColor(QRgb(0x0000C0)),
     QStringLiteral("３っ以上の数を計算する時は　きまりがあります。       １）左の計算から計算していく。   "
                    "２）かけ算、わり算はたし算、ひき算より先に計算する。     "
                    "３）　（　）の中を先に計算する。   ３つの きまりを まもろう！")},
    {3840,
     5,
     {1335, 375},
     9,
     QStringLiteral("たし算、ひき算　（小数）"),
     5,
     {5895, 375},
     QColor(QRgb(0xFF00FF)),
     QStringLiteral("よこ式、計算です。   はじめは たての ひっ算で位とりを 合わせて やってね！  つぎに暗算に "
                    "トライ してみよう！")},
    {4320,
     6,
     {1335, 255},
     9,
     QStringLiteral("エレベーター"),
     8,
     {5895, 375},
     std::nullopt,
     QStringLiteral("６だんのエレベーター式たし算、ひき算。レベルが上がると けっこういきついよ  "
                    "くりかえしチャレンジして、タイムをあげよう！")},
    {4800,
     7,
     {1335, 255},
     9,
     QStringLiteral("百ます計算（１）"),
     9,
     {5895, 375},
     QColor(QRgb(0xFF0000)),
     QStringLiteral("百ます たし算、ひき算、かけ算、わり算、計算能力アップにさいてきです。    わり算は "
                    "整数部分までこたえよう。")},
    {5280,
     8,
     {1335, 255},
     9,
     QStringLiteral("百ます計算（２）"),
     6,
     {5895, 375},
     QColor(QRgb(0xFF0000)),
     QStringLiteral("百ます たし算、ひき算は小数です。くり返し チャレンジしてね！   ")},
    {5760,
     9,
     {1335, 255},
     9,
     QStringLiteral("百ますおうよう"),
     10,
     {5895, 375},
     std::nullopt,
     QStringLiteral("百ますでの応用問題  文の りかい力、自分で 考える力が つきます。 すきなところを "
                    "クリックして、 毎日 １こ で いいから といてみよう。")},
    {6240,
     11,
     {1335, 375},
     8.25,
     QStringLiteral("エレベーター    かけ算、わり算"),
     11,
     {5895, 375},
     std::nullopt,
     QStringLiteral("６だんのエレベーター式かけ算、わり算。  計算 けっこういきついよ  "
                    "くりかえしチャレンジして、タイムをあげよう！")},
};

constexpr QColor rowButtonPink{0xFF, 0x80, 0xFF};

} // namespace

// Row 10 gives Label2(11), for example. The row must lie between 0 and menuRows − 1, and the
// result is null until setupUi has run.
Label *Form1Design::rowTitle(int row) const
{
    return Label2[static_cast<std::size_t>(menuRowDesigns[row].titleIndex)];
}

// The descriptions leave the row order from row 6 on: rows 6, 7 and 8 give Label4(8), Label4(9)
// and Label4(6).
Label *Form1Design::rowDescription(int row) const
{
    return Label4[static_cast<std::size_t>(menuRowDesigns[row].descriptionIndex)];
}

void Form1Design::setupUi(QWidget *window)
{
    DesignBuilder b(window);
    b.window(QStringLiteral("Kivora   ルキモ"), 8610, 6930, QColor(Qt::white));

    // Built before the labels and buttons so that they lie over it. It starts 240 above the window
    // and still reaches 7200 − 240 = 6960, past the client height of 6930.
    Image1 = b.picture(QStringLiteral("Image1"), {0, -240, 9600, 7200},
                       QStringLiteral(":/pictures/menu_background.png"));
    // The transparent back lets the background picture show behind the greeting; the row labels
    // below do the same.
    Label1 = b.label(QStringLiteral("Label1"), {120, 120, 4920, 1140},
                     {.text = greeting(), .back = Qt::transparent});
    Command3 = b.commandButton(
        QStringLiteral("Command3"), {5640, 720, 855, 375},
        {.text = QStringLiteral("やめる"), .font = gothic(9), .back = QColor(0xC0, 0xC0, 0xFF)});
    Command2 = b.commandButton(QStringLiteral("Command2"), {7200, 720, 855, 300},
                               {.text = QStringLiteral("印刷"), .font = gothic(9), .back = rowButtonPink});

    // One pass builds a whole row at the same y. Pass 6, for instance, fills Command1(6),
    // Label2(6) and Label4(8), so a button index can be used as a row number but a label index
    // can't.
    for (int k = 0; k < menuRows; ++k) {
        const MenuRow &row = menuRowDesigns[k];
        Command1[static_cast<std::size_t>(k)] = b.commandButton(
            arrayName(QStringLiteral("Command1"), k), {120, row.y, 855, 255},
            {.text = QStringLiteral("スタート"), .font = gothic(8.25), .back = rowButtonPink});
        Label2[static_cast<std::size_t>(row.titleIndex)] =
            b.label(arrayName(QStringLiteral("Label2"), row.titleIndex),
                    {1080, row.y, row.titleSize.width(), row.titleSize.height()},
                    {.text = row.title, .font = gothic(row.titlePoints), .back = Qt::transparent});
        Label4[static_cast<std::size_t>(row.descriptionIndex)] =
            b.label(arrayName(QStringLiteral("Label4"), row.descriptionIndex),
                    {2520, row.y, row.descriptionSize.width(), row.descriptionSize.height()},
                    {
                        .text = row.description,
                        .back = Qt::transparent,
                        .fore = row.descriptionColour,
                    });
    }

    // Just outside the visible client area until the picture show moves them.
    Image2 =
        b.picture(QStringLiteral("Image2"), {-465, 905, 480, 480}, QStringLiteral(":/pictures/icon1.png"));
    // Waits below the window, as 7244 is more than the client height of 6930. The place equals the
    // point (3000, 8000) of menuScaleToPixels in twips: 3000 × 0.93 = 2790 and 8000 × 0.9054545 ≈
    // 7244.
    Image3 =
        b.picture(QStringLiteral("Image3"), {2790, 7244, 480, 480}, QStringLiteral(":/pictures/icon2.png"));
    Image4 =
        b.picture(QStringLiteral("Image4"), {-558, 3360, 480, 480}, QStringLiteral(":/pictures/icon3.png"));
    // Waits beyond the right edge, since 8640 is more than the client width of 8610.
    Image5 =
        b.picture(QStringLiteral("Image5"), {8640, 3480, 480, 480}, QStringLiteral(":/pictures/icon4.png"));
}

} // namespace kivora
