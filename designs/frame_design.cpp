#include "frame_design.h"

namespace kivora {

namespace {

struct WindowTexts {
    QString titleBar;
    QString titleLine;
    QString quitButton;
    QString instruction; // empty where the opening writes a prompt
};

// title bar, title line, quit button, instruction at opening
const WindowTexts windowTexts[] = {
    {QStringLiteral("Kivora   4年生の わり算  （あまりなし）"),
     QStringLiteral("　４年生 の　わり算　（あまりなし）"), QStringLiteral("おわり"),
     QStringLiteral("レベル を えらんで スタート を おしてね！")}, // Form2
    {QStringLiteral("Kivora  わり算 （あまりあり）"), QStringLiteral("　４年生 の　わり算　（あまりあり）"),
     QStringLiteral("おわり"), QStringLiteral("レベル を えらんで スタート を おしてね！")}, // Form3
    {QStringLiteral("Kivora  4年生の たし算 （小数）"), QStringLiteral("４年生の たし算（小数）"),
     QStringLiteral("おわり"), QStringLiteral("　小数点　の　位置を　考えて　計算を 　すること。")}, // Form4
    {QStringLiteral("4年生の  ひき算 （小数）"), QStringLiteral("４年生の ひき算（小数）"),
     QStringLiteral("おわり"), QStringLiteral("　小数点　の　位置を　考えて　計算を 　すること。")}, // Form5
    {QStringLiteral("Kivora  4年生の  計算の順序"), QStringLiteral("４年生 の 計算の　順じょ"),
     QStringLiteral("やめる"), QString()}, // Form6
    {QStringLiteral("Kivora  4年生の  たし算、ひき算 （小数）"),
     QStringLiteral("４年生 の たし算、ひき算（小数）"), QStringLiteral("やめる"), QString()}, // Form7
    {QStringLiteral("Kivora  エレベーターたし算、ひき算"), QStringLiteral("エレベーターたし算、ひき算"),
     QStringLiteral("おわり"), QStringLiteral("上から下に計算を を しよう。")}, // Form8
    {QStringLiteral("Kivora  4年生の  百ますゲーム（１）"), QStringLiteral("四年生 の 百ますゲーム（１）"),
     QStringLiteral("やめる"), QString()}, // Form9
    {QStringLiteral("Kivora  4年生の 百ますゲーム （２）"), QStringLiteral("　四年生 の 百ますゲーム(2)"),
     QStringLiteral("やめる"), QString()}, // Form10
    {QStringLiteral("Kivora  4年生の  百ます応用問題"), QStringLiteral("４年生 の 百ます　応用問題"),
     QStringLiteral("やめる"), QString()}, // Form11
    {QStringLiteral("Kivora   エレベーターかけ算、わり算"), QStringLiteral("エレベーターかけ算、わり算"),
     QStringLiteral("おわり"), QStringLiteral("上から下に計算を を しよう。")}, // Form12
};

// Places of the frame parts, one row per window; sizes where they differ.
struct FramePlaces {
    int clientWidth;
    int clientHeight;
    Twips titleLine;
    Twips command1;
    Twips command3;
    Twips command2;
    Twips command5;
    Twips image2;
    Twips frame2; // width 0: no level group
    QColor levelCaption;
    Twips shape1;
    Twips label5;
    Twips label4;
    Twips scoreLabel;
    Twips instruction;
};

constexpr int B = 855; // button width
constexpr int H = 375; // button height
constexpr QColor blue{0x00, 0x00, 0xFF};
constexpr QColor navy{0x00, 0x00, 0xC0};
constexpr QColor black{0x00, 0x00, 0x00};
constexpr QColor white{0xFF, 0xFF, 0xFF};
constexpr QColor pink{0xFF, 0x80, 0x80};
constexpr QColor scorePink{0xFF, 0xC0, 0xFF};

// clang-format off
const FramePlaces framePlaces[] = {
    // Form2
    {9285, 8040, {120, 120, 4215, 255}, {7560, 480, B, H}, {7560, 960, B, H}, {7560, 1440, B, H},
     {7560, 5280, B, H}, {4680, 960}, {7560, 2160, 1215, 1335}, blue, {7560, 4320, 975, 615}, {7680, 4320},
     {7680, 4560}, {6000, 1200, 1215, 375}, {120, 1200, 3855, 855}},
    // Form3
    {9195, 8070, {120, 120, 4215, 255}, {7560, 480, B, H}, {7560, 960, B, H}, {7560, 1440, B, H},
     {7560, 5040, B, H}, {4680, 960}, {7560, 1920, 1215, 1335}, blue, {7560, 4200, 975, 615}, {7560, 3960},
     {7680, 4320}, {6120, 1200, 975, 495}, {120, 1200, 3855, 855}},
    // Form4
    {9030, 7500, {360, 120, 2535, 255}, {8040, 360, B, H}, {8040, 840, B, H}, {8040, 1320, B, H},
     {8040, 1800, B, H}, {4320, 1080}, {7680, 2760, 1335, 1335}, black, {5520, 1680, 1575, 495}, {5640, 1800},
     {6360, 1800}, {5520, 1200, 1575, 375}, {120, 1200, 3600, 720}},
    // Form5
    {8940, 7200, {360, 120, 2535, 255}, {8040, 360, B, H}, {8040, 840, B, H}, {8040, 1320, B, H},
     {8040, 1800, B, H}, {4320, 1080}, {7680, 2760, 1215, 1335}, black, {5520, 1680, 1575, 495}, {5640, 1800},
     {6360, 1800}, {5520, 1200, 1575, 375}, {120, 1200, 3600, 720}},
    // Form6
    {8865, 8445, {360, 120, 3615, 255}, {7680, 720, B, H}, {3480, 6960, B, H}, {7680, 1680, B, H},
     {7680, 5880, B, H}, {6240, 1080}, {7680, 4320, 1215, 1335}, navy, {6600, 6960, 2175, 735}, {6720, 7080},
     {7800, 7080}, {4440, 6960, 1455, 495}, {240, 1200, 3600, 720}},
    // Form7
    {9420, 8280, {360, 120, 3615, 255}, {7680, 720, B, H}, {3480, 7320, B, H}, {7680, 1680, B, H},
     {7680, 6240, B, H}, {5280, 1200}, {7680, 4680, 1215, 1335}, navy, {6600, 7320, 2175, 735}, {6720, 7440},
     {7800, 7440}, {4440, 7320, 1335, 495}, {240, 1200, 3600, 720}},
    // Form8
    {9375, 7575, {120, 120, 3135, 255}, {7200, 720, B, H}, {7200, 1200, B, H}, {7200, 1680, B, H},
     {7200, 5760, B, H}, {4080, 720}, {6840, 4320, 1215, 1335}, black, {5520, 1200, 1575, 495}, {5640, 1320},
     {6360, 1320}, {5520, 720, 1095, 375}, {120, 720, 3600, 720}},
    // Form9
    {9315, 8445, {360, 120, 3615, 255}, {7680, 720, B, H}, {3480, 6960, B, H}, {7680, 1680, B, H},
     {7680, 5880, B, H}, {5880, 5640}, {7680, 4320, 1215, 1335}, navy, {6600, 6960, 2175, 735}, {6720, 7080},
     {7800, 7080}, {4440, 6960, 1095, 495}, {1080, 5640, 3600, 1200}},
    // Form10
    {9045, 8265, {360, 120, 3615, 255}, {7680, 720, B, H}, {3480, 6960, B, H}, {7680, 1680, B, H},
     {7680, 5880, B, H}, {5880, 5640}, {7680, 4320, 1215, 1335}, navy, {6600, 6960, 2175, 735}, {6720, 7080},
     {7800, 7080}, {4440, 6960, 1095, 495}, {1080, 5640, 3600, 1200}},
    // Form11
    {9270, 7740, {360, 120, 4935, 255}, {7680, 840, B, H}, {3480, 6960, B, H}, {7680, 1680, B, H},
     {7680, 5880, B, H}, {5880, 5400}, {}, black, {6600, 6960, 2175, 735}, {6720, 7080}, {7800, 7080},
     {4440, 6960, 1215, 495}, {1080, 5400, 4200, 1200}},
    // Form12
    {9240, 8535, {120, 120, 3135, 255}, {7200, 720, B, H}, {7200, 1200, B, H}, {7200, 1680, B, H},
     {7200, 5760, B, H}, {4080, 720}, {6840, 4320, 1215, 1335}, black, {5520, 1200, 1575, 495}, {5640, 1320},
     {6360, 1320}, {5520, 720, 1095, 375}, {120, 720, 3600, 720}},
};
// clang-format on

// The sheet header: month box, month label, day box, day label, name label, name box.
struct HeaderPlaces {
    Twips monthBox, monthLabel, dayBox, dayLabel, nameLabel, nameBox;
};

constexpr HeaderPlaces divisionHeader{{720, 600, 495, 360},  {1200, 600, 615, 255}, {2040, 600, 615, 375},
                                      {2760, 600, 615, 255}, {4080, 600, 615, 255}, {4800, 600, 2055, 375}};
constexpr HeaderPlaces commonHeader{{840, 600, 495, 375},  {1440, 600, 615, 255}, {2280, 600, 615, 375},
                                    {3000, 600, 615, 255}, {4080, 600, 855, 375}, {5040, 600, 2055, 375}};
constexpr HeaderPlaces elevatorHeader{{3360, 120, 495, 375}, {3840, 120, 495, 255}, {4320, 120, 495, 375},
                                      {4800, 120, 495, 255}, {5400, 120, 735, 375}, {6120, 120, 1695, 375}};

bool isOneOf(DrillForm form, std::initializer_list<DrillForm> forms)
{
    for (DrillForm f : forms) {
        if (f == form)
            return true;
    }
    return false;
}

using enum DrillForm;

void buildHeader(DesignBuilder &b, FrameControls &f, DrillForm form)
{
    const bool division = isOneOf(form, {Form2, Form3});
    const bool elevator = isOneOf(form, {Form8, Form12});
    HeaderPlaces places = division ? divisionHeader : elevator ? elevatorHeader : commonHeader;
    if (form == Form3)
        places.monthBox = {600, 600, 615, 360};

    const bool kana = isOneOf(form, {Form5, Form7, Form8});
    const Look label{.font = mincho(9.75), .back = white, .align = Align::Center};
    auto labelWith = [&](const QString &text) {
        Look l = label;
        l.text = text;
        return l;
    };
    // On the division sheets the header shares its control arrays with the
    // working rows, so its members carry other indices there.
    f.monthLabel = b.label(arrayName(QStringLiteral("Label7"), 0), places.monthLabel,
                           labelWith(kana ? QStringLiteral("がつ") : QStringLiteral("月")));
    f.dayLabel = b.label(arrayName(QStringLiteral("Label7"), division ? 2 : 1), places.dayLabel,
                         labelWith(kana ? QStringLiteral("にち") : QStringLiteral("日")));
    f.nameLabel =
        b.label(division ? arrayName(QStringLiteral("Label7"), 3) : QStringLiteral("Label8"),
                places.nameLabel, labelWith(kana ? QStringLiteral("なまえ") : QStringLiteral("名前")));

    const Look centred{.font = mincho(9.75), .align = Align::Center, .border = true};
    const Look left{.font = mincho(9.75), .align = Align::Left, .border = true};
    const Look divisionMonth{.font = gothic(9.75), .back = white, .align = Align::Left, .border = true};
    const QString text11 = QStringLiteral("Text11");
    f.monthBox =
        b.textBox(arrayName(text11, division ? 6 : 0), places.monthBox, division ? divisionMonth : centred);
    f.dayBox = b.textBox(arrayName(text11, division ? 4 : 1), places.dayBox, centred);
    f.nameBox = b.textBox(arrayName(text11, division ? 5 : 2), places.nameBox, left);

    if (elevator) {
        f.Line1[0] = b.line(arrayName(QStringLiteral("Line1"), 0), 120, 600, 7320, 600, correctionRed, 2);
    } else {
        f.Line1[0] = b.line(arrayName(QStringLiteral("Line1"), 0), 120, 480, 7320, 480, correctionRed, 2);
        f.Line1[1] = b.line(arrayName(QStringLiteral("Line1"), 1), 120, 1080, 7320, 1080, correctionRed, 2);
    }
}

void buildLevelGroup(DesignBuilder &b, FrameControls &f, DrillForm form, const FramePlaces &p)
{
    f.Frame2 = b.groupFrame(QStringLiteral("Frame2"), p.frame2,
                            {.text = QStringLiteral("レベル"),
                             .font = mincho(8.25, false),
                             .back = buttonBack,
                             .fore = p.levelCaption});
    Font optionFont; // the window's default font on the horizontal and hundred-cell sheets
    if (isOneOf(form, {Form2, Form3, Form4, Form5}))
        optionFont = mincho(8.25);
    else if (isOneOf(form, {Form8, Form12}))
        optionFont = mincho(8.25, false);
    auto option = [&](const char *name, const QString &text, Twips at) {
        return b.optionButton(f.Frame2, QString::fromLatin1(name), at,
                              {.text = text, .font = optionFont, .back = white});
    };
    f.Option5 = option("Option5", QStringLiteral("ﾚﾍﾞﾙ１"), {120, 240, 975, 285});
    f.Option6 = option("Option6", QStringLiteral("ﾚﾍﾞﾙ２"), {120, 600, 975, 285});
    f.Option7 = option("Option7", QStringLiteral("ﾚﾍﾞﾙ３"), {120, 960, 975, 255});
    f.Option5->setChecked(true);
    if (form == Form12)
        f.Option7->setVisible(false);
}

void buildOperationGroup(DesignBuilder &b, FrameControls &f, DrillForm form)
{
    struct OptionPlace {
        QString text;
        Twips place;
    };
    Twips frame;
    std::vector<OptionPlace> options;
    Font font = mincho(9);
    switch (form) {
    case Form7:
        frame = {7680, 3000, 1215, 1455};
        options = {{QStringLiteral("たしざん"), {120, 360, 975, 285}},
                   {QStringLiteral("ひき算"), {120, 840, 975, 315}}};
        font = Font{};
        break;
    case Form8:
        frame = {6840, 2160, 1215, 1095};
        options = {{QStringLiteral("たし算"), {120, 240, 975, 285}},
                   {QStringLiteral("ひき算"), {120, 600, 975, 315}}};
        break;
    case Form9:
    case Form10:
        frame = {7680, 2160, 1215, 2055};
        options = {{QStringLiteral("たし算"), {120, 240, 975, 285}},
                   {QStringLiteral("ひき算"), {120, 600, 975, 315}},
                   {QStringLiteral("かけ算"), {120, 1080, 975, 255}},
                   {QStringLiteral("わり算"), {120, 1560, 975, 255}}};
        break;
    case Form12:
        // Designed but never shown nor read.
        frame = {6840, 2160, 1215, 1095};
        options = {{QStringLiteral("かけ算"), {120, 240, 975, 285}},
                   {QStringLiteral("わり算"), {120, 600, 975, 315}}};
        break;
    default:
        return;
    }
    f.Frame1 = b.groupFrame(QStringLiteral("Frame1"), frame,
                            {.text = QStringLiteral("えらんでね"),
                             .font = mincho(8.25, false),
                             .back = buttonBack,
                             .fore = navy,
                             .visible = form != Form12});
    std::array<OptionButton **, 4> members{&f.Option1, &f.Option2, &f.Option3, &f.Option4};
    for (std::size_t i = 0; i < options.size(); ++i) {
        // The second button keeps the system's window colour; the others are white.
        const QColor back = i == 1 ? f.Frame1->palette().color(QPalette::Base) : white;
        *members[i] = b.optionButton(f.Frame1, QStringLiteral("Option%1").arg(i + 1), options[i].place,
                                     {.text = options[i].text, .font = font, .back = back});
    }
    f.Option1->setChecked(true);
}

} // namespace

FrameControls setupFrame(QWidget *window, DrillForm form)
{
    const auto index = static_cast<std::size_t>(form) - 2;
    const WindowTexts &texts = windowTexts[index];
    const FramePlaces &p = framePlaces[index];
    DesignBuilder b(window);
    b.window(texts.titleBar, p.clientWidth, p.clientHeight, drillBackground);

    FrameControls f;
    const bool division = isOneOf(form, {Form2, Form3});
    const bool columnOrElevator = isOneOf(form, {Form4, Form5, Form8, Form12});
    const bool largeStopwatch = isOneOf(form, {Form6, Form7, Form9, Form10, Form11});

    const QString titleName = division           ? arrayName(QStringLiteral("Label6"), 3)
                              : columnOrElevator ? arrayName(QStringLiteral("Label6"), 5)
                                                 : QStringLiteral("Label6");
    f.titleLine =
        b.label(titleName, p.titleLine, {.text = texts.titleLine, .font = mincho(12), .back = white});

    buildHeader(b, f, form);

    Look instruction{.font = mincho(9.75), .back = white, .border = true};
    if (division)
        instruction.font = gothic(9.75);
    else if (form == Form9 || form == Form10)
        instruction.font = mincho(12);
    if (isOneOf(form, {Form4, Form5, Form6, Form10, Form11}))
        instruction.fore = correctionRed;
    instruction.text = texts.instruction;
    f.instructionLabel =
        b.label(division ? QStringLiteral("Label9") : QStringLiteral("Label3"), p.instruction, instruction);

    f.Image2 = b.picture(isOneOf(form, {Form4, Form5}) ? arrayName(QStringLiteral("Image2"), 1)
                                                       : QStringLiteral("Image2"),
                         {p.image2.x, p.image2.y, 1200, 1200}, QStringLiteral(":/pictures/decoration.png"));

    if (largeStopwatch) {
        const int dy = form == Form7 ? 360 : 0;
        const int xs[] = {1680, 1920, 2160, 2400, 2640};
        const int ys[] = {7560, 7320, 7560, 7320, 7560};
        for (int i = 0; i < 5; ++i) {
            f.Shape5[static_cast<std::size_t>(i)] =
                b.shape(arrayName(QStringLiteral("Shape5"), i), {xs[i], ys[i] + dy, 255, 255},
                        ShapeKind::Rectangle, pink, std::nullopt);
        }
    }

    // The frame is drawn first so that the caption and the count lie over it.
    f.Shape1 =
        b.shape(QStringLiteral("Shape1"), p.shape1, ShapeKind::RoundedRectangle, std::nullopt, correctionRed);
    if (largeStopwatch) {
        f.Label5 = b.label(QStringLiteral("Label5"), {p.label5.x, p.label5.y, 975, 375},
                           {.text = QStringLiteral("タイム"), .font = mincho(14.25), .back = white});
        f.Label4 = b.label(QStringLiteral("Label4"), p.label4,
                           {.font = mincho(14.25), .back = white, .border = true, .autoSize = true});
    } else {
        f.Label5 =
            b.label(QStringLiteral("Label5"), p.label5,
                    {.text = QStringLiteral("タイム"), .font = mincho(9.75), .back = pink, .autoSize = true});
        f.Label4 =
            b.label(QStringLiteral("Label4"), p.label4,
                    {.font = mincho(division ? 9.75 : 12), .back = white, .border = true, .autoSize = true});
    }

    const bool smallScore = division || columnOrElevator;
    if (smallScore) {
        f.scoreLabel =
            b.label(QStringLiteral("Label17"), p.scoreLabel,
                    {.font = gothic(9.75), .back = pink, .align = division ? Align::Left : Align::Center});
    } else {
        f.scoreLabel = b.label(QStringLiteral("Label9"), p.scoreLabel,
                               {.font = mincho(12), .back = scorePink, .border = true});
    }

    const Look button{.font = mincho(9), .back = buttonBack};
    auto buttonWith = [&](const QString &text) {
        Look l = button;
        l.text = text;
        return l;
    };
    f.Command1 =
        b.commandButton(QStringLiteral("Command1"), p.command1, buttonWith(QStringLiteral("スタート")));
    f.Command3 =
        b.commandButton(QStringLiteral("Command3"), p.command3, buttonWith(QStringLiteral("さいてん")));
    f.Command2 = b.commandButton(QStringLiteral("Command2"), p.command2, buttonWith(texts.quitButton));
    f.Command5 =
        b.commandButton(QStringLiteral("Command5"), p.command5, buttonWith(QStringLiteral("いんさつ")));

    if (form != Form11)
        buildLevelGroup(b, f, form, p);
    buildOperationGroup(b, f, form);
    return f;
}

QString longLoadPrompt()
{
    return QStringLiteral("はじめに たしざんか、ひきざん、か えらんでください。                  レベル　を "
                          "えらんで　   つぎに かいし をおしてね");
}

QString shortLoadPrompt()
{
    return QStringLiteral(" スタート をおしてね ！");
}

} // namespace kivora
