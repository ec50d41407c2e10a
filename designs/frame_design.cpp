/*
 * Builds the parts that the drill windows Form2 to Form12 have in common, driven by a table with
 * one row per window. setupFrame looks up the row, sizes the window and then adds the title,
 * header, instruction box, picture, stopwatch, score and buttons, with the level and operation
 * groups where the row gives them a place. The build helpers share one DesignBuilder and write the
 * controls they make into one FrameControls, which goes back to the caller. Differences between
 * sheets belong in the table; the helpers branch on its fields and not on the form.
 */
#include "frame_design.h"

namespace kivora {

namespace {

// The four command buttons of each table row use this size, so a change here resizes them on all
// eleven sheets.
constexpr int B = 855; // button width
constexpr int H = 375; // button height
constexpr QColor blue{0x00, 0x00, 0xFF};
// Captions the level group of Form6, Form7, Form9 and Form10, and the operation group wherever one
// is built.
constexpr QColor navy{0x00, 0x00, 0xC0};
constexpr QColor black{0x00, 0x00, 0x00};
constexpr QColor white{0xFF, 0xFF, 0xFF};
// Fills the squares of the large stopwatch and lies behind the caption of the other style and the
// small score label.
constexpr QColor pink{0xFF, 0x80, 0x80};
constexpr QColor scorePink{0xFF, 0xC0, 0xFF};

// The header sets are filled by position, so the order of the six places must follow the fields of
// HeaderPlaces. All six have the same type, and a swap would compile and only show on screen.
constexpr HeaderPlaces divisionHeader{{720, 600, 495, 360},  {1200, 600, 615, 255}, {2040, 600, 615, 375},
                                      {2760, 600, 615, 255}, {4080, 600, 615, 255}, {4800, 600, 2055, 375}};
// The row from 600 to 975 fits between the two red lines that buildHeader draws at 480 and 1080.
constexpr HeaderPlaces commonHeader{{840, 600, 495, 375},  {1440, 600, 615, 255}, {2280, 600, 615, 375},
                                    {3000, 600, 615, 255}, {4080, 600, 855, 375}, {5040, 600, 2055, 375}};
// On the elevator sheets the header shares the height of the title line: the title ends at 120 +
// 3135 = 3255 and the first header part starts at 3360. That is why these sheets need just one red
// line, below both.
constexpr HeaderPlaces elevatorHeader{{3360, 120, 495, 375}, {3840, 120, 495, 255}, {4320, 120, 495, 375},
                                      {4800, 120, 495, 255}, {5400, 120, 735, 375}, {6120, 120, 1695, 375}};

// Takes the set by value, so the shared constant stays as it is and only the returned copy has the
// new month box. Form3 uses it to widen the box to 615 without repeating the other five places.
HeaderPlaces withMonthBox(HeaderPlaces places, Twips monthBox)
{
    places.monthBox = monthBox;
    return places;
}

// These constants must stay above frameTable. Objects in one source file are initialised in the
// order they are written, and the table's rows read them while being built. The wording quotes the
// captions of the level group and of Command1.
const QString division = QStringLiteral("レベル を えらんで スタート を おしてね！");
const QString decimalPoint = QStringLiteral("　小数点　の　位置を　考えて　計算を 　すること。");
const QString topDown = QStringLiteral("上から下に計算を を しよう。");
// The spaces on both sides are part of the suffix.
const QString sumsSuffix = QStringLiteral("  てん ");

// Stands for a sheet without a choice of operation: setupFrame builds the group only if its frame
// has a width above zero.
const OperationGroup noOperations{};
// Shared by Form9 and Form10. The first place is in the window, while the options' places count
// from the frame's own corner. Their order decides which of Option1 to Option4 each becomes.
const OperationGroup hundredCellOperations{{7680, 2160, 1215, 2055},
                                           {{QStringLiteral("たし算"), {120, 240, 975, 285}},
                                            {QStringLiteral("ひき算"), {120, 600, 975, 315}},
                                            {QStringLiteral("かけ算"), {120, 1080, 975, 255}},
                                            {QStringLiteral("わり算"), {120, 1560, 975, 255}}},
                                           mincho(9)};

// One row per window, Form2 to Form12.
const FrameFacts frameTable[] = {
    {.form = DrillForm::Form2,
     .titleBar = QStringLiteral("Kivora   4年生の わり算  （あまりなし）"),
     .titleLine = QStringLiteral("　４年生 の　わり算　（あまりなし）"),
     .quitButton = QStringLiteral("おわり"),
     .instruction = division,
     .prints = true,
     .scoreSuffix = QStringLiteral("てん／100てん"),
     .clientWidth = 9285,
     .clientHeight = 8040,
     .titleLineIndex = 3,
     .titleLinePlace = {120, 120, 4215, 255},
     .header = HeaderKind::Division,
     .headerPlaces = divisionHeader,
     .instructionFont = gothic(9.75),
     .instructionPlace = {120, 1200, 3855, 855},
     .decorationPlace = {4680, 960, 1200, 1200},
     .secondsFont = mincho(9.75),
     .shape1 = {7560, 4320, 975, 615},
     .label5 = {7680, 4320},
     .label4 = {7680, 4560},
     .score = ScoreStyle::Small,
     .scorePlace = {6000, 1200, 1215, 375},
     .command1 = {7560, 480, B, H},
     .command3 = {7560, 960, B, H},
     .command2 = {7560, 1440, B, H},
     .command5 = {7560, 5280, B, H},
     .levelGroup = {7560, 2160, 1215, 1335},
     .levelCaption = blue,
     .levelFont = mincho(8.25),
     .operations = noOperations},
    {.form = DrillForm::Form3,
     .titleBar = QStringLiteral("Kivora  わり算 （あまりあり）"),
     .titleLine = QStringLiteral("　４年生 の　わり算　（あまりあり）"),
     .quitButton = QStringLiteral("おわり"),
     .instruction = division,
     .prints = true,
     .scoreSuffix = QStringLiteral("てん／100てん"),
     .clientWidth = 9195,
     .clientHeight = 8070,
     .titleLineIndex = 3,
     .titleLinePlace = {120, 120, 4215, 255},
     .header = HeaderKind::Division,
     .headerPlaces = withMonthBox(divisionHeader, {600, 600, 615, 360}),
     .instructionFont = gothic(9.75),
     .instructionPlace = {120, 1200, 3855, 855},
     .decorationPlace = {4680, 960, 1200, 1200},
     .secondsFont = mincho(9.75),
     .shape1 = {7560, 4200, 975, 615},
     .label5 = {7560, 3960},
     .label4 = {7680, 4320},
     .score = ScoreStyle::Small,
     .scorePlace = {6120, 1200, 975, 495},
     .command1 = {7560, 480, B, H},
     .command3 = {7560, 960, B, H},
     .command2 = {7560, 1440, B, H},
     .command5 = {7560, 5040, B, H},
     .levelGroup = {7560, 1920, 1215, 1335},
     .levelCaption = blue,
     .levelFont = mincho(8.25),
     .operations = noOperations},
    {.form = DrillForm::Form4,
     .titleBar = QStringLiteral("Kivora  4年生の たし算 （小数）"),
     .titleLine = QStringLiteral("４年生の たし算（小数）"),
     .quitButton = QStringLiteral("おわり"),
     .instruction = decimalPoint,
     .scoreSuffix = QStringLiteral("  ／ ９０てん "),
     .clientWidth = 9030,
     .clientHeight = 7500,
     .titleLineIndex = 5,
     .titleLinePlace = {360, 120, 2535, 255},
     .headerPlaces = commonHeader,
     .instructionFont = mincho(9.75),
     .instructionColour = correctionRed,
     .instructionPlace = {120, 1200, 3600, 720},
     .decorationIndex = 1,
     .decorationPlace = {4320, 1080, 1200, 1200},
     .secondsFont = mincho(12),
     .shape1 = {5520, 1680, 1575, 495},
     .label5 = {5640, 1800},
     .label4 = {6360, 1800},
     .score = ScoreStyle::Small,
     .scorePlace = {5520, 1200, 1575, 375},
     .scoreAlign = Align::Center,
     .command1 = {8040, 360, B, H},
     .command3 = {8040, 840, B, H},
     .command2 = {8040, 1320, B, H},
     .command5 = {8040, 1800, B, H},
     .levelGroup = {7680, 2760, 1335, 1335},
     .levelCaption = black,
     .levelFont = mincho(8.25),
     .operations = noOperations},
    {.form = DrillForm::Form5,
     .titleBar = QStringLiteral("4年生の  ひき算 （小数）"),
     .titleLine = QStringLiteral("４年生の ひき算（小数）"),
     .quitButton = QStringLiteral("おわり"),
     .instruction = decimalPoint,
     .scoreSuffix = QStringLiteral("  ／９０てん "),
     .clientWidth = 8940,
     .clientHeight = 7200,
     .titleLineIndex = 5,
     .titleLinePlace = {360, 120, 2535, 255},
     .headerPlaces = commonHeader,
     .kanaHeader = true,
     .instructionFont = mincho(9.75),
     .instructionColour = correctionRed,
     .instructionPlace = {120, 1200, 3600, 720},
     .decorationIndex = 1,
     .decorationPlace = {4320, 1080, 1200, 1200},
     .secondsFont = mincho(12),
     .shape1 = {5520, 1680, 1575, 495},
     .label5 = {5640, 1800},
     .label4 = {6360, 1800},
     .score = ScoreStyle::Small,
     .scorePlace = {5520, 1200, 1575, 375},
     .scoreAlign = Align::Center,
     .command1 = {8040, 360, B, H},
     .command3 = {8040, 840, B, H},
     .command2 = {8040, 1320, B, H},
     .command5 = {8040, 1800, B, H},
     .levelGroup = {7680, 2760, 1215, 1335},
     .levelCaption = black,
     .levelFont = mincho(8.25),
     .operations = noOperations},
    {.form = DrillForm::Form6,
     .titleBar = QStringLiteral("Kivora  4年生の  計算の順序"),
     .titleLine = QStringLiteral("４年生 の 計算の　順じょ"),
     .quitButton = QStringLiteral("やめる"),
     .scoreSuffix = sumsSuffix,
     .loadPrompt = LoadPrompt::Long,
     .clientWidth = 8865,
     .clientHeight = 8445,
     .titleLinePlace = {360, 120, 3615, 255},
     .headerPlaces = commonHeader,
     .instructionFont = mincho(9.75),
     .instructionColour = correctionRed,
     .instructionPlace = {240, 1200, 3600, 720},
     .decorationPlace = {6240, 1080, 1200, 1200},
     .stopwatch = StopwatchStyle::Large,
     .secondsFont = mincho(14.25),
     .shape1 = {6600, 6960, 2175, 735},
     .label5 = {6720, 7080, 975, 375},
     .label4 = {7800, 7080},
     .score = ScoreStyle::Large,
     .scorePlace = {4440, 6960, 1455, 495},
     .command1 = {7680, 720, B, H},
     .command3 = {3480, 6960, B, H},
     .command2 = {7680, 1680, B, H},
     .command5 = {7680, 5880, B, H},
     .levelGroup = {7680, 4320, 1215, 1335},
     .levelCaption = navy,
     .operations = noOperations},
    {.form = DrillForm::Form7,
     .titleBar = QStringLiteral("Kivora  4年生の  たし算、ひき算 （小数）"),
     .titleLine = QStringLiteral("４年生 の たし算、ひき算（小数）"),
     .quitButton = QStringLiteral("やめる"),
     .scoreSuffix = sumsSuffix,
     .loadPrompt = LoadPrompt::Long,
     .clientWidth = 9420,
     .clientHeight = 8280,
     .titleLinePlace = {360, 120, 3615, 255},
     .headerPlaces = commonHeader,
     .kanaHeader = true,
     .instructionFont = mincho(9.75),
     .instructionPlace = {240, 1200, 3600, 720},
     .decorationPlace = {5280, 1200, 1200, 1200},
     .stopwatch = StopwatchStyle::Large,
     .secondsFont = mincho(14.25),
     .squaresShift = 360,
     .shape1 = {6600, 7320, 2175, 735},
     .label5 = {6720, 7440, 975, 375},
     .label4 = {7800, 7440},
     .score = ScoreStyle::Large,
     .scorePlace = {4440, 7320, 1335, 495},
     .command1 = {7680, 720, B, H},
     .command3 = {3480, 7320, B, H},
     .command2 = {7680, 1680, B, H},
     .command5 = {7680, 6240, B, H},
     .levelGroup = {7680, 4680, 1215, 1335},
     .levelCaption = navy,
     .operations = {{7680, 3000, 1215, 1455},
                    {{QStringLiteral("たしざん"), {120, 360, 975, 285}},
                     {QStringLiteral("ひき算"), {120, 840, 975, 315}}},
                    Font{}}},
    {.form = DrillForm::Form8,
     .titleBar = QStringLiteral("Kivora  エレベーターたし算、ひき算"),
     .titleLine = QStringLiteral("エレベーターたし算、ひき算"),
     .quitButton = QStringLiteral("おわり"),
     .instruction = topDown,
     .keepsScoreAtStart = true,
     .scoreSuffix = sumsSuffix,
     .clientWidth = 9375,
     .clientHeight = 7575,
     .titleLineIndex = 5,
     .titleLinePlace = {120, 120, 3135, 255},
     .header = HeaderKind::Elevator,
     .headerPlaces = elevatorHeader,
     .kanaHeader = true,
     .instructionFont = mincho(9.75),
     .instructionPlace = {120, 720, 3600, 720},
     .decorationPlace = {4080, 720, 1200, 1200},
     .secondsFont = mincho(12),
     .shape1 = {5520, 1200, 1575, 495},
     .label5 = {5640, 1320},
     .label4 = {6360, 1320},
     .score = ScoreStyle::Small,
     .scorePlace = {5520, 720, 1095, 375},
     .scoreAlign = Align::Center,
     .command1 = {7200, 720, B, H},
     .command3 = {7200, 1200, B, H},
     .command2 = {7200, 1680, B, H},
     .command5 = {7200, 5760, B, H},
     .levelGroup = {6840, 4320, 1215, 1335},
     .levelCaption = black,
     .levelFont = mincho(8.25, false),
     .operations = {{6840, 2160, 1215, 1095},
                    {{QStringLiteral("たし算"), {120, 240, 975, 285}},
                     {QStringLiteral("ひき算"), {120, 600, 975, 315}}},
                    mincho(9)}},
    {.form = DrillForm::Form9,
     .titleBar = QStringLiteral("Kivora  4年生の  百ますゲーム（１）"),
     .titleLine = QStringLiteral("四年生 の 百ますゲーム（１）"),
     .quitButton = QStringLiteral("やめる"),
     .scoreSuffix = sumsSuffix,
     .loadPrompt = LoadPrompt::Long,
     .clientWidth = 9315,
     .clientHeight = 8445,
     .titleLinePlace = {360, 120, 3615, 255},
     .headerPlaces = commonHeader,
     .instructionFont = mincho(12),
     .instructionPlace = {1080, 5640, 3600, 1200},
     .decorationPlace = {5880, 5640, 1200, 1200},
     .stopwatch = StopwatchStyle::Large,
     .secondsFont = mincho(14.25),
     .shape1 = {6600, 6960, 2175, 735},
     .label5 = {6720, 7080, 975, 375},
     .label4 = {7800, 7080},
     .score = ScoreStyle::Large,
     .scorePlace = {4440, 6960, 1095, 495},
     .command1 = {7680, 720, B, H},
     .command3 = {3480, 6960, B, H},
     .command2 = {7680, 1680, B, H},
     .command5 = {7680, 5880, B, H},
     .levelGroup = {7680, 4320, 1215, 1335},
     .levelCaption = navy,
     .operations = hundredCellOperations},
    {.form = DrillForm::Form10,
     .titleBar = QStringLiteral("Kivora  4年生の 百ますゲーム （２）"),
     .titleLine = QStringLiteral("　四年生 の 百ますゲーム(2)"),
     .quitButton = QStringLiteral("やめる"),
     .scoreSuffix = sumsSuffix,
     .loadPrompt = LoadPrompt::Long,
     .clientWidth = 9045,
     .clientHeight = 8265,
     .titleLinePlace = {360, 120, 3615, 255},
     .headerPlaces = commonHeader,
     .instructionFont = mincho(12),
     .instructionColour = correctionRed,
     .instructionPlace = {1080, 5640, 3600, 1200},
     .decorationPlace = {5880, 5640, 1200, 1200},
     .stopwatch = StopwatchStyle::Large,
     .secondsFont = mincho(14.25),
     .shape1 = {6600, 6960, 2175, 735},
     .label5 = {6720, 7080, 975, 375},
     .label4 = {7800, 7080},
     .score = ScoreStyle::Large,
     .scorePlace = {4440, 6960, 1095, 495},
     .command1 = {7680, 720, B, H},
     .command3 = {3480, 6960, B, H},
     .command2 = {7680, 1680, B, H},
     .command5 = {7680, 5880, B, H},
     .levelGroup = {7680, 4320, 1215, 1335},
     .levelCaption = navy,
     .operations = hundredCellOperations},
    {.form = DrillForm::Form11,
     .titleBar = QStringLiteral("Kivora  4年生の  百ます応用問題"),
     .titleLine = QStringLiteral("４年生 の 百ます　応用問題"),
     .quitButton = QStringLiteral("やめる"),
     .scoreSuffix = sumsSuffix,
     .loadPrompt = LoadPrompt::Short,
     .clientWidth = 9270,
     .clientHeight = 7740,
     .titleLinePlace = {360, 120, 4935, 255},
     .headerPlaces = commonHeader,
     .instructionFont = mincho(9.75),
     .instructionColour = correctionRed,
     .instructionPlace = {1080, 5400, 4200, 1200},
     .decorationPlace = {5880, 5400, 1200, 1200},
     .stopwatch = StopwatchStyle::Large,
     .secondsFont = mincho(14.25),
     .shape1 = {6600, 6960, 2175, 735},
     .label5 = {6720, 7080, 975, 375},
     .label4 = {7800, 7080},
     .score = ScoreStyle::Large,
     .scorePlace = {4440, 6960, 1215, 495},
     .command1 = {7680, 840, B, H},
     .command3 = {3480, 6960, B, H},
     .command2 = {7680, 1680, B, H},
     .command5 = {7680, 5880, B, H},
     .operations = noOperations},
    {.form = DrillForm::Form12,
     .titleBar = QStringLiteral("Kivora   エレベーターかけ算、わり算"),
     .titleLine = QStringLiteral("エレベーターかけ算、わり算"),
     .quitButton = QStringLiteral("おわり"),
     .instruction = topDown,
     .keepsScoreAtStart = true,
     .scoreSuffix = sumsSuffix,
     .clientWidth = 9240,
     .clientHeight = 8535,
     .titleLineIndex = 5,
     .titleLinePlace = {120, 120, 3135, 255},
     .header = HeaderKind::Elevator,
     .headerPlaces = elevatorHeader,
     .instructionFont = mincho(9.75),
     .instructionPlace = {120, 720, 3600, 720},
     .decorationPlace = {4080, 720, 1200, 1200},
     .secondsFont = mincho(12),
     .shape1 = {5520, 1200, 1575, 495},
     .label5 = {5640, 1320},
     .label4 = {6360, 1320},
     .score = ScoreStyle::Small,
     .scorePlace = {5520, 720, 1095, 375},
     .scoreAlign = Align::Center,
     .command1 = {7200, 720, B, H},
     .command3 = {7200, 1200, B, H},
     .command2 = {7200, 1680, B, H},
     .command5 = {7200, 5760, B, H},
     .levelGroup = {6840, 4320, 1215, 1335},
     .levelCaption = black,
     .levelFont = mincho(8.25, false),
     .thirdLevel = false,
     // Designed but never shown nor read.
     .operations = {{6840, 2160, 1215, 1095},
                    {{QStringLiteral("かけ算"), {120, 240, 975, 285}},
                     {QStringLiteral("わり算"), {120, 600, 975, 315}}},
                    mincho(9),
                    false}},
};

// A negative index means a control that stands alone and keeps its bare name; from 0 up the name
// is that of a control array member. The name is read as Latin-1, so it must be plain text of that
// set.
QString nameOf(const char *name, int index)
{
    const QString base = QString::fromLatin1(name);
    return index < 0 ? base : arrayName(base, index);
}

// Builds the month, day and name fields and the red lines. Three things vary: the places from the
// table, the wording (kanji or kana) and, on the division sheets, the names and indices of the
// controls. Callers use the members of FrameControls and so needn't know the indices.
void buildHeader(DesignBuilder &b, FrameControls &f, const FrameFacts &facts)
{
    const HeaderPlaces &places = facts.headerPlaces;
    // On the division sheets the header shares its control arrays with the
    // working rows, so its members carry other indices there.
    const bool division = facts.header == HeaderKind::Division;
    // Form5, Form7 and Form8 ask for kana.
    const bool kana = facts.kanaHeader;
    const Look label{.font = mincho(9.75), .back = white, .align = Align::Center};
    // Works on a copy, so the look shared by the three labels keeps no text from an earlier call.
    auto labelWith = [&](const QString &text) {
        Look l = label;
        l.text = text;
        return l;
    };
    f.monthLabel = b.label(arrayName(QStringLiteral("Label7"), 0), places.monthLabel,
                           labelWith(kana ? QStringLiteral("がつ") : QStringLiteral("月")));
    f.dayLabel = b.label(arrayName(QStringLiteral("Label7"), division ? 2 : 1), places.dayLabel,
                         labelWith(kana ? QStringLiteral("にち") : QStringLiteral("日")));
    // On the division sheets the name label is Label7(3); elsewhere it is a single Label8, which
    // the index −1 tells nameOf.
    f.nameLabel = b.label(nameOf(division ? "Label7" : "Label8", division ? 3 : -1), places.nameLabel,
                          labelWith(kana ? QStringLiteral("なまえ") : QStringLiteral("名前")));

    const Look centred{.font = mincho(9.75), .align = Align::Center, .border = true};
    const Look left{.font = mincho(9.75), .align = Align::Left, .border = true};
    // The division sheets set the month box apart from the day box beside it: Gothic instead of
    // Mincho, a white back and text at the left.
    const Look divisionMonth{.font = gothic(9.75), .back = white, .align = Align::Left, .border = true};
    const QString text11 = QStringLiteral("Text11");
    // Month, day and name are Text11 6, 4 and 5 on the division sheets and 0, 1 and 2 elsewhere.
    // The division numbers don't follow the order on screen, so take care when adding to that
    // array.
    f.monthBox =
        b.textBox(arrayName(text11, division ? 6 : 0), places.monthBox, division ? divisionMonth : centred);
    f.dayBox = b.textBox(arrayName(text11, division ? 4 : 1), places.dayBox, centred);
    f.nameBox = b.textBox(arrayName(text11, division ? 5 : 2), places.nameBox, left);

    // Elevator sheets get a single line, and Line1[1] is not assigned for them. Code that goes
    // through Line1 must allow for that.
    if (facts.header == HeaderKind::Elevator) {
        f.Line1[0] = b.line(arrayName(QStringLiteral("Line1"), 0), 120, 600, 7320, 600, correctionRed, 2);
    } else {
        f.Line1[0] = b.line(arrayName(QStringLiteral("Line1"), 0), 120, 480, 7320, 480, correctionRed, 2);
        f.Line1[1] = b.line(arrayName(QStringLiteral("Line1"), 1), 120, 1080, 7320, 1080, correctionRed, 2);
    }
}

// Builds the time display in one of two styles. The large style adds five coloured squares and a
// bigger caption; the outline, caption and count exist in both, so Shape1, Label5 and Label4 are
// set on each sheet.
void buildStopwatch(DesignBuilder &b, FrameControls &f, const FrameFacts &facts)
{
    if (facts.stopwatch == StopwatchStyle::Large) {
        // The squares stand 240 apart and alternate between two heights, which makes a zigzag of
        // five. Their places are fixed here and not in the table; squaresShift only moves them
        // down. On Form7 the shift of 360 gives 7920 and 7680, matching its outline, which is also
        // 360 lower than on Form6.
        const int xs[] = {1680, 1920, 2160, 2400, 2640};
        const int ys[] = {7560, 7320, 7560, 7320, 7560};
        for (int i = 0; i < 5; ++i) {
            f.Shape5[static_cast<std::size_t>(i)] =
                b.shape(arrayName(QStringLiteral("Shape5"), i), {xs[i], ys[i] + facts.squaresShift, 255, 255},
                        ShapeKind::Rectangle, pink, std::nullopt);
        }
    }
    // The frame is drawn first so that the caption and the count lie over it.
    f.Shape1 = b.shape(QStringLiteral("Shape1"), facts.shape1, ShapeKind::RoundedRectangle, std::nullopt,
                       correctionRed);
    const bool large = facts.stopwatch == StopwatchStyle::Large;
    // The small style sizes itself to its text because its table rows give Label5 only a corner.
    // The large style has a full place of 975 by 375 in the table and keeps it.
    const Look caption =
        large ? Look{.text = QStringLiteral("タイム"), .font = mincho(14.25), .back = white}
              : Look{.text = QStringLiteral("タイム"), .font = mincho(9.75), .back = pink, .autoSize = true};
    f.Label5 = b.label(QStringLiteral("Label5"), facts.label5, caption);
    // The table gives this label a corner but no size on any sheet, so it has to size itself to
    // the count. It starts without text.
    f.Label4 = b.label(QStringLiteral("Label4"), facts.label4,
                       {.font = facts.secondsFont, .back = white, .border = true, .autoSize = true});
}

// Builds the frame with the three level buttons. Call it only for a row that gives levelGroup a
// place; on Form11, which gives none, Frame2 and Option5 to Option7 are not assigned.
void buildLevelGroup(DesignBuilder &b, FrameControls &f, const FrameFacts &facts)
{
    f.Frame2 = b.groupFrame(QStringLiteral("Frame2"), facts.levelGroup,
                            {.text = QStringLiteral("レベル"),
                             .font = mincho(8.25, false),
                             .back = buttonBack,
                             .fore = facts.levelCaption});
    // Frame2 is passed as the parent, so the places count from its corner. The same three places
    // therefore fit every sheet, wherever its frame stands. Frame2 must exist before the first
    // call.
    auto option = [&](const char *name, const QString &text, Twips at) {
        return b.optionButton(f.Frame2, QString::fromLatin1(name), at,
                              {.text = text, .font = facts.levelFont, .back = white});
    };
    f.Option5 = option("Option5", QStringLiteral("ﾚﾍﾞﾙ１"), {120, 240, 975, 285});
    f.Option6 = option("Option6", QStringLiteral("ﾚﾍﾞﾙ２"), {120, 600, 975, 285});
    f.Option7 = option("Option7", QStringLiteral("ﾚﾍﾞﾙ３"), {120, 960, 975, 255});
    // One level is chosen from the start, so the sheet has a level even if the pupil never touches
    // the group.
    f.Option5->setChecked(true);
    // The third button is built in any case and only hidden where the row says so, as on Form12.
    // Option7 can then be used without asking which sheet it is on.
    f.Option7->setVisible(facts.thirdLevel);
}

// Builds the frame for choosing the operation, with one button per option of the group. The group
// needs at least one option, because Option1 is checked at the end, and at most four, because
// there are four members to receive them.
void buildOperationGroup(DesignBuilder &b, FrameControls &f, const OperationGroup &group)
{
    // A group that isn't visible is still built in full, as on Form12, so its members are set
    // there as well.
    f.Frame1 = b.groupFrame(QStringLiteral("Frame1"), group.frame,
                            {.text = QStringLiteral("えらんでね"),
                             .font = mincho(8.25, false),
                             .back = buttonBack,
                             .fore = navy,
                             .visible = group.visible});
    // Holds the addresses of the members, so that the loop can assign Option1 to Option4 by
    // number. With two options, as on Form7 and Form8, Option3 and Option4 are not assigned.
    std::array<OptionButton **, 4> members{&f.Option1, &f.Option2, &f.Option3, &f.Option4};
    for (std::size_t i = 0; i < group.options.size(); ++i) {
        // The second button keeps the system's window colour; the others are white.
        const QColor back = i == 1 ? f.Frame1->palette().color(QPalette::Base) : white;
        // The loop counts from 0 and the names from 1, so options[0] becomes Option1.
        const OptionPlace &option = group.options[i];
        *members[i] = b.optionButton(f.Frame1, QStringLiteral("Option%1").arg(i + 1), option.place,
                                     {.text = option.text, .font = group.font, .back = back});
    }
    // The first option is the preset choice, so the order in the table also decides what a fresh
    // sheet starts with.
    f.Option1->setChecked(true);
}

} // namespace

// Gives a reference into the table, which lasts as long as the program, so callers may keep it.
const FrameFacts &frameFacts(DrillForm form)
{
    // The row is found by position and its form field isn't compared. The rows must therefore stay
    // in the order of the forms without a gap, starting with the form whose value is 2: value 4
    // gives index 2, the third row. Only Form2 to Form12 are valid here.
    return frameTable[static_cast<std::size_t>(form) - 2];
}

// Call this before adding a sheet's own controls: it sets the window's title, size and background,
// and some of the later setup steps take the returned frame as input.
FrameControls setupFrame(QWidget *window, DrillForm form)
{
    const FrameFacts &facts = frameFacts(form);
    DesignBuilder b(window);
    b.window(facts.titleBar, facts.clientWidth, facts.clientHeight, drillBackground);

    // The helpers take this by reference and each fills in its own part. Members that a sheet
    // doesn't use keep the value FrameControls starts them with.
    FrameControls f;
    f.titleLine = b.label(nameOf("Label6", facts.titleLineIndex), facts.titleLinePlace,
                          {.text = facts.titleLine, .font = mincho(12), .back = white});

    buildHeader(b, f, facts);

    // The box is built on each sheet, also where the row gives no instruction, as on Form6. It can
    // take the name Label9 on the division sheets because their score is in the small style and is
    // called Label17.
    f.instructionLabel = b.label(nameOf(facts.header == HeaderKind::Division ? "Label9" : "Label3", -1),
                                 facts.instructionPlace,
                                 {.text = facts.instruction,
                                  .font = facts.instructionFont,
                                  .back = white,
                                  .fore = facts.instructionColour,
                                  .border = true});

    f.Image2 = b.picture(nameOf("Image2", facts.decorationIndex), facts.decorationPlace,
                         QStringLiteral(":/pictures/decoration.png"));

    buildStopwatch(b, f, facts);

    // The style decides the control's name as well as its look, but both kinds end up in
    // scoreLabel, so code that shows a score needn't tell them apart. Only the small style takes
    // its alignment from the table. The elevator sheets use it too, which leaves the name Label9
    // to their corrections.
    if (facts.score == ScoreStyle::Small) {
        f.scoreLabel = b.label(QStringLiteral("Label17"), facts.scorePlace,
                               {.font = gothic(9.75), .back = pink, .align = facts.scoreAlign});
    } else {
        f.scoreLabel = b.label(QStringLiteral("Label9"), facts.scorePlace,
                               {.font = mincho(12), .back = scorePink, .border = true});
    }

    const Look button{.font = mincho(9), .back = buttonBack};
    // The four buttons differ in text and place only; copying the look keeps the rest equal.
    auto buttonWith = [&](const QString &text) {
        Look l = button;
        l.text = text;
        return l;
    };
    // The member numbers don't follow the order on screen: Command1 starts, Command3 marks,
    // Command2 quits and Command5 prints.
    f.Command1 =
        b.commandButton(QStringLiteral("Command1"), facts.command1, buttonWith(QStringLiteral("スタート")));
    f.Command3 =
        b.commandButton(QStringLiteral("Command3"), facts.command3, buttonWith(QStringLiteral("さいてん")));
    // The one caption taken from the table, since some sheets say おわり and others やめる.
    f.Command2 = b.commandButton(QStringLiteral("Command2"), facts.command2, buttonWith(facts.quitButton));
    f.Command5 =
        b.commandButton(QStringLiteral("Command5"), facts.command5, buttonWith(QStringLiteral("いんさつ")));

    // A width of zero means that the sheet has no such group. Test the row in the same way before
    // using Frame2 or its buttons.
    if (facts.levelGroup.width > 0)
        buildLevelGroup(b, f, facts);
    // This tests for a place and not for visibility: the group of Form12 has a place and is built,
    // though hidden.
    if (facts.operations.frame.width > 0)
        buildOperationGroup(b, f, facts.operations);
    // The result holds pointers and is cheap to return. The builder ends here, but the controls
    // stay in use: the division and column sheets pass this frame on to their next step.
    return f;
}

// Asks for an operation first, then a level, then the start. The long run of spaces lies inside
// the literal and is shown with the text.
QString longLoadPrompt()
{
    return QStringLiteral("はじめに たしざんか、ひきざん、か えらんでください。                  レベル　を "
                          "えらんで　   つぎに かいし をおしてね");
}

// Asks only for the start and quotes the caption of Command1, so the two wordings should change
// together.
QString shortLoadPrompt()
{
    return QStringLiteral(" スタート をおしてね ！");
}

} // namespace kivora
