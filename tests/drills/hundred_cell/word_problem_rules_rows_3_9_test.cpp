/*
 * Each problem of grid rows 3 to 9 is posed from queued draws and checked in three ways: chosen
 * draws against the full text, the answer and what is left in A and B; all combinations against
 * bounds and number of decimals; and typed answers against the reading used for grading. The data
 * functions fill their tables through small helpers, whose streamed values must follow the order
 * of the declared columns. The draws have to be queued before the problem is posed, and A and B
 * are set to marker values first, so a number that a problem leaves alone can be recognised.
 * Answers are compared with plain equality, so an expected value such as 0.9f means exactly that
 * float.
 */
#include "drills/hundred_cell/word_problem_rules.h"
#include "frame/number_rules.h"
#include "tests/support/scripted_random.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace kivora;
using namespace kivora::wordproblems;
using kivora::test::ScriptedRandom;

namespace {

// One draw of a problem: the whole number that randomWhole(count, first) is to give.
struct Draw {
    // The number has to lie from first to first + count - 1; {30, 59, 30} asks for 30 out of 30 to
    // 88.
    int wanted;
    int count;
    int first;
};

// The whole numbers that one draw of a problem can give: randomWhole(count, first).
struct Span {
    // The range runs from first to first + count - 1, so {59, 30} covers 30 to 88.
    int count;
    int first;
};

// What A and B hold before a problem is posed: values that no draw gives, so a
// problem that leaves one of them alone shows it.
constexpr float untouchedA = -1.25f;
// Both markers are sums of powers of two and so exact in single precision, which lets the tests
// look for them with plain equality. They differ from each other, so a swap of A and B would show
// too.
constexpr float untouchedB = -2.5f;

// A bound of the answers that the catalogue does not state.
const float unstated = std::numeric_limits<float>::quiet_NaN();

// Nine significant digits are enough to tell any two different floats apart, so the two figures in
// a failure message always differ when the comparison failed.
QByteArray digitsOf(float value)
{
    return QByteArray::number(value, 'g', 9);
}

// Names the combination at which a sweep stopped, for example "draws 30, 15", so that it can be
// posed again by itself.
QString drawsText(const QList<int> &drawn)
{
    QStringList parts;
    for (int d : drawn)
        parts.append(QString::number(d));
    return u"draws "_qs + parts.join(u", ");
}

// A text without a point has none. In "6.844" the point is at 1 and the size is 5, so 5 - 1 - 1 =
// 3.
int decimalsOf(const QString &text)
{
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : int(text.size() - point - 1);
}

// The values are streamed in the order of the columns in posedProblems_data(). A new column has to
// be added in the same place in both, since Qt Test checks the type of each value against its
// column.
void addCase(int row, int column, const char *label, const QList<Draw> &draws, float storedA, float storedB,
             const QString &text, float answer)
{
    QTest::addRow("(%d,%d) %s", row, column, label)
        << row << column << draws << storedA << storedB << text << answer;
}

// The row is named by its cell alone, since each cell has one sweep. The order of the values
// follows everyDraw_data().
void addSweep(int row, int column, const QList<Span> &spans, float lowest, float highest, int decimals)
{
    QTest::addRow("(%d,%d)", row, column) << row << column << spans << lowest << highest << decimals;
}

// The correction doubles as the label of the row. The pointer from qPrintable lives until the end
// of the whole statement, which is long enough for the name to be formatted.
void addTyped(int row, int column, const QList<Draw> &draws, const QStringList &typed,
              const QString &correction)
{
    QTest::addRow("(%d,%d) %s", row, column, qPrintable(correction))
        << row << column << draws << typed << correction;
}

// All draws are queued first, in the order in which the problem will ask for them. The problem
// writes into a and b, so the caller sets them to the markers beforehand and reads them
// afterwards; the source is the caller's too, so that its count of draws can be checked.
WordProblem pose(int row, int column, const QList<Draw> &draws, ScriptedRandom &random, float &a, float &b)
{
    for (const Draw &d : draws)
        random.queueWhole(d.wanted, d.count, d.first);
    return poseProblem(random, row, column, {a, b});
}

} // namespace

// These make the lists usable as column types of a test table. The macro has to stand at global
// scope, so it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(QList<Draw>)
Q_DECLARE_METATYPE(QList<Span>)

// The seventy word problems of grid rows 3 to 9, posed without any window: what
// each cell draws and in which order, the text the pupil reads, the answer that
// grading expects, and what becomes of the two values it draws into.
class WordProblemRulesRows3To9Test : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls each _data slot to build the rows and then runs the slot of the same name once
    // for each of them.
    void posedProblems_data();
    void posedProblems();
    void everyDraw_data();
    void everyDraw();
    void typedAnswersGradeRight_data();
    void typedAnswersGradeRight();
};

// Chosen draws, the catalogue's own examples among them, and the lowest and the
// highest number of every draw.
void WordProblemRulesRows3To9Test::posedProblems_data()
{
    // The order of these columns is the order in which addCase() streams its values.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<Draw>>("draws");
    QTest::addColumn<float>("storedA");
    QTest::addColumn<float>("storedB");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("answer");

    // The texts are compared character by character, so the wide and narrow blanks, the blank at
    // the start and the mix of full-width and ordinary digits all count. Neighbouring literals are
    // joined without anything between them. The answer is hits * 10 / at-bats cut to a whole
    // number: 340 / 30 = 11.33 gives 11. The draws are independent, so there can be more hits than
    // at-bats.
    addCase(3, 0, "30 at-bats and 34 hits", {{30, 59, 30}, {34, 20, 15}}, 30.0f, 34.0f,
            QStringLiteral(
                " ハヤトの ここまでの　全打数は 30 回　です  そのうち　ヒットは　　34　回です。ハヤトは　  "
                "なんわり打者ですか　（ヒント、　ヒットの数 ×　１０÷全打数　＝打率）　あまりは　いらない。"),
            11.0f);
    // 150 / 88 = 1.7 gives 1; the fraction is dropped, not rounded, or this would be 2.
    addCase(3, 0, "88 at-bats and 15 hits", {{88, 59, 30}, {15, 20, 15}}, 88.0f, 15.0f,
            QStringLiteral(
                " ハヤトの ここまでの　全打数は 88 回　です  そのうち　ヒットは　　15　回です。ハヤトは　  "
                "なんわり打者ですか　（ヒント、　ヒットの数 ×　１０÷全打数　＝打率）　あまりは　いらない。"),
            1.0f);
    // The labels for lowest and highest draws speak of the numbers drawn, not of the answer. Here
    // the lowest draws give 150 / 30 = 5, more than the 3 of the highest draws.
    addCase(3, 0, "lowest draws", {{30, 59, 30}, {15, 20, 15}}, 30.0f, 15.0f,
            QStringLiteral(
                " ハヤトの ここまでの　全打数は 30 回　です  そのうち　ヒットは　　15　回です。ハヤトは　  "
                "なんわり打者ですか　（ヒント、　ヒットの数 ×　１０÷全打数　＝打率）　あまりは　いらない。"),
            5.0f);
    addCase(3, 0, "highest draws", {{88, 59, 30}, {34, 20, 15}}, 88.0f, 34.0f,
            QStringLiteral(
                " ハヤトの ここまでの　全打数は 88 回　です  そのうち　ヒットは　　34　回です。ハヤトは　  "
                "なんわり打者ですか　（ヒント、　ヒットの数 ×　１０÷全打数　＝打率）　あまりは　いらない。"),
            3.0f);
    // Only the difference counts: one carat is 0.2 grams, so 21 of the 33 stones balance the gem
    // and (33 - 21) * 0.2 = 2.4 is left.
    addCase(3, 1, "21 carats and 33 stones", {{21, 15, 15}, {33, 4, 32}}, 21.0f, 33.0f,
            QStringLiteral(" 21 カラットの　宝石が　あります。　０．２グラムの　みちばたの石が 33 "
                           "個　あります。　みちばたの石は　何グラム　おもいですか　？("
                           "ヒント　１カラットは　０．２グラム）　"),
            2.4f);
    // (32 - 15) * 0.2 = 3.4. The number of stones starts at 32 and the carats end at 29, so the
    // difference stays positive.
    addCase(3, 1, "lowest draws", {{15, 15, 15}, {32, 4, 32}}, 15.0f, 32.0f,
            QStringLiteral(" 15 カラットの　宝石が　あります。　０．２グラムの　みちばたの石が 32 "
                           "個　あります。　みちばたの石は　何グラム　おもいですか　？("
                           "ヒント　１カラットは　０．２グラム）　"),
            3.4f);
    addCase(3, 1, "highest draws", {{29, 15, 15}, {35, 4, 32}}, 29.0f, 35.0f,
            QStringLiteral(" 29 カラットの　宝石が　あります。　０．２グラムの　みちばたの石が 35 "
                           "個　あります。　みちばたの石は　何グラム　おもいですか　？("
                           "ヒント　１カラットは　０．２グラム）　"),
            1.2f);
    // The mother is 91 - 60 = 31 and the child 31 - 25 = 6, so the answer is 91 / 6 = 15.17 cut to
    // 15.
    addCase(
        3, 2, "91 and a mother 60 years younger", {{91, 9, 91}, {60, 6, 55}}, 91.0f, 60.0f,
        QStringLiteral(
            "　となりの　ひいばあさんは　91 さい です。まごにあたる　ぼくのママ　は　ひいばあさん　より 60 "
            "才　年下です。　ぼくと　ママは　２５才　ちがいます。ひいばちゃんは　ぼくの　なんばい　としよりで"
            "すか　？（あまりは　いらない）　"),
        15.0f);
    // The child is 91 - 55 - 25 = 11, and 91 / 11 = 8.27 gives 8. The youngest child the ranges
    // allow is 6, so the divisor cannot reach zero.
    addCase(
        3, 2, "lowest draws", {{91, 9, 91}, {55, 6, 55}}, 91.0f, 55.0f,
        QStringLiteral(
            "　となりの　ひいばあさんは　91 さい です。まごにあたる　ぼくのママ　は　ひいばあさん　より 55 "
            "才　年下です。　ぼくと　ママは　２５才　ちがいます。ひいばちゃんは　ぼくの　なんばい　としよりで"
            "すか　？（あまりは　いらない）　"),
        8.0f);
    addCase(
        3, 2, "highest draws", {{99, 9, 91}, {60, 6, 55}}, 99.0f, 60.0f,
        QStringLiteral(
            "　となりの　ひいばあさんは　99 さい です。まごにあたる　ぼくのママ　は　ひいばあさん　より 60 "
            "才　年下です。　ぼくと　ママは　２５才　ちがいます。ひいばちゃんは　ぼくの　なんばい　としよりで"
            "すか　？（あまりは　いらない）　"),
        7.0f);
    // The sister weighs 17 - 5 = 12, the two children together 29, and 73 / 29 = 2.5 is cut to 2.
    addCase(3, 3, "73 and 17 kg", {{73, 25, 60}, {17, 5, 15}}, 73.0f, 17.0f,
            QStringLiteral("パパの　 たいじゅうは　73 キロ、　ぼくの　たいじゅう　は　17 キロ　です。 "
                           "いもうとは　ぼくより　５キロ　軽いです。パパは　ぼくと　いもうとを　たした　おも"
                           "さの なんばいですか？（あまりは　いらない）"),
            2.0f);
    addCase(3, 3, "lowest draws", {{60, 25, 60}, {15, 5, 15}}, 60.0f, 15.0f,
            QStringLiteral("パパの　 たいじゅうは　60 キロ、　ぼくの　たいじゅう　は　15 キロ　です。 "
                           "いもうとは　ぼくより　５キロ　軽いです。パパは　ぼくと　いもうとを　たした　おも"
                           "さの なんばいですか？（あまりは　いらない）"),
            2.0f);
    // 84 / (19 + 14) = 2.54 gives 2, so all three chosen cases of this cell have the same answer.
    addCase(3, 3, "highest draws", {{84, 25, 60}, {19, 5, 15}}, 84.0f, 19.0f,
            QStringLiteral("パパの　 たいじゅうは　84 キロ、　ぼくの　たいじゅう　は　19 キロ　です。 "
                           "いもうとは　ぼくより　５キロ　軽いです。パパは　ぼくと　いもうとを　たした　おも"
                           "さの なんばいですか？（あまりは　いらない）"),
            2.0f);
    // The first draw counts thousands: 7 is stored in A as 7000, and the text shows the stored
    // number. 7000 / 123 = 56.9 gives 56.
    addCase(3, 4, "7000 km in 123 days", {{7, 9, 3}, {123, 99, 90}}, 7000.0f, 123.0f,
            QStringLiteral("宝島まで 7000 キロメートルです。　航海して　123 日で　着きました。 "
                           "１日　何キロメートル　すすみましたか　？（あまりは　いらない）"),
            56.0f);
    addCase(3, 4, "lowest draws", {{3, 9, 3}, {90, 99, 90}}, 3000.0f, 90.0f,
            QStringLiteral("宝島まで 3000 キロメートルです。　航海して　90 日で　着きました。 "
                           "１日　何キロメートル　すすみましたか　？（あまりは　いらない）"),
            33.0f);
    // 11000 / 188 = 58.5 gives 58, where rounding a half up would give 59.
    addCase(3, 4, "highest draws", {{11, 9, 3}, {188, 99, 90}}, 11000.0f, 188.0f,
            QStringLiteral("宝島まで 11000 キロメートルです。　航海して　188 日で　着きました。 "
                           "１日　何キロメートル　すすみましたか　？（あまりは　いらない）"),
            58.0f);
    // The problem is built backwards from its answer. Hours and speed are drawn, the text shows
    // their product 6 * 845 = 5070, and the answer is the drawn speed, so the division comes out
    // even.
    addCase(
        3, 5, "6 hours at 845 km/h", {{6, 9, 3}, {845, 300, 700}}, 6.0f, 845.0f,
        QStringLiteral(" ほうきに　のった　魔女（まじょ）は　6　時間で　　5070 "
                       "キロメートル　はなれた　ところを　とんでいます。１時間で何キロ　とんだでしょう。？"),
        845.0f);
    addCase(
        3, 5, "lowest draws", {{3, 9, 3}, {700, 300, 700}}, 3.0f, 700.0f,
        QStringLiteral(" ほうきに　のった　魔女（まじょ）は　3　時間で　　2100 "
                       "キロメートル　はなれた　ところを　とんでいます。１時間で何キロ　とんだでしょう。？"),
        700.0f);
    addCase(
        3, 5, "highest draws", {{11, 9, 3}, {999, 300, 700}}, 11.0f, 999.0f,
        QStringLiteral(" ほうきに　のった　魔女（まじょ）は　11　時間で　　10989 "
                       "キロメートル　はなれた　ところを　とんでいます。１時間で何キロ　とんだでしょう。？"),
        999.0f);
    // The price is asked for each 100 metres, of which 17 kilometres have 170: 2577 / 170 = 15.16
    // gives 15.
    addCase(3, 6, "2577 oku for 17 km", {{2577, 1000, 2000}, {17, 5, 15}}, 2577.0f, 17.0f,
            QStringLiteral(" 東京湾に　2577 億円を　かけて　17 "
                           "キロメートルの　橋を　つくりました。１00メートル当たり　何億円　かかりますか。？"
                           "（あまりは　いらない）"),
            15.0f);
    // 2000 / 150 = 13.3 gives 13.
    addCase(3, 6, "lowest draws", {{2000, 1000, 2000}, {15, 5, 15}}, 2000.0f, 15.0f,
            QStringLiteral(" 東京湾に　2000 億円を　かけて　15 "
                           "キロメートルの　橋を　つくりました。１00メートル当たり　何億円　かかりますか。？"
                           "（あまりは　いらない）"),
            13.0f);
    addCase(3, 6, "highest draws", {{2999, 1000, 2000}, {19, 5, 15}}, 2999.0f, 19.0f,
            QStringLiteral(" 東京湾に　2999 億円を　かけて　19 "
                           "キロメートルの　橋を　つくりました。１00メートル当たり　何億円　かかりますか。？"
                           "（あまりは　いらない）"),
            15.0f);
    // The first draw goes into B and the second into A, which is why the stored numbers stand the
    // other way round. The text shows 7 * 8 = 56 bottles with 7 across, so a column has 8 bottles
    // of 20 decilitres each, 160 in all.
    addCase(3, 7, "7 in a row, 8 rows", {{7, 5, 5}, {8, 5, 5}}, 8.0f, 7.0f,
            QStringLiteral("２ リットル　の　ペットボトル 　が　　56 本 あります。　よこに　7 本 "
                           "　ならべてると、たてに ならべた分は　何デシリットル　ありますか？"),
            160.0f);
    // Equal draws cannot show which one went into A; the case with 7 and 8 is the one that fixes
    // the order.
    addCase(3, 7, "lowest draws", {{5, 5, 5}, {5, 5, 5}}, 5.0f, 5.0f,
            QStringLiteral("２ リットル　の　ペットボトル 　が　　25 本 あります。　よこに　5 本 "
                           "　ならべてると、たてに ならべた分は　何デシリットル　ありますか？"),
            100.0f);
    addCase(3, 7, "highest draws", {{9, 5, 5}, {9, 5, 5}}, 9.0f, 9.0f,
            QStringLiteral("２ リットル　の　ペットボトル 　が　　81 本 あります。　よこに　9 本 "
                           "　ならべてると、たてに ならべた分は　何デシリットル　ありますか？"),
            180.0f);
    // 107 / 22 = 4.86 is cut to 4.
    addCase(3, 8, "107 minutes for 22 problems", {{107, 40, 80}, {22, 5, 20}}, 107.0f, 22.0f,
            QStringLiteral(
                "107 分で　もんだい　を　 22 もん　ときました。　１もん　あたり　何分で　こたえたでしょうか "
                "？   （あまりは　いらない） "),
            4.0f);
    addCase(3, 8, "lowest draws", {{80, 40, 80}, {20, 5, 20}}, 80.0f, 20.0f,
            QStringLiteral(
                "80 分で　もんだい　を　 20 もん　ときました。　１もん　あたり　何分で　こたえたでしょうか "
                "？   （あまりは　いらない） "),
            4.0f);
    // 119 / 24 = 4.96 is still 4, close below the next whole number, so rounding instead of
    // cutting would show here.
    addCase(3, 8, "highest draws", {{119, 40, 80}, {24, 5, 20}}, 119.0f, 24.0f,
            QStringLiteral(
                "119 分で　もんだい　を　 24 もん　ときました。　１もん　あたり　何分で　こたえたでしょうか "
                "？   （あまりは　いらない） "),
            4.0f);
    // Change from 10000: 9 * 949 = 8541 leaves 1459. These are the highest draws of both numbers
    // and therefore the smallest change of the cell.
    addCase(3, 9, "9 items at 949 yen", {{9, 5, 5}, {949, 450, 500}}, 9.0f, 949.0f,
            QStringLiteral(" １００００円で ひっような　品物　を 9 個   かいました。１こ "
                           "949　円です、おつりは いくらに なりますか？"),
            1459.0f);
    // The lowest draws cost 5 * 500 = 2500 and leave the largest change, 7500.
    addCase(3, 9, "5 items at 500 yen", {{5, 5, 5}, {500, 450, 500}}, 5.0f, 500.0f,
            QStringLiteral(" １００００円で ひっような　品物　を 5 個   かいました。１こ "
                           "500　円です、おつりは いくらに なりますか？"),
            7500.0f);
    // In each of the 13 rows, 77 - 20 = 57 pupils stand further back than the 20th, so the answer
    // is 57 * 13 = 741.
    addCase(4, 0, "77 in a row, Rie 20th", {{77, 49, 51}, {20, 29, 15}}, 77.0f, 20.0f,
            QStringLiteral("せいとが　１３れつに 77 "
                           "人　ずつ　ならんでいます。　りえちゃんは　まえから20　ばんめ　です。ほかのれつも"
                           "　ふくめて　うしろには　何人いますか ？"),
            741.0f);
    // (51 - 15) * 13 = 468. The shortest row has 51 pupils and the last possible place is 43, so
    // somebody always stands behind.
    addCase(4, 0, "lowest draws", {{51, 49, 51}, {15, 29, 15}}, 51.0f, 15.0f,
            QStringLiteral("せいとが　１３れつに 51 "
                           "人　ずつ　ならんでいます。　りえちゃんは　まえから15　ばんめ　です。ほかのれつも"
                           "　ふくめて　うしろには　何人いますか ？"),
            468.0f);
    addCase(4, 0, "highest draws", {{99, 49, 51}, {43, 29, 15}}, 99.0f, 43.0f,
            QStringLiteral("せいとが　１３れつに 99 "
                           "人　ずつ　ならんでいます。　りえちゃんは　まえから43　ばんめ　です。ほかのれつも"
                           "　ふくめて　うしろには　何人いますか ？"),
            728.0f);
    // The first draw gives the price in tens and goes into B, the second gives the customers and
    // goes into A. The text shows 299 * 790 = 236210, and the answer is the price 790.
    addCase(4, 1, "299 customers at 790 yen", {{79, 25, 55}, {299, 50, 250}}, 299.0f, 790.0f,
            QStringLiteral(" 名物ラーメン店の　今日の売上は　　236210　円でした。お客さんは　　299 "
                           "人です、　１人あたりの　売上はで　いくら　だったでしょう？ "),
            790.0f);
    // 261 * 630 = 164430. The takings go beyond every other number of this cell and must appear as
    // plain digits, without an exponent.
    addCase(4, 1, "261 customers at 630 yen", {{63, 25, 55}, {261, 50, 250}}, 261.0f, 630.0f,
            QStringLiteral(" 名物ラーメン店の　今日の売上は　　164430　円でした。お客さんは　　261 "
                           "人です、　１人あたりの　売上はで　いくら　だったでしょう？ "),
            630.0f);
    addCase(4, 1, "lowest draws", {{55, 25, 55}, {250, 50, 250}}, 250.0f, 550.0f,
            QStringLiteral(" 名物ラーメン店の　今日の売上は　　137500　円でした。お客さんは　　250 "
                           "人です、　１人あたりの　売上はで　いくら　だったでしょう？ "),
            550.0f);
    // The mother is 37 - 3 = 34 and the twins are 6 each: 37 + 34 + 12 = 83, and 83 / 4 = 20.75
    // gives 20.
    addCase(
        4, 2, "father 37, twins 6", {{37, 7, 33}, {6, 5, 5}}, 37.0f, 6.0f,
        QStringLiteral("　37 さい　の　父と、３才　下の母、　こどもは　6　才の　ふたごです　合計　年令を　   "
                       "  ４人でわった　へいきん年令は　何才　になりますか？　　(あまりはいらない）"),
        20.0f);
    addCase(
        4, 2, "lowest draws", {{33, 7, 33}, {5, 5, 5}}, 33.0f, 5.0f,
        QStringLiteral("　33 さい　の　父と、３才　下の母、　こどもは　5　才の　ふたごです　合計　年令を　   "
                       "  ４人でわった　へいきん年令は　何才　になりますか？　　(あまりはいらない）"),
        18.0f);
    // 39 + 36 + 18 = 93, and 93 / 4 = 23.25 gives 23.
    addCase(
        4, 2, "highest draws", {{39, 7, 33}, {9, 5, 5}}, 39.0f, 9.0f,
        QStringLiteral("　39 さい　の　父と、３才　下の母、　こどもは　9　才の　ふたごです　合計　年令を　   "
                       "  ４人でわった　へいきん年令は　何才　になりますか？　　(あまりはいらない）"),
        23.0f);
    // The text is fixed, nothing is drawn, and both markers must still be there afterwards. The
    // answer is 360 / 90 = 4.
    addCase(4, 3, "no draw", {}, untouchedA, untouchedB,
            QStringLiteral("円の中心から　まよこに　水平に　線を　引きました。こんどは　まうえに　線をひきま"
                           "した。これで　出来た　角度は　直角（９０度）　です。円の中心を　一周する角度は　"
                           "直角の　何倍ですか　？(ヒント円の中心を　一周する角度は360度）　"),
            4.0f);
    // The hour hand moves 30 degrees an hour, so from 1 to 6 it turns 5 * 30 = 150.
    addCase(4, 4, "from 1 to 6", {{1, 2, 1}, {6, 3, 5}}, 1.0f, 6.0f,
            QStringLiteral(" ママは　昼の　　1 時から 　6 "
                           "時　まで　どこかに出かけました。時計の短針の　動いた　角度は　何度　ですか？（ヒ"
                           "ント、３時間は　９０度）"),
            150.0f);
    addCase(4, 4, "lowest draws", {{1, 2, 1}, {5, 3, 5}}, 1.0f, 5.0f,
            QStringLiteral(" ママは　昼の　　1 時から 　5 "
                           "時　まで　どこかに出かけました。時計の短針の　動いた　角度は　何度　ですか？（ヒ"
                           "ント、３時間は　９０度）"),
            120.0f);
    // From 2 to 7 is again five hours, so this answer equals that of the first case although both
    // draws differ.
    addCase(4, 4, "highest draws", {{2, 2, 1}, {7, 3, 5}}, 2.0f, 7.0f,
            QStringLiteral(" ママは　昼の　　2 時から 　7 "
                           "時　まで　どこかに出かけました。時計の短針の　動いた　角度は　何度　ですか？（ヒ"
                           "ント、３時間は　９０度）"),
            150.0f);
    // One draw goes into A and B keeps its marker. The minute hand turns 6 degrees a minute, and
    // 271 / 6 = 45.17 gives 45.
    addCase(4, 5, "271 degrees", {{271, 160, 200}}, 271.0f, untouchedB,
            QStringLiteral(
                " 魔法つかいの　ポッターは　遊びすぎて宿題が　終わらないので　時計の長いはりを こっそり　271 "
                "度　もどしました。何分間　時間を　もどしましたか（ヒント、３６０度÷６０分）？("
                "あまりは　いらない）"),
            45.0f);
    addCase(4, 5, "lowest draws", {{200, 160, 200}}, 200.0f, untouchedB,
            QStringLiteral(
                " 魔法つかいの　ポッターは　遊びすぎて宿題が　終わらないので　時計の長いはりを こっそり　200 "
                "度　もどしました。何分間　時間を　もどしましたか（ヒント、３６０度÷６０分）？("
                "あまりは　いらない）"),
            33.0f);
    // 359 / 6 = 59.8 gives 59, so the answer stays below a full hour.
    addCase(4, 5, "highest draws", {{359, 160, 200}}, 359.0f, untouchedB,
            QStringLiteral(
                " 魔法つかいの　ポッターは　遊びすぎて宿題が　終わらないので　時計の長いはりを こっそり　359 "
                "度　もどしました。何分間　時間を　もどしましたか（ヒント、３６０度÷６０分）？("
                "あまりは　いらない）"),
            59.0f);
    // Nothing is drawn here either, but A is set to the fixed number 90, unlike cell (4,3), which
    // leaves both numbers alone.
    addCase(4, 6, "no draw", {}, 90.0f, untouchedB,
            QStringLiteral(" 三角形の　内側の三つの角度を　たすと　１８０度です。四角形の　内側の　四つの角度"
                           "　たすと　何度ですか。（かならず　おぼえよう！） "),
            360.0f);
    // The two smaller angles of a right-angled triangle add up to 90, so the answer is 90 - 37 =
    // 53.
    addCase(4, 7, "37 degrees", {{37, 60, 15}}, 37.0f, untouchedB,
            QStringLiteral(" 直角三角形の　内側の一つの角度  37 度　です。のこりのかくどは　何度ですか？"),
            53.0f);
    addCase(4, 7, "lowest draws", {{15, 60, 15}}, 15.0f, untouchedB,
            QStringLiteral(" 直角三角形の　内側の一つの角度  15 度　です。のこりのかくどは　何度ですか？"),
            75.0f);
    // The largest angle drawn is 74, which leaves 16.
    addCase(4, 7, "highest draws", {{74, 60, 15}}, 74.0f, untouchedB,
            QStringLiteral(" 直角三角形の　内側の一つの角度  74 度　です。のこりのかくどは　何度ですか？"),
            16.0f);
    // 360 / 7 = 51.4 is cut to 51.
    addCase(4, 8, "7 holes", {{7, 23, 2}}, 7.0f, untouchedB,
            QStringLiteral(" 円板に　コンパスで　丸を　かきました。その線じょうに　等分に　7　個の　穴をあけ"
                           "ます。　一つの角度は　何度ですか？(あまりは　いらない）"),
            51.0f);
    // 24 holes are the highest draw and give the smallest answer, 360 / 24 = 15, which divides
    // evenly.
    addCase(4, 8, "24 holes", {{24, 23, 2}}, 24.0f, untouchedB,
            QStringLiteral(" 円板に　コンパスで　丸を　かきました。その線じょうに　等分に　24　個の　穴をあけ"
                           "ます。　一つの角度は　何度ですか？(あまりは　いらない）"),
            15.0f);
    addCase(4, 8, "lowest draws", {{2, 23, 2}}, 2.0f, untouchedB,
            QStringLiteral(" 円板に　コンパスで　丸を　かきました。その線じょうに　等分に　2　個の　穴をあけ"
                           "ます。　一つの角度は　何度ですか？(あまりは　いらない）"),
            180.0f);
    // The four angles add up to 360, so 360 - 251 = 109 is left.
    addCase(4, 9, "251 degrees", {{251, 120, 200}}, 251.0f, untouchedB,
            QStringLiteral(
                " 四角形の　三つの角度の　合計は　251 度　でした。のこり　一個の　角度は　何度　ですか　？"),
            109.0f);
    addCase(4, 9, "lowest draws", {{200, 120, 200}}, 200.0f, untouchedB,
            QStringLiteral(
                " 四角形の　三つの角度の　合計は　200 度　でした。のこり　一個の　角度は　何度　ですか　？"),
            160.0f);
    addCase(4, 9, "highest draws", {{319, 120, 200}}, 319.0f, untouchedB,
            QStringLiteral(
                " 四角形の　三つの角度の　合計は　319 度　でした。のこり　一個の　角度は　何度　ですか　？"),
            41.0f);
    // Three rows lack 5 sheets each, 15 in all: 47 * 83 = 3901, less 15, is 3886. Each sheet
    // covers one square metre, so the count is the area.
    addCase(
        5, 0, "47 by 83 sheets", {{47, 95, 15}, {83, 95, 15}}, 47.0f, 83.0f,
        QStringLiteral(
            "１メートル　四角の　シートが　たてに　47個、   よこに　83 "
            "個ならべてあります。　３れつだけ　５こ　すくないです。 面積は　何平方メートル　ありますか？"),
        3886.0f);
    // 15 * 15 - 15 = 210, the smallest area the two ranges allow.
    addCase(
        5, 0, "lowest draws", {{15, 95, 15}, {15, 95, 15}}, 15.0f, 15.0f,
        QStringLiteral(
            "１メートル　四角の　シートが　たてに　15個、   よこに　15 "
            "個ならべてあります。　３れつだけ　５こ　すくないです。 面積は　何平方メートル　ありますか？"),
        210.0f);
    addCase(
        5, 0, "highest draws", {{109, 95, 15}, {109, 95, 15}}, 109.0f, 109.0f,
        QStringLiteral(
            "１メートル　四角の　シートが　たてに　109個、   よこに　109 "
            "個ならべてあります。　３れつだけ　５こ　すくないです。 面積は　何平方メートル　ありますか？"),
        11866.0f);
    // The answer stays in units of ten thousand yen, as the price does, so it is simply 3 * 357 =
    // 1071.
    addCase(5, 1, "3 man-yen, 357 tickets", {{3, 3, 2}, {357, 100, 300}}, 3.0f, 357.0f,
            QStringLiteral(
                " 　一人　3万円　の　パーティー券 、 357 枚　うれました。 合計は 何万円に　なりますか。？"),
            1071.0f);
    addCase(5, 1, "lowest draws", {{2, 3, 2}, {300, 100, 300}}, 2.0f, 300.0f,
            QStringLiteral(
                " 　一人　2万円　の　パーティー券 、 300 枚　うれました。 合計は 何万円に　なりますか。？"),
            600.0f);
    addCase(5, 1, "highest draws", {{4, 3, 2}, {399, 100, 300}}, 4.0f, 399.0f,
            QStringLiteral(
                " 　一人　4万円　の　パーティー券 、 399 枚　うれました。 合計は 何万円に　なりますか。？"),
            1596.0f);
    // The draws are tenths of a kilogram. A and B hold grams, 4200 and 3500, while the text shows
    // kilograms, 4.2 and 3.5; the answer is the difference in grams.
    addCase(5, 2, "4.2 and 3.5 kg", {{42, 5, 40}, {35, 9, 30}}, 4200.0f, 3500.0f,
            QStringLiteral("ぼく は 4.2 キロ で うまれたそうです 、いもうとは 3.5 キロ で うまれました。  "
                           "なんグラム　ぼくが　おもかったでしょうか？"),
            700.0f);
    // A whole number of kilograms is written without a decimal: 4 and not 4.0.
    addCase(5, 2, "lowest draws", {{40, 5, 40}, {30, 9, 30}}, 4000.0f, 3000.0f,
            QStringLiteral("ぼく は 4 キロ で うまれたそうです 、いもうとは 3 キロ で うまれました。  "
                           "なんグラム　ぼくが　おもかったでしょうか？"),
            1000.0f);
    addCase(5, 2, "highest draws", {{44, 5, 40}, {38, 9, 30}}, 4400.0f, 3800.0f,
            QStringLiteral("ぼく は 4.4 キロ で うまれたそうです 、いもうとは 3.8 キロ で うまれました。  "
                           "なんグラム　ぼくが　おもかったでしょうか？"),
            600.0f);
    // The weight of a piece is drawn, the text shows the whole, 6 * 7 = 42, and the answer is the
    // piece in grams, 6 * 1000.
    addCase(5, 3, "6 kg a piece, 7 pieces", {{6, 9, 1}, {7, 5, 4}}, 6.0f, 7.0f,
            QStringLiteral(
                "重さ　42キロ　の　肉を　7　等分に　切りました。 １個　の　重さは　何グラム　ですか？   "),
            6000.0f);
    addCase(5, 3, "lowest draws", {{1, 9, 1}, {4, 5, 4}}, 1.0f, 4.0f,
            QStringLiteral(
                "重さ　4キロ　の　肉を　4　等分に　切りました。 １個　の　重さは　何グラム　ですか？   "),
            1000.0f);
    addCase(5, 3, "highest draws", {{9, 9, 1}, {8, 5, 4}}, 9.0f, 8.0f,
            QStringLiteral(
                "重さ　72キロ　の　肉を　8　等分に　切りました。 １個　の　重さは　何グラム　ですか？   "),
            9000.0f);
    // 7 * 6 / 10 = 4.2. Tenths such as this have no exact single-precision form, so the expected
    // answer is the float nearest to 4.2.
    addCase(5, 4, "7 litres, 6 tenths", {{7, 5, 5}, {6, 5, 3}}, 7.0f, 6.0f,
            QStringLiteral(
                " 無人島で　7　リットルの　水筒も　 6／10  つかいました。　　何リットル つかいましたか？"),
            4.2f);
    addCase(5, 4, "lowest draws", {{5, 5, 5}, {3, 5, 3}}, 5.0f, 3.0f,
            QStringLiteral(
                " 無人島で　5　リットルの　水筒も　 3／10  つかいました。　　何リットル つかいましたか？"),
            1.5f);
    addCase(5, 4, "highest draws", {{9, 5, 5}, {7, 5, 3}}, 9.0f, 7.0f,
            QStringLiteral(
                " 無人島で　9　リットルの　水筒も　 7／10  つかいました。　　何リットル つかいましたか？"),
            6.3f);
    // The draws are hundredths of a metre: 170 becomes 1.7 and 5 becomes 0.05. The mother's height
    // in the text is 1.7 - 0.05 = 1.65, and the answer is B itself.
    addCase(
        5, 5, "1.7 m and B = 0.05", {{170, 20, 160}, {5, 15, 1}}, 1.7f, 0.05f,
        QStringLiteral(
            "父の　身長は 1.7　メートルです。 母の　身長 1.65　メートルです。身長差は　なんメートルですか？"),
        0.05f);
    // 1.6 - 0.01 has to be shown as 1.59, without the tail of digits that a subtraction in single
    // precision can leave.
    addCase(
        5, 5, "lowest draws", {{160, 20, 160}, {1, 15, 1}}, 1.6f, 0.01f,
        QStringLiteral(
            "父の　身長は 1.6　メートルです。 母の　身長 1.59　メートルです。身長差は　なんメートルですか？"),
        0.01f);
    addCase(5, 5, "highest draws", {{179, 20, 160}, {15, 15, 1}}, 1.79f, 0.15f,
            QStringLiteral("父の　身長は 1.79　メートルです。 母の　身長 "
                           "1.64　メートルです。身長差は　なんメートルですか？"),
            0.15f);
    // Two mats make one unit of the floor area, so 6 gives 12. B is not used and keeps its marker.
    addCase(5, 6, "6 tsubo", {{6, 5, 4}}, 6.0f, untouchedB,
            QStringLiteral(" 私の家の　リビング　広さ　は　　6 "
                           "坪（つぼ）あるそうです、たたみ　何枚　ひけるでしょう。　("
                           "ヒント　たたみ２枚分　が　１つぼ　です）？"),
            12.0f);
    addCase(5, 6, "lowest draws", {{4, 5, 4}}, 4.0f, untouchedB,
            QStringLiteral(" 私の家の　リビング　広さ　は　　4 "
                           "坪（つぼ）あるそうです、たたみ　何枚　ひけるでしょう。　("
                           "ヒント　たたみ２枚分　が　１つぼ　です）？"),
            8.0f);
    addCase(5, 6, "highest draws", {{8, 5, 4}}, 8.0f, untouchedB,
            QStringLiteral(" 私の家の　リビング　広さ　は　　8 "
                           "坪（つぼ）あるそうです、たたみ　何枚　ひけるでしょう。　("
                           "ヒント　たたみ２枚分　が　１つぼ　です）？"),
            16.0f);
    // Half of the land: 23 * 31 = 713, and 713 / 2 = 356.5. The half is kept, since this problem
    // does not tell the pupil to drop a remainder.
    addCase(5, 7, "23 by 31 metres", {{23, 25, 15}, {31, 25, 15}}, 23.0f, 31.0f,
            QStringLiteral("たてが　23メートル、よこが　31メートル の　土地を "
                           "半分にわけると　面積は　なん平方メートル　ですか？ "),
            356.5f);
    addCase(5, 7, "lowest draws", {{15, 25, 15}, {15, 25, 15}}, 15.0f, 15.0f,
            QStringLiteral("たてが　15メートル、よこが　15メートル の　土地を "
                           "半分にわけると　面積は　なん平方メートル　ですか？ "),
            112.5f);
    addCase(5, 7, "highest draws", {{39, 25, 15}, {39, 25, 15}}, 39.0f, 39.0f,
            QStringLiteral("たてが　39メートル、よこが　39メートル の　土地を "
                           "半分にわけると　面積は　なん平方メートル　ですか？ "),
            760.5f);
    // Both draws are tenths of a tonne, and 1.6 + 1.7 = 3.3 must equal the float nearest to 3.3,
    // which is also what the typed text reads as.
    addCase(
        5, 8, "1.6 and 1.7 tonnes", {{16, 35, 15}, {17, 35, 15}}, 1.6f, 1.7f,
        QStringLiteral(
            "港の今日の　魚の水あげは　1.6トンです。昨日の水あげ　1.7トンです。  　合計　何トン　ですか？"),
        3.3f);
    // The answer 3 is whole although both numbers have a decimal.
    addCase(
        5, 8, "lowest draws", {{15, 35, 15}, {15, 35, 15}}, 1.5f, 1.5f,
        QStringLiteral(
            "港の今日の　魚の水あげは　1.5トンです。昨日の水あげ　1.5トンです。  　合計　何トン　ですか？"),
        3.0f);
    addCase(
        5, 8, "highest draws", {{49, 35, 15}, {49, 35, 15}}, 4.9f, 4.9f,
        QStringLiteral(
            "港の今日の　魚の水あげは　4.9トンです。昨日の水あげ　4.9トンです。  　合計　何トン　ですか？"),
        9.8f);
    // The rounding matters here: three times the single nearest to 0.3 is 0.90000004, the
    // neighbour of the single nearest to 0.9, and plain equality would reject it.
    addCase(5, 9, "0.3 kg, 3 parcels", {{3, 99, 1}, {3, 4, 3}}, 0.3f, 3.0f,
            QStringLiteral(" 重さ 0.3 キロの荷物を　3 個はこびました。　  合計何キロ　はこんだでしょう？"),
            0.9f);
    addCase(5, 9, "lowest draws", {{1, 99, 1}, {3, 4, 3}}, 0.1f, 3.0f,
            QStringLiteral(" 重さ 0.1 キロの荷物を　3 個はこびました。　  合計何キロ　はこんだでしょう？"),
            0.3f);
    // 9.9 * 6 = 59.4, the largest answer of the cell.
    addCase(5, 9, "highest draws", {{99, 99, 1}, {6, 4, 3}}, 9.9f, 6.0f,
            QStringLiteral(" 重さ 9.9 キロの荷物を　6 個はこびました。　  合計何キロ　はこんだでしょう？"),
            59.4f);
    // Each person gets half a cake more than the number drawn: B stays 3, the answer is 3.5, and
    // the text shows 9 * 3.5 = 31.5 cakes.
    addCase(6, 0, "9 people, B = 3", {{9, 8, 8}, {3, 3, 2}}, 9.0f, 3.0f,
            QStringLiteral("家（いえ）で パーティを ひらきます。ケーキを　31.5 個用意しました。    全員で9 "
                           "人　います。　ケーキは　ひとり　何個　たべれますか (小数点以下も計算）？"),
            3.5f);
    // 8 * 2.5 = 20 is shown as a whole number.
    addCase(6, 0, "lowest draws", {{8, 8, 8}, {2, 3, 2}}, 8.0f, 2.0f,
            QStringLiteral("家（いえ）で パーティを ひらきます。ケーキを　20 個用意しました。    全員で8 "
                           "人　います。　ケーキは　ひとり　何個　たべれますか (小数点以下も計算）？"),
            2.5f);
    addCase(6, 0, "highest draws", {{15, 8, 8}, {4, 3, 2}}, 15.0f, 4.0f,
            QStringLiteral("家（いえ）で パーティを ひらきます。ケーキを　67.5 個用意しました。    全員で15 "
                           "人　います。　ケーキは　ひとり　何個　たべれますか (小数点以下も計算）？"),
            4.5f);
    // The half belongs to the stored number here, unlike in cell (6,0): the draw 39 becomes 39.5
    // in B. The text shows the distance 2 * 39.5 = 79, and the answer is the drawn number of
    // hours.
    addCase(
        6, 1, "2 hours at 39.5 km/h", {{2, 3, 1}, {39, 9, 35}}, 2.0f, 39.5f,
        QStringLiteral(" みんなで　ドライブに　行きました。きょりが　79 "
                       "キロ　あります。、一時間で　39.5　キロ　はしるとして　　何時間　かかりましたか？"),
        2.0f);
    addCase(
        6, 1, "lowest draws", {{1, 3, 1}, {35, 9, 35}}, 1.0f, 35.5f,
        QStringLiteral(" みんなで　ドライブに　行きました。きょりが　35.5 "
                       "キロ　あります。、一時間で　35.5　キロ　はしるとして　　何時間　かかりましたか？"),
        1.0f);
    addCase(
        6, 1, "highest draws", {{3, 3, 1}, {43, 9, 35}}, 3.0f, 43.5f,
        QStringLiteral(" みんなで　ドライブに　行きました。きょりが　130.5 "
                       "キロ　あります。、一時間で　43.5　キロ　はしるとして　　何時間　かかりましたか？"),
        3.0f);
    // The child's age 10 and the factor 8 + 0.5 give the old man's age, 85, in the text. The
    // answer is the drawn age in A.
    addCase(6, 2, "10 years, 8.5 times", {{10, 5, 7}, {8, 3, 7}}, 10.0f, 8.5f,
            QStringLiteral("となりの　おじいさんのねんれいは85才 、  "
                           "おじいさんは　私の　8.5　ばい　としよりです。わたしの年令は　何才ですか？　"),
            10.0f);
    // An odd age leaves a half in the text, 7 * 7.5 = 52.5, but the answer remains whole.
    addCase(6, 2, "lowest draws", {{7, 5, 7}, {7, 3, 7}}, 7.0f, 7.5f,
            QStringLiteral("となりの　おじいさんのねんれいは52.5才 、  "
                           "おじいさんは　私の　7.5　ばい　としよりです。わたしの年令は　何才ですか？　"),
            7.0f);
    addCase(6, 2, "highest draws", {{11, 5, 7}, {9, 3, 7}}, 11.0f, 9.5f,
            QStringLiteral("となりの　おじいさんのねんれいは104.5才 、  "
                           "おじいさんは　私の　9.5　ばい　としよりです。わたしの年令は　何才ですか？　"),
            11.0f);
    // The draws are tenths of a kilogram, 723 and 82, and the answer is (723 - 82) / 10 = 64.1.
    addCase(6, 3, "72.3 and 8.2 kg", {{723, 255, 555}, {82, 105, 80}}, 72.3f, 8.2f,
            QStringLiteral(
                "体重　　72.3 キロ　の　おとうさんと　 8.2 キロ　の　女の子の 体重差は　何キロですか？ "),
            64.1f);
    // 80 tenths are written as 8 in the text, while 555 keeps its decimal as 55.5.
    addCase(6, 3, "lowest draws", {{555, 255, 555}, {80, 105, 80}}, 55.5f, 8.0f,
            QStringLiteral(
                "体重　　55.5 キロ　の　おとうさんと　 8 キロ　の　女の子の 体重差は　何キロですか？ "),
            47.5f);
    addCase(6, 3, "highest draws", {{809, 255, 555}, {184, 105, 80}}, 80.9f, 18.4f,
            QStringLiteral(
                "体重　　80.9 キロ　の　おとうさんと　 18.4 キロ　の　女の子の 体重差は　何キロですか？ "),
            62.5f);
    // The text shows all 7 * 8 = 56 sweets and the 8 that lie across, so a file has 7 sweets of
    // half a gram, 3.5 grams. A is the file and B the row; exchanged, they would give 4.
    addCase(6, 4, "7 in a file, 8 in a row", {{7, 5, 5}, {8, 5, 5}}, 7.0f, 8.0f,
            QStringLiteral("重さ１個 ０．５グラムの　おかし が　56こ　あります。　よこに  "
                           "8こ　　ならべます、　たてに　ならんでいる おかし の 重さは 何グラム ですか？"),
            3.5f);
    addCase(6, 4, "lowest draws", {{5, 5, 5}, {5, 5, 5}}, 5.0f, 5.0f,
            QStringLiteral("重さ１個 ０．５グラムの　おかし が　25こ　あります。　よこに  "
                           "5こ　　ならべます、　たてに　ならんでいる おかし の 重さは 何グラム ですか？"),
            2.5f);
    addCase(6, 4, "highest draws", {{9, 5, 5}, {9, 5, 5}}, 9.0f, 9.0f,
            QStringLiteral("重さ１個 ０．５グラムの　おかし が　81こ　あります。　よこに  "
                           "9こ　　ならべます、　たてに　ならんでいる おかし の 重さは 何グラム ですか？"),
            4.5f);
    // 23 * 13 = 299 children share 23 toys, so one child in 13 gets one. The answer is the second
    // draw and needs no rounding.
    addCase(6, 5, "23 dragonflies, 13 children each", {{23, 15, 15}, {13, 19, 2}}, 23.0f, 13.0f,
            QStringLiteral("子供に おじいさんたちが 竹トンボを　　23 個 つくりました。 299 人の 子供が "
                           "います。竹とんぼを もらえるのは 何人に 一人ですか？"),
            13.0f);
    addCase(6, 5, "lowest draws", {{15, 15, 15}, {2, 19, 2}}, 15.0f, 2.0f,
            QStringLiteral("子供に おじいさんたちが 竹トンボを　　15 個 つくりました。 30 人の 子供が "
                           "います。竹とんぼを もらえるのは 何人に 一人ですか？"),
            2.0f);
    addCase(6, 5, "highest draws", {{29, 15, 15}, {20, 19, 2}}, 29.0f, 20.0f,
            QStringLiteral("子供に おじいさんたちが 竹トンボを　　29 個 つくりました。 580 人の 子供が "
                           "います。竹とんぼを もらえるのは 何人に 一人ですか？"),
            20.0f);
    // The second draw counts hundreds, and the stored 700 is used for both smaller notes. In units
    // of ten thousand yen the sum is 42 + 70 + 7 = 119.
    addCase(6, 6, "42 notes, B = 700", {{42, 89, 5}, {7, 5, 5}}, 42.0f, 700.0f,
            QStringLiteral(
                "　１００００円　が 42 枚、１０００円 が 700 枚、　１００円 を 700 枚　もっています、合計 "
                "何万円 に なりますか？ （万の位の ０、 ４個は 答えなくてよい。）"),
            119.0f);
    // 5 + 50 + 5 = 60. The number of both smaller notes is a multiple of 100, so the sum is always
    // a whole number of units.
    addCase(6, 6, "lowest draws", {{5, 89, 5}, {5, 5, 5}}, 5.0f, 500.0f,
            QStringLiteral(
                "　１００００円　が 5 枚、１０００円 が 500 枚、　１００円 を 500 枚　もっています、合計 "
                "何万円 に なりますか？ （万の位の ０、 ４個は 答えなくてよい。）"),
            60.0f);
    addCase(6, 6, "highest draws", {{93, 89, 5}, {9, 5, 5}}, 93.0f, 900.0f,
            QStringLiteral(
                "　１００００円　が 93 枚、１０００円 が 900 枚、　１００円 を 900 枚　もっています、合計 "
                "何万円 に なりますか？ （万の位の ０、 ４個は 答えなくてよい。）"),
            192.0f);
    // 12 * 17 = 204 bottles of two litres, each nine tenths full: 204 * 1.8 = 367.2.
    addCase(
        6, 7, "12 bottles, 17 shelves", {{12, 15, 5}, {17, 15, 5}}, 12.0f, 17.0f,
        QStringLiteral(
            " ひとつの　たなに　２ リットル　の　ペットボトル　が　12本　あります、たなは17だんあります。   "
            "ボトルの なかみ の 量は ９／１０です。 合計　なんリットル　ありますか？ "),
        367.2f);
    // 25 * 1.8 = 45 is whole.
    addCase(6, 7, "lowest draws", {{5, 15, 5}, {5, 15, 5}}, 5.0f, 5.0f,
            QStringLiteral(
                " ひとつの　たなに　２ リットル　の　ペットボトル　が　5本　あります、たなは5だんあります。  "
                " ボトルの なかみ の 量は ９／１０です。 合計　なんリットル　ありますか？ "),
            45.0f);
    addCase(
        6, 7, "highest draws", {{19, 15, 5}, {19, 15, 5}}, 19.0f, 19.0f,
        QStringLiteral(
            " ひとつの　たなに　２ リットル　の　ペットボトル　が　19本　あります、たなは19だんあります。   "
            "ボトルの なかみ の 量は ９／１０です。 合計　なんリットル　ありますか？ "),
        649.8f);
    // Both draws count tens, the percentage in A and the dogs in B. The text shows 40 * 50 / 100 =
    // 20 females, and the answer is the percentage.
    addCase(
        6, 8, "50 percent of 40 dogs", {{5, 3, 4}, {4, 2, 3}}, 50.0f, 40.0f,
        QStringLiteral(" ワンワンランドに 犬が　40　匹　います。        そのうち めすは　20 匹　です。めすは "
                       "全体の 何パーセントですか　？(ヒント、  パーセント＝めすの数×１００ ÷ 全体の数）"),
        50.0f);
    // 30 * 40 / 100 = 12. Since both numbers are multiples of ten, the number of females is always
    // whole.
    addCase(
        6, 8, "lowest draws", {{4, 3, 4}, {3, 2, 3}}, 40.0f, 30.0f,
        QStringLiteral(" ワンワンランドに 犬が　30　匹　います。        そのうち めすは　12 匹　です。めすは "
                       "全体の 何パーセントですか　？(ヒント、  パーセント＝めすの数×１００ ÷ 全体の数）"),
        40.0f);
    addCase(
        6, 8, "highest draws", {{6, 3, 4}, {4, 2, 3}}, 60.0f, 40.0f,
        QStringLiteral(" ワンワンランドに 犬が　40　匹　います。        そのうち めすは　24 匹　です。めすは "
                       "全体の 何パーセントですか　？(ヒント、  パーセント＝めすの数×１００ ÷ 全体の数）"),
        60.0f);
    // As in cell (6,8), the percentage is the answer and the part is worked out for the text: 130
    // * 60 / 100 = 78 cars.
    addCase(6, 9, "60 percent of 130 cars", {{6, 3, 5}, {13, 15, 5}}, 60.0f, 130.0f,
            QStringLiteral(" 駐車場に　車が　 78　台　はいっています、 駐車場は 全部　130 "
                           "台　とめられます。全体の何パーセント とまってますか？        (ヒント、   "
                           "パーセント＝車の数×１００ ÷ 全体の数） "),
            60.0f);
    addCase(6, 9, "lowest draws", {{5, 3, 5}, {5, 15, 5}}, 50.0f, 50.0f,
            QStringLiteral(" 駐車場に　車が　 25　台　はいっています、 駐車場は 全部　50 "
                           "台　とめられます。全体の何パーセント とまってますか？        (ヒント、   "
                           "パーセント＝車の数×１００ ÷ 全体の数） "),
            50.0f);
    addCase(6, 9, "highest draws", {{7, 3, 5}, {19, 15, 5}}, 70.0f, 190.0f,
            QStringLiteral(" 駐車場に　車が　 133　台　はいっています、 駐車場は 全部　190 "
                           "台　とめられます。全体の何パーセント とまってますか？        (ヒント、   "
                           "パーセント＝車の数×１００ ÷ 全体の数） "),
            70.0f);
    // The number behind is always 10 more than the place in front: 213 + 10 = 223. A row has 213 +
    // 223 = 436 people, and 8 rows have 3488.
    addCase(7, 0, "8 rows, 213th", {{8, 5, 6}, {213, 150, 150}}, 8.0f, 213.0f,
            QStringLiteral("コンサート会場に　人が　8 れつに "
                           "おなじ人数　ならんでいます。私たちは　まえから　213　番目です。うしろには　223 "
                           "人　います。全員で何人いますか。 ？"),
            3488.0f);
    addCase(7, 0, "lowest draws", {{6, 5, 6}, {150, 150, 150}}, 6.0f, 150.0f,
            QStringLiteral("コンサート会場に　人が　6 れつに "
                           "おなじ人数　ならんでいます。私たちは　まえから　150　番目です。うしろには　160 "
                           "人　います。全員で何人いますか。 ？"),
            1860.0f);
    // (299 + 309) * 10 = 6080.
    addCase(7, 0, "highest draws", {{10, 5, 6}, {299, 150, 150}}, 10.0f, 299.0f,
            QStringLiteral("コンサート会場に　人が　10 れつに "
                           "おなじ人数　ならんでいます。私たちは　まえから　299　番目です。うしろには　309 "
                           "人　います。全員で何人いますか。 ？"),
            6080.0f);
    // The text shows 13 * 11 = 143 pupils. Those of one row run 13 * 50 = 650 metres, and the
    // answer is in kilometres, 0.65.
    addCase(7, 1, "13 pupils in each of 11 rows", {{13, 5, 10}, {11, 5, 8}}, 13.0f, 11.0f,
            QStringLiteral(" 運動会 で  生徒が　143 人　で　５０メートル　走　を　します。 "
                           "　11列　で　はしります、１列の人数で　走るきょり　は　何キロに　なりますか　？"),
            0.65f);
    addCase(7, 1, "lowest draws", {{10, 5, 10}, {8, 5, 8}}, 10.0f, 8.0f,
            QStringLiteral(" 運動会 で  生徒が　80 人　で　５０メートル　走　を　します。 "
                           "　8列　で　はしります、１列の人数で　走るきょり　は　何キロに　なりますか　？"),
            0.5f);
    addCase(7, 1, "highest draws", {{14, 5, 10}, {12, 5, 8}}, 14.0f, 12.0f,
            QStringLiteral(" 運動会 で  生徒が　168 人　で　５０メートル　走　を　します。 "
                           "　12列　で　はしります、１列の人数で　走るきょり　は　何キロに　なりますか　？"),
            0.7f);
    // The second draw counts hundreds of metres, 26 becoming 2600. Nine runners cover 23400
    // metres, which is 23.4 kilometres.
    addCase(7, 2, "9 runners, 2600 m each", {{9, 6, 6}, {26, 10, 21}}, 9.0f, 2600.0f,
            QStringLiteral("となりの　中学の　駅伝大会で １チーム　9　人　で　平均 １人　2600メートル を "
                           "はしります。 せんしゅ　ぜんいんで　何キロメートル　走りますか？"),
            23.4f);
    addCase(7, 2, "lowest draws", {{6, 6, 6}, {21, 10, 21}}, 6.0f, 2100.0f,
            QStringLiteral("となりの　中学の　駅伝大会で １チーム　6　人　で　平均 １人　2100メートル を "
                           "はしります。 せんしゅ　ぜんいんで　何キロメートル　走りますか？"),
            12.6f);
    // 11 * 3000 metres make 33 kilometres, a whole answer in a cell that otherwise may have a
    // decimal.
    addCase(7, 2, "highest draws", {{11, 6, 6}, {30, 10, 21}}, 11.0f, 3000.0f,
            QStringLiteral("となりの　中学の　駅伝大会で １チーム　11　人　で　平均 １人　3000メートル を "
                           "はしります。 せんしゅ　ぜんいんで　何キロメートル　走りますか？"),
            33.0f);
    // These are the highest draws of both numbers, so no further case is needed for them. 58 * 118
    // = 6844 kilograms are 6.844 tonnes, an answer with three decimals.
    addCase(7, 3, "58 kg and 118 fish", {{58, 49, 10}, {118, 99, 20}}, 58.0f, 118.0f,
            QStringLiteral(" りょうに　でた　船が、　平均の重さ　58キロ　の　魚を　118　匹　とってきました。"
                           "　合計　何トンの　みずあげですか？"),
            6.844f);
    addCase(7, 3, "lowest draws", {{10, 49, 10}, {20, 99, 20}}, 10.0f, 20.0f,
            QStringLiteral(" りょうに　でた　船が、　平均の重さ　10キロ　の　魚を　20　匹　とってきました。　"
                           "合計　何トンの　みずあげですか？"),
            0.2f);
    // The price is drawn in hundreds, 17 becoming 1700. Two tenths are taken off: 1700 * 36 =
    // 61200, and eight tenths of that are 48960.
    addCase(7, 4, "1700 yen, 36 boxes", {{17, 15, 11}, {36, 30, 20}}, 1700.0f, 36.0f,
            QStringLiteral(" お菓子屋さんが　１箱　1700円の　お菓子を 36 "
                           "箱　を　２割引きで　売りました。売上金がくは　合計何円に　なりましたか？"),
            48960.0f);
    addCase(7, 4, "lowest draws", {{11, 15, 11}, {20, 30, 20}}, 1100.0f, 20.0f,
            QStringLiteral(" お菓子屋さんが　１箱　1100円の　お菓子を 20 "
                           "箱　を　２割引きで　売りました。売上金がくは　合計何円に　なりましたか？"),
            17600.0f);
    // 2500 * 49 * 0.8 = 98000.
    addCase(7, 4, "highest draws", {{25, 15, 11}, {49, 30, 20}}, 2500.0f, 49.0f,
            QStringLiteral(" お菓子屋さんが　１箱　2500円の　お菓子を 49 "
                           "箱　を　２割引きで　売りました。売上金がくは　合計何円に　なりましたか？"),
            98000.0f);
    // The draw is the number of cigarettes, the answer, and A holds it as a share of a pack of 20:
    // 11 / 20 = 0.55. Working from the count keeps the answer whole.
    addCase(7, 5, "0.55 packs", {{11, 30, 10}}, 0.55f, untouchedB,
            QStringLiteral(" おとうさん は 毎日　たばこを　平均で　0.55箱　すいます。　１箱 ２０本　です、   "
                           "     １日何本　すいますか。？"),
            11.0f);
    addCase(7, 5, "lowest draws", {{10, 30, 10}}, 0.5f, untouchedB,
            QStringLiteral(" おとうさん は 毎日　たばこを　平均で　0.5箱　すいます。　１箱 ２０本　です、    "
                           "    １日何本　すいますか。？"),
            10.0f);
    // 39 / 20 = 1.95, which needs both decimals in the text.
    addCase(7, 5, "highest draws", {{39, 30, 10}}, 1.95f, untouchedB,
            QStringLiteral(" おとうさん は 毎日　たばこを　平均で　1.95箱　すいます。　１箱 ２０本　です、   "
                           "     １日何本　すいますか。？"),
            39.0f);
    // 4 minutes and 30 seconds are 270 seconds, so 11 * 270 = 2970 metres or 2.97 kilometres. B
    // holds the whole minutes without the half.
    addCase(7, 6, "11 m/s for 4 and a half minutes", {{11, 9, 5}, {4, 5, 2}}, 11.0f, 4.0f,
            QStringLiteral(" お馬さんは　１秒に　11 メートル　走りました。 "
                           "4分３０秒　間　走ると　何キロメートル走りましたか ？"),
            2.97f);
    addCase(7, 6, "lowest draws", {{5, 9, 5}, {2, 5, 2}}, 5.0f, 2.0f,
            QStringLiteral(" お馬さんは　１秒に　5 メートル　走りました。 "
                           "2分３０秒　間　走ると　何キロメートル走りましたか ？"),
            0.75f);
    addCase(7, 6, "highest draws", {{13, 9, 5}, {6, 5, 2}}, 13.0f, 6.0f,
            QStringLiteral(" お馬さんは　１秒に　13 メートル　走りました。 "
                           "6分３０秒　間　走ると　何キロメートル走りましたか ？"),
            5.07f);
    // One draw, but both numbers are set: B always holds the speed 36. That is 10 metres a second,
    // so 10 metres take 1 second.
    addCase(7, 7, "10 metres", {{10, 6, 9}}, 10.0f, 36.0f,
            QStringLiteral(
                "草野球で　ピッチャー　と　キャッチャーの　あいだ　を　10メートル　にしました。　たけし君の　"
                "ボールの　スピードは "
                "時速　36キロメートルです。なげてから　キャッチャーミットに　とどくのに　何秒かかりますか　"),
            1.0f);
    // 9 / 10 = 0.9 is the shortest time of the cell.
    addCase(7, 7, "9 metres", {{9, 6, 9}}, 9.0f, 36.0f,
            QStringLiteral(
                "草野球で　ピッチャー　と　キャッチャーの　あいだ　を　9メートル　にしました。　たけし君の　"
                "ボールの　スピードは "
                "時速　36キロメートルです。なげてから　キャッチャーミットに　とどくのに　何秒かかりますか　"),
            0.9f);
    addCase(7, 7, "highest draws", {{14, 6, 9}}, 14.0f, 36.0f,
            QStringLiteral(
                "草野球で　ピッチャー　と　キャッチャーの　あいだ　を　14メートル　にしました。　たけし君の　"
                "ボールの　スピードは "
                "時速　36キロメートルです。なげてから　キャッチャーミットに　とどくのに　何秒かかりますか　"),
            1.4f);
    // The text shows the whole way, 27 * 4 = 108 centimetres. The answer is the way of one second
    // in metres, 27 / 100 = 0.27.
    addCase(7, 8, "27 cm/s for 4 seconds", {{27, 20, 20}, {4, 5, 2}}, 27.0f, 4.0f,
            QStringLiteral("ごきぶりが穴から出てきて　108センチメートル　すすみました。　出てきてから4 "
                           "秒　でした。　１秒間　で　何メートル　すすみましたか　？"),
            0.27f);
    addCase(7, 8, "lowest draws", {{20, 20, 20}, {2, 5, 2}}, 20.0f, 2.0f,
            QStringLiteral("ごきぶりが穴から出てきて　40センチメートル　すすみました。　出てきてから2 "
                           "秒　でした。　１秒間　で　何メートル　すすみましたか　？"),
            0.2f);
    addCase(7, 8, "highest draws", {{39, 20, 20}, {6, 5, 2}}, 39.0f, 6.0f,
            QStringLiteral("ごきぶりが穴から出てきて　234センチメートル　すすみました。　出てきてから6 "
                           "秒　でした。　１秒間　で　何メートル　すすみましたか　？"),
            0.39f);
    // 4 * 73 = 292 people wait, which is exactly four rides of 8 minutes, 32 in all. The number of
    // people is built from the rides, so no ride is partly filled.
    addCase(7, 9, "4 rides of 73", {{4, 3, 3}, {73, 50, 50}}, 4.0f, 73.0f,
            QStringLiteral(
                " デズニ－ランドで　コースター　を　待っている人が　292人　います。　コースターが１回に乗れる"
                "人は　73人で　１回に８分間かかります。 　何分待ちの　表示にすればよいですか　？"),
            32.0f);
    addCase(7, 9, "lowest draws", {{3, 3, 3}, {50, 50, 50}}, 3.0f, 50.0f,
            QStringLiteral(
                " デズニ－ランドで　コースター　を　待っている人が　150人　います。　コースターが１回に乗れる"
                "人は　50人で　１回に８分間かかります。 　何分待ちの　表示にすればよいですか　？"),
            24.0f);
    addCase(7, 9, "highest draws", {{5, 3, 3}, {99, 50, 50}}, 5.0f, 99.0f,
            QStringLiteral(
                " デズニ－ランドで　コースター　を　待っている人が　495人　います。　コースターが１回に乗れる"
                "人は　99人で　１回に８分間かかります。 　何分待ちの　表示にすればよいですか　？"),
            40.0f);
    // Both draws count tens, so the share is always whole: 70 * 40 / 100 = 28.
    addCase(
        8, 0, "70 pupils, 40 percent", {{7, 9, 3}, {4, 3, 3}}, 70.0f, 40.0f,
        QStringLiteral(" ４年生の　生徒数は　70 "
                       "人です。　そのうち　２人兄弟は　40　パーセントです、兄弟二人の生徒は何人いますか ？"),
        28.0f);
    addCase(
        8, 0, "lowest draws", {{3, 9, 3}, {3, 3, 3}}, 30.0f, 30.0f,
        QStringLiteral(" ４年生の　生徒数は　30 "
                       "人です。　そのうち　２人兄弟は　30　パーセントです、兄弟二人の生徒は何人いますか ？"),
        9.0f);
    addCase(
        8, 0, "highest draws", {{11, 9, 3}, {5, 3, 3}}, 110.0f, 50.0f,
        QStringLiteral(" ４年生の　生徒数は　110 "
                       "人です。　そのうち　２人兄弟は　50　パーセントです、兄弟二人の生徒は何人いますか ？"),
        55.0f);
    // The second hand turns once a minute, 1440 times a day. The draw 7 is the answer, and A holds
    // the turns, 7 * 1440 = 10080.
    addCase(8, 1, "7 days", {{7, 10, 1}}, 10080.0f, untouchedB,
            QStringLiteral(" 時計の秒針が　10080回転　しました。何日たちましたか。？"), 7.0f);
    addCase(8, 1, "lowest draws", {{1, 10, 1}}, 1440.0f, untouchedB,
            QStringLiteral(" 時計の秒針が　1440回転　しました。何日たちましたか。？"), 1.0f);
    addCase(8, 1, "highest draws", {{10, 10, 1}}, 14400.0f, untouchedB,
            QStringLiteral(" 時計の秒針が　14400回転　しました。何日たちましたか。？"), 10.0f);
    // The hour hand passes five marks in an hour. The draw 7 is stored as 700 marks, and 700 / 5 =
    // 140 hours.
    addCase(
        8, 2, "700 marks", {{7, 12, 1}}, 700.0f, untouchedB,
        QStringLiteral("魔女が 時計の　短い針　を　めもり　700個　戻しました。   何時間　もどりましたか？"),
        140.0f);
    addCase(
        8, 2, "lowest draws", {{1, 12, 1}}, 100.0f, untouchedB,
        QStringLiteral("魔女が 時計の　短い針　を　めもり　100個　戻しました。   何時間　もどりましたか？"),
        20.0f);
    addCase(
        8, 2, "highest draws", {{12, 12, 1}}, 1200.0f, untouchedB,
        QStringLiteral("魔女が 時計の　短い針　を　めもり　1200個　戻しました。   何時間　もどりましたか？"),
        240.0f);
    // From one figure on the clock to the next are five minutes: (9 - 2) * 5 = 35. The end starts
    // at 6 and the start stops at 5, so the hand never goes backwards.
    addCase(8, 3, "from 2 to 9", {{2, 5, 1}, {9, 6, 6}}, 2.0f, 9.0f,
            QStringLiteral("時計の　長い針が　数字の　2 から　9 へと　すすみました。何分　たちましたか？"),
            35.0f);
    addCase(8, 3, "lowest draws", {{1, 5, 1}, {6, 6, 6}}, 1.0f, 6.0f,
            QStringLiteral("時計の　長い針が　数字の　1 から　6 へと　すすみました。何分　たちましたか？"),
            25.0f);
    addCase(8, 3, "highest draws", {{5, 5, 1}, {11, 6, 6}}, 5.0f, 11.0f,
            QStringLiteral("時計の　長い針が　数字の　5 から　11 へと　すすみました。何分　たちましたか？"),
            30.0f);
    // The text names the hour drawn and the one after it. The highest draw is 11, so the next hour
    // is at most 12 and needs no wrap to 1. The answer is 60 - 52 = 8.
    addCase(8, 4, "between 11 and 12, 52 minutes", {{11, 11, 1}, {52, 14, 46}}, 11.0f, 52.0f,
            QStringLiteral(" 時計の　短いはりが　11 と　12 の　あいだに　あります。長いはりは  　52 "
                           "分の　ところです。　12時　何分前　ですか？"),
            8.0f);
    addCase(8, 4, "lowest draws", {{1, 11, 1}, {46, 14, 46}}, 1.0f, 46.0f,
            QStringLiteral(" 時計の　短いはりが　1 と　2 の　あいだに　あります。長いはりは  　46 "
                           "分の　ところです。　2時　何分前　ですか？"),
            14.0f);
    // 59 is the last minute drawn, so at least one minute is left and the answer never becomes 0.
    addCase(8, 4, "highest draws", {{11, 11, 1}, {59, 14, 46}}, 11.0f, 59.0f,
            QStringLiteral(" 時計の　短いはりが　11 と　12 の　あいだに　あります。長いはりは  　59 "
                           "分の　ところです。　12時　何分前　ですか？"),
            1.0f);
    // 7 * 5 + 3 = 38 minutes. At most 4 marks are added, so the hand never reaches the next
    // figure.
    addCase(
        8, 5, "7 and 3 marks", {{7, 11, 1}, {3, 4, 1}}, 7.0f, 3.0f,
        QStringLiteral(
            "時計の　ながいはりが　7 の　すうじ　から　3 めもりのところに　あります。　なんぷん　ですか？"),
        38.0f);
    addCase(
        8, 5, "lowest draws", {{1, 11, 1}, {1, 4, 1}}, 1.0f, 1.0f,
        QStringLiteral(
            "時計の　ながいはりが　1 の　すうじ　から　1 めもりのところに　あります。　なんぷん　ですか？"),
        6.0f);
    // 11 * 5 + 4 = 59, the last minute before the full hour.
    addCase(
        8, 5, "highest draws", {{11, 11, 1}, {4, 4, 1}}, 11.0f, 4.0f,
        QStringLiteral(
            "時計の　ながいはりが　11 の　すうじ　から　4 めもりのところに　あります。　なんぷん　ですか？"),
        59.0f);
    // The third number is not drawn: it is B + 3, here 30. 40000 + 27000 + 30 * 50 = 68500.
    addCase(8, 6, "4, 27 and 30", {{4, 3, 3}, {27, 29, 11}}, 4.0f, 27.0f,
            QStringLiteral("１００００円　を　4まい、　１０００円を　27まい　５０円を　30まいもっています、　"
                           "なん円　ありますか？"),
            68500.0f);
    addCase(8, 6, "lowest draws", {{3, 3, 3}, {11, 29, 11}}, 3.0f, 11.0f,
            QStringLiteral("１００００円　を　3まい、　１０００円を　11まい　５０円を　14まいもっています、　"
                           "なん円　ありますか？"),
            41700.0f);
    // The third number is 39 + 3 = 42, so 50000 + 39000 + 2100 = 91100.
    addCase(8, 6, "highest draws", {{5, 3, 3}, {39, 29, 11}}, 5.0f, 39.0f,
            QStringLiteral("１００００円　を　5まい、　１０００円を　39まい　５０円を　42まいもっています、　"
                           "なん円　ありますか？"),
            91100.0f);
    // The highest draws: 99 * 500 + 999 * 50 = 49500 + 49950 = 99450.
    addCase(8, 7, "99 and 999 coins", {{99, 99, 1}, {999, 999, 1}}, 99.0f, 999.0f,
            QStringLiteral("ママが　へそくりのビンのなかに　５００円　を　99まい、　５０円を　999まい、いれま"
                           "した。　何円　あるかかぞえて下さい。？"),
            99450.0f);
    // 24000 + 25850 = 49850.
    addCase(8, 7, "48 and 517 coins", {{48, 99, 1}, {517, 999, 1}}, 48.0f, 517.0f,
            QStringLiteral("ママが　へそくりのビンのなかに　５００円　を　48まい、　５０円を　517まい、いれま"
                           "した。　何円　あるかかぞえて下さい。？"),
            49850.0f);
    addCase(8, 7, "lowest draws", {{1, 99, 1}, {1, 999, 1}}, 1.0f, 1.0f,
            QStringLiteral("ママが　へそくりのビンのなかに　５００円　を　1まい、　５０円を　1まい、いれまし"
                           "た。　何円　あるかかぞえて下さい。？"),
            550.0f);
    // The draw counts hundreds of bundles, and a hundred bundles of a million make one unit of the
    // answer, so the draw 3 comes back as the answer while A holds 300.
    addCase(8, 8, "300 bundles", {{3, 3, 2}}, 300.0f, untouchedB,
            QStringLiteral("　お金持ちのＡさんは　１００万円の　たば　を　300個　払って　マンションを　購入（"
                           "こうにゅう）しました。何億円に　なりますか？"),
            3.0f);
    addCase(8, 8, "lowest draws", {{2, 3, 2}}, 200.0f, untouchedB,
            QStringLiteral("　お金持ちのＡさんは　１００万円の　たば　を　200個　払って　マンションを　購入（"
                           "こうにゅう）しました。何億円に　なりますか？"),
            2.0f);
    addCase(8, 8, "highest draws", {{4, 3, 2}}, 400.0f, untouchedB,
            QStringLiteral("　お金持ちのＡさんは　１００万円の　たば　を　400個　払って　マンションを　購入（"
                           "こうにゅう）しました。何億円に　なりますか？"),
            4.0f);
    // Plain length times width, 47 * 52 = 2444, with both draws from the same range.
    addCase(8, 9, "47 by 52 cm", {{47, 30, 30}, {52, 30, 30}}, 47.0f, 52.0f,
            QStringLiteral("四角形の　たての　長さ　47センチ、よこの長さ　52センチの　箱の　面積は　何平方セ"
                           "ンチメートルですか。？"),
            2444.0f);
    addCase(8, 9, "lowest draws", {{30, 30, 30}, {30, 30, 30}}, 30.0f, 30.0f,
            QStringLiteral("四角形の　たての　長さ　30センチ、よこの長さ　30センチの　箱の　面積は　何平方セ"
                           "ンチメートルですか。？"),
            900.0f);
    addCase(8, 9, "highest draws", {{59, 30, 30}, {59, 30, 30}}, 59.0f, 59.0f,
            QStringLiteral("四角形の　たての　長さ　59センチ、よこの長さ　59センチの　箱の　面積は　何平方セ"
                           "ンチメートルですか。？"),
            3481.0f);
    // One day has 24 hours, and 24 / 7 = 3.4 gives 3.
    addCase(
        9, 0, "1 day by 7", {{1, 4, 1}, {7, 9, 2}}, 1.0f, 7.0f,
        QStringLiteral(
            " 1 日を　7  で　わけると　なんじかん　に　なりますか　？　(あまり　は　こたえ　なくてよい）"),
        3.0f);
    // The longest time and the smallest divisor give the largest answer, 96 / 2 = 48.
    addCase(
        9, 0, "4 days by 2", {{4, 4, 1}, {2, 9, 2}}, 4.0f, 2.0f,
        QStringLiteral(
            " 4 日を　2  で　わけると　なんじかん　に　なりますか　？　(あまり　は　こたえ　なくてよい）"),
        48.0f);
    addCase(
        9, 0, "lowest draws", {{1, 4, 1}, {2, 9, 2}}, 1.0f, 2.0f,
        QStringLiteral(
            " 1 日を　2  で　わけると　なんじかん　に　なりますか　？　(あまり　は　こたえ　なくてよい）"),
        12.0f);
    addCase(
        9, 0, "highest draws", {{4, 4, 1}, {10, 9, 2}}, 4.0f, 10.0f,
        QStringLiteral(
            " 4 日を　10  で　わけると　なんじかん　に　なりますか　？　(あまり　は　こたえ　なくてよい）"),
        9.0f);
    // Nothing is drawn, but A is set to 360. The answer is 360 - 120 - 60 - 45 = 135.
    addCase(9, 1, "no draw", {}, 360.0f, untouchedB,
            QStringLiteral("　四角形　の　３個の角度が　それぞれ　１２０度、６０度、４５度　です。のこりの角"
                           "度は　いくらですか　？"),
            135.0f);
    // Two angles are equal, so the third is 180 - 2 * 47 = 86.
    addCase(
        9, 2, "47 degrees", {{47, 40, 30}}, 47.0f, untouchedB,
        QStringLiteral(
            "　二等辺三角形の　ふたつの角度　は　それぞれ　47 度　です。　のこりの角度は　いくらですか　？"),
        86.0f);
    addCase(
        9, 2, "lowest draws", {{30, 40, 30}}, 30.0f, untouchedB,
        QStringLiteral(
            "　二等辺三角形の　ふたつの角度　は　それぞれ　30 度　です。　のこりの角度は　いくらですか　？"),
        120.0f);
    // 180 - 138 = 42. The equal angles end at 69, so the third can never shrink to zero.
    addCase(
        9, 2, "highest draws", {{69, 40, 30}}, 69.0f, untouchedB,
        QStringLiteral(
            "　二等辺三角形の　ふたつの角度　は　それぞれ　69 度　です。　のこりの角度は　いくらですか　？"),
        42.0f);
    // A corner of 3 by 3 metres is missing: 31 * 26 - 9 = 797.
    addCase(9, 3, "31 by 26 metres", {{31, 19, 20}, {26, 25, 15}}, 31.0f, 26.0f,
            QStringLiteral("たて　31メートル、よこ　26メートル、の　土地は　一つのかどだけ　３メートル　Ｘ　"
                           "３メートル　けずられています。 何平方メートル　ありますか？"),
            797.0f);
    addCase(9, 3, "lowest draws", {{20, 19, 20}, {15, 25, 15}}, 20.0f, 15.0f,
            QStringLiteral("たて　20メートル、よこ　15メートル、の　土地は　一つのかどだけ　３メートル　Ｘ　"
                           "３メートル　けずられています。 何平方メートル　ありますか？"),
            291.0f);
    addCase(9, 3, "highest draws", {{38, 19, 20}, {39, 25, 15}}, 38.0f, 39.0f,
            QStringLiteral("たて　38メートル、よこ　39メートル、の　土地は　一つのかどだけ　３メートル　Ｘ　"
                           "３メートル　けずられています。 何平方メートル　ありますか？"),
            1473.0f);
    // The draws are centimetres, stored as metres and asked for in millimetres: (166 - 157) * 10 =
    // 90. A difference of the stored 1.66 and 1.57 would bring in their rounding error.
    addCase(
        9, 4, "1.66 and 1.57 m", {{166, 16, 166}, {157, 9, 155}}, 1.66f, 1.57f,
        QStringLiteral(
            " しんちょうが　1.66メートル　の　パパ　と　　1.57 メートルの　ママ　身長差　は　ミリ　ですか？"),
        90.0f);
    addCase(
        9, 4, "1.66 and 1.55 m", {{166, 16, 166}, {155, 9, 155}}, 1.66f, 1.55f,
        QStringLiteral(
            " しんちょうが　1.66メートル　の　パパ　と　　1.55 メートルの　ママ　身長差　は　ミリ　ですか？"),
        110.0f);
    // The tallest father with the smallest mother gives the largest difference, 26 centimetres or
    // 260 millimetres. The highest draws of both numbers give only 180.
    addCase(
        9, 4, "1.81 and 1.55 m", {{181, 16, 166}, {155, 9, 155}}, 1.81f, 1.55f,
        QStringLiteral(
            " しんちょうが　1.81メートル　の　パパ　と　　1.55 メートルの　ママ　身長差　は　ミリ　ですか？"),
        260.0f);
    addCase(
        9, 4, "highest draws", {{181, 16, 166}, {163, 9, 155}}, 1.81f, 1.63f,
        QStringLiteral(
            " しんちょうが　1.81メートル　の　パパ　と　　1.63 メートルの　ママ　身長差　は　ミリ　ですか？"),
        180.0f);
    // Once round the table is 2 * (100 + 82) = 364 centimetres, or 3.64 metres. The 100 drawn is
    // written as 1 in the text.
    addCase(9, 5, "1 and 0.82 m", {{100, 55, 100}, {82, 40, 80}}, 1.0f, 0.82f,
            QStringLiteral("テーブル　の　たての　ながさ　1メートル　よこの　ながさ　　0.82メートル　 "
                           "1周　すると　何メートル　ですか？"),
            3.64f);
    // 2 * (137 + 109) = 492 centimetres give 4.92.
    addCase(9, 5, "1.37 and 1.09 m", {{137, 55, 100}, {109, 40, 80}}, 1.37f, 1.09f,
            QStringLiteral("テーブル　の　たての　ながさ　1.37メートル　よこの　ながさ　　1.09メートル　 "
                           "1周　すると　何メートル　ですか？"),
            4.92f);
    addCase(9, 5, "lowest draws", {{100, 55, 100}, {80, 40, 80}}, 1.0f, 0.8f,
            QStringLiteral("テーブル　の　たての　ながさ　1メートル　よこの　ながさ　　0.8メートル　 "
                           "1周　すると　何メートル　ですか？"),
            3.6f);
    addCase(9, 5, "highest draws", {{154, 55, 100}, {119, 40, 80}}, 1.54f, 1.19f,
            QStringLiteral("テーブル　の　たての　ながさ　1.54メートル　よこの　ながさ　　1.19メートル　 "
                           "1周　すると　何メートル　ですか？"),
            5.46f);
    // The length of a piece is drawn, the text shows the whole string, 7 * 8 = 56 metres, and the
    // answer is the piece in centimetres, 700.
    addCase(9, 6, "7 m pieces, 8 people", {{7, 8, 2}, {8, 5, 5}}, 7.0f, 8.0f,
            QStringLiteral("　56 "
                           "メートル　の　ひもを　8　人　で　おなじ　ながさに　きりました。　ひとり　何センチ"
                           "に　なりますか？"),
            700.0f);
    addCase(9, 6, "lowest draws", {{2, 8, 2}, {5, 5, 5}}, 2.0f, 5.0f,
            QStringLiteral("　10 "
                           "メートル　の　ひもを　5　人　で　おなじ　ながさに　きりました。　ひとり　何センチ"
                           "に　なりますか？"),
            200.0f);
    addCase(9, 6, "highest draws", {{9, 8, 2}, {9, 5, 5}}, 9.0f, 9.0f,
            QStringLiteral("　81 "
                           "メートル　の　ひもを　9　人　で　おなじ　ながさに　きりました。　ひとり　何センチ"
                           "に　なりますか？"),
            900.0f);
    // Both draws count tens of centimetres. 190 * 70 = 13300 square centimetres, divided by 10000,
    // are 1.33 square metres.
    addCase(
        9, 7, "190 by 70 cm", {{19, 2, 18}, {7, 2, 7}}, 190.0f, 70.0f,
        QStringLiteral(
            "入口の たての長さ 190センチ よこの 長さ 70センチの "
            "ドアの　面積は　何平方メートル　ですか？（ヒント、1平方メートル＝1００００平方センチメートル）"),
        1.33f);
    addCase(
        9, 7, "lowest draws", {{18, 2, 18}, {7, 2, 7}}, 180.0f, 70.0f,
        QStringLiteral(
            "入口の たての長さ 180センチ よこの 長さ 70センチの "
            "ドアの　面積は　何平方メートル　ですか？（ヒント、1平方メートル＝1００００平方センチメートル）"),
        1.26f);
    addCase(
        9, 7, "highest draws", {{19, 2, 18}, {8, 2, 7}}, 190.0f, 80.0f,
        QStringLiteral(
            "入口の たての長さ 190センチ よこの 長さ 80センチの "
            "ドアの　面積は　何平方メートル　ですか？（ヒント、1平方メートル＝1００００平方センチメートル）"),
        1.52f);
    // 9 * 23 = 207 centimetres are 2.07 metres.
    addCase(9, 8, "9 cm, 23 cards", {{9, 5, 7}, {23, 9, 20}}, 9.0f, 23.0f,
            QStringLiteral(
                "9 センチの　カードを　23 枚　もっています。　　ならべると　合計　何メートル　ですか？"),
            2.07f);
    addCase(9, 8, "lowest draws", {{7, 5, 7}, {20, 9, 20}}, 7.0f, 20.0f,
            QStringLiteral(
                "7 センチの　カードを　20 枚　もっています。　　ならべると　合計　何メートル　ですか？"),
            1.4f);
    addCase(9, 8, "highest draws", {{11, 5, 7}, {28, 9, 20}}, 11.0f, 28.0f,
            QStringLiteral(
                "11 センチの　カードを　28 枚　もっています。　　ならべると　合計　何メートル　ですか？"),
            3.08f);
    // The first draw counts tens, so 73 puts 730 into A and into the text. 730 * 7 = 5110
    // millimetres are 5.11 metres; the factor of ten keeps the answer to two decimals.
    addCase(9, 9, "733 ants of 7 mm", {{73, 60, 40}, {7, 5, 5}}, 730.0f, 7.0f,
            QStringLiteral(" アリが　730ひき　います。　7ミリ　の　ながさ　として　１列に　ならぶと　何メート"
                           "ルに　なりますか？"),
            5.11f);
    addCase(9, 9, "lowest draws", {{40, 60, 40}, {5, 5, 5}}, 400.0f, 5.0f,
            QStringLiteral(" アリが　400ひき　います。　5ミリ　の　ながさ　として　１列に　ならぶと　何メート"
                           "ルに　なりますか？"),
            2.0f);
    addCase(9, 9, "highest draws", {{99, 60, 40}, {9, 5, 5}}, 990.0f, 9.0f,
            QStringLiteral(" アリが　990ひき　います。　9ミリ　の　ながさ　として　１列に　ならぶと　何メート"
                           "ルに　なりますか？"),
            8.91f);
}

void WordProblemRulesRows3To9Test::posedProblems()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QList<Draw>, draws);
    QFETCH(float, storedA);
    QFETCH(float, storedB);
    QFETCH(QString, text);
    QFETCH(float, answer);

    // The source and the markers are new for each case, so no number of an earlier case can pass
    // for one that this problem should have set.
    ScriptedRandom random;
    float a = untouchedA;
    float b = untouchedB;
    const WordProblem problem = pose(row, column, draws, random, a, b);

    // A wrong number of draws is reported first, because it would also upset the text and the
    // answer.
    QCOMPARE(random.draws, int(draws.size()));
    QCOMPARE(problem.text, text);
    // Plain equality, since QCOMPARE accepts floats that are merely close, and grading needs the
    // very float that the pupil's text reads as.
    QVERIFY2(problem.answer == answer,
             digitsOf(problem.answer) + " stored, " + digitsOf(answer) + " expected");
    // Both numbers are checked, which shows a swapped order, a missing factor and a write to a
    // number that should have kept its marker.
    QVERIFY2(a == storedA, digitsOf(a) + " in A, " + digitsOf(storedA) + " expected");
    QVERIFY2(b == storedB, digitsOf(b) + " in B, " + digitsOf(storedB) + " expected");
}

// Every combination of a cell's draws: the problem draws exactly its numbers,
// its text shows no number with stray digits, and its answer is a number that
// the pupil can type and the correction can show with its own digits, within
// the bounds that the catalogue states.
void WordProblemRulesRows3To9Test::everyDraw_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<Span>>("spans");
    QTest::addColumn<float>("lowest");
    QTest::addColumn<float>("highest");
    QTest::addColumn<int>("decimals");

    // A bound that is not given is entered as NaN and skipped by the test. The last figure is the
    // largest number of decimals an answer may have, 0 for a whole number.
    addSweep(3, 0, {{59, 30}, {20, 15}}, unstated, unstated, 0);
    // The bounds come from opposite ends of the two draws: (32 - 29) * 0.2 = 0.6 and (35 - 15) *
    // 0.2 = 4.
    addSweep(3, 1, {{15, 15}, {4, 32}}, 0.6f, 4.0f, 1);
    addSweep(3, 2, {{9, 91}, {6, 55}}, unstated, unstated, 0);
    addSweep(3, 3, {{25, 60}, {5, 15}}, unstated, unstated, 0);
    addSweep(3, 4, {{9, 3}, {99, 90}}, unstated, unstated, 0);
    addSweep(3, 5, {{9, 3}, {300, 700}}, unstated, unstated, 0);
    addSweep(3, 6, {{1000, 2000}, {5, 15}}, unstated, unstated, 0);
    addSweep(3, 7, {{5, 5}, {5, 5}}, unstated, unstated, 0);
    addSweep(3, 8, {{40, 80}, {5, 20}}, unstated, unstated, 0);
    addSweep(3, 9, {{5, 5}, {450, 500}}, 1459.0f, 7500.0f, 0);
    addSweep(4, 0, {{49, 51}, {29, 15}}, unstated, unstated, 0);
    addSweep(4, 1, {{25, 55}, {50, 250}}, 550.0f, 790.0f, 0);
    addSweep(4, 2, {{7, 33}, {5, 5}}, unstated, unstated, 0);
    // No spans at all: the sweep still poses the problem once.
    addSweep(4, 3, {}, 4.0f, 4.0f, 0);
    addSweep(4, 4, {{2, 1}, {3, 5}}, unstated, unstated, 0);
    addSweep(4, 5, {{160, 200}}, unstated, unstated, 0);
    addSweep(4, 6, {}, 360.0f, 360.0f, 0);
    addSweep(4, 7, {{60, 15}}, unstated, unstated, 0);
    // Only the lower bound is entered, 360 / 24 = 15; the upper one is left open.
    addSweep(4, 8, {{23, 2}}, 15.0f, unstated, 0);
    addSweep(4, 9, {{120, 200}}, unstated, unstated, 0);
    addSweep(5, 0, {{95, 15}, {95, 15}}, unstated, unstated, 0);
    addSweep(5, 1, {{3, 2}, {100, 300}}, unstated, unstated, 0);
    addSweep(5, 2, {{5, 40}, {9, 30}}, unstated, unstated, 0);
    addSweep(5, 3, {{9, 1}, {5, 4}}, unstated, unstated, 0);
    addSweep(5, 4, {{5, 5}, {5, 3}}, 1.5f, 6.3f, 1);
    addSweep(5, 5, {{20, 160}, {15, 1}}, 0.01f, 0.15f, 2);
    addSweep(5, 6, {{5, 4}}, unstated, unstated, 0);
    addSweep(5, 7, {{25, 15}, {25, 15}}, 112.5f, 760.5f, 1);
    addSweep(5, 8, {{35, 15}, {35, 15}}, 3.0f, 9.8f, 1);
    addSweep(5, 9, {{99, 1}, {4, 3}}, 0.3f, 59.4f, 1);
    addSweep(6, 0, {{8, 8}, {3, 2}}, 2.5f, 4.5f, 1);
    addSweep(6, 1, {{3, 1}, {9, 35}}, unstated, unstated, 0);
    addSweep(6, 2, {{5, 7}, {3, 7}}, unstated, unstated, 0);
    // The lightest father with the heaviest girl gives (555 - 184) / 10 = 37.1, and the other way
    // round (809 - 80) / 10 = 72.9.
    addSweep(6, 3, {{255, 555}, {105, 80}}, 37.1f, 72.9f, 1);
    addSweep(6, 4, {{5, 5}, {5, 5}}, unstated, unstated, 1);
    addSweep(6, 5, {{15, 15}, {19, 2}}, unstated, unstated, 0);
    addSweep(6, 6, {{89, 5}, {5, 5}}, unstated, unstated, 0);
    addSweep(6, 7, {{15, 5}, {15, 5}}, 45.0f, 649.8f, 1);
    addSweep(6, 8, {{3, 4}, {2, 3}}, unstated, unstated, 0);
    addSweep(6, 9, {{3, 5}, {15, 5}}, unstated, unstated, 0);
    addSweep(7, 0, {{5, 6}, {150, 150}}, unstated, unstated, 0);
    addSweep(7, 1, {{5, 10}, {5, 8}}, 0.5f, 0.7f, 2);
    addSweep(7, 2, {{6, 6}, {10, 21}}, 12.6f, 33.0f, 1);
    // The only cell that is allowed three decimals: kilograms turned into tonnes leave
    // thousandths.
    addSweep(7, 3, {{49, 10}, {99, 20}}, 0.2f, 6.844f, 3);
    addSweep(7, 4, {{15, 11}, {30, 20}}, unstated, unstated, 0);
    addSweep(7, 5, {{30, 10}}, 10.0f, 39.0f, 0);
    addSweep(7, 6, {{9, 5}, {5, 2}}, 0.75f, 5.07f, 2);
    addSweep(7, 7, {{6, 9}}, 0.9f, 1.4f, 1);
    addSweep(7, 8, {{20, 20}, {5, 2}}, 0.2f, 0.39f, 2);
    addSweep(7, 9, {{3, 3}, {50, 50}}, unstated, unstated, 0);
    addSweep(8, 0, {{9, 3}, {3, 3}}, 9.0f, 55.0f, 0);
    addSweep(8, 1, {{10, 1}}, 1.0f, 10.0f, 0);
    addSweep(8, 2, {{12, 1}}, 20.0f, 240.0f, 0);
    addSweep(8, 3, {{5, 1}, {6, 6}}, unstated, unstated, 0);
    addSweep(8, 4, {{11, 1}, {14, 46}}, 1.0f, 14.0f, 0);
    addSweep(8, 5, {{11, 1}, {4, 1}}, unstated, unstated, 0);
    addSweep(8, 6, {{3, 3}, {29, 11}}, unstated, unstated, 0);
    // The largest sweep of the table, 99 * 999 = 98901 combinations.
    addSweep(8, 7, {{99, 1}, {999, 1}}, unstated, 99450.0f, 0);
    addSweep(8, 8, {{3, 2}}, 2.0f, 4.0f, 0);
    addSweep(8, 9, {{30, 30}, {30, 30}}, unstated, unstated, 0);
    // The longest divisor on a single day gives the lower bound: 24 / 10 = 2.4, cut to 2.
    addSweep(9, 0, {{4, 1}, {9, 2}}, 2.0f, 48.0f, 0);
    addSweep(9, 1, {}, 135.0f, 135.0f, 0);
    addSweep(9, 2, {{40, 30}}, 42.0f, 120.0f, 0);
    addSweep(9, 3, {{19, 20}, {25, 15}}, unstated, unstated, 0);
    // 166 - 163 = 3 centimetres give 30 and 181 - 155 = 26 give 260.
    addSweep(9, 4, {{16, 166}, {9, 155}}, 30.0f, 260.0f, 0);
    addSweep(9, 5, {{55, 100}, {40, 80}}, 3.6f, 5.46f, 2);
    addSweep(9, 6, {{8, 2}, {5, 5}}, unstated, unstated, 0);
    addSweep(9, 7, {{2, 18}, {2, 7}}, 1.26f, 1.52f, 2);
    addSweep(9, 8, {{5, 7}, {9, 20}}, 1.4f, 3.08f, 2);
    addSweep(9, 9, {{60, 40}, {5, 5}}, 2.0f, 8.91f, 2);
}

void WordProblemRulesRows3To9Test::everyDraw()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QList<Span>, spans);
    QFETCH(float, lowest);
    QFETCH(float, highest);
    QFETCH(int, decimals);

    // A value worked in single precision and written with 7 digits shows its
    // error as a long tail of decimals; no number of these problems has more
    // than two.
    static const QRegularExpression strayDigits(uR"([0-9]\.[0-9]{3,}|inf|nan)"_qs);

    // The sweep begins with the lowest number of each draw.
    QList<int> drawn;
    for (const Span &s : spans)
        drawn.append(s.first);
    // From plus and minus infinity the first answer sets both bounds.
    float least = std::numeric_limits<float>::infinity();
    float most = -least;
    int posed = 0;
    // Left only from the bottom of the loop, so the problem is posed at least once, also for a
    // cell without draws.
    for (;;) {
        ScriptedRandom random;
        for (qsizetype i = 0; i < spans.size(); ++i)
            random.queueWhole(drawn[i], spans[i].count, spans[i].first);
        float a = untouchedA;
        float b = untouchedB;
        const WordProblem problem = poseProblem(random, row, column, {a, b});
        ++posed;

        // Checked before the text, since a text made from the wrong number of draws says little.
        if (random.draws != spans.size())
            QFAIL(qPrintable(drawsText(drawn) + u": %1 numbers drawn"_qs.arg(random.draws)));
        // The pattern finds a digit, a point and three or more decimals, or the words inf and nan.
        // 1.59 passes and 1.5900001 is caught. It looks at the text alone, so an answer of 6.844
        // is no concern of it.
        if (problem.text.contains(strayDigits))
            QFAIL(qPrintable(drawsText(drawn) + u": "_qs + problem.text));
        const QString correction = numberText(problem.answer);
        // The answer has to be finite, the correction shown for it must read back as the same
        // float, and it may have no more decimals than the cell allows. Reading back is what makes
        // a pupil who copies the correction exactly right.
        if (!std::isfinite(problem.answer) || readSingleAnswer(correction) != problem.answer ||
            decimalsOf(correction) > decimals)
            QFAIL(qPrintable(drawsText(drawn) + u": answer "_qs + QString::number(problem.answer, 'g', 9)));
        least = std::min(least, problem.answer);
        most = std::max(most, problem.answer);

        // Step to the next combination, the first draw running fastest. A number that has passed
        // the end of its range returns to the first and carries on: for {5, 15} the 19 becomes 20,
        // which wraps to 15. The test of the index comes first, so the list is never read past its
        // end.
        qsizetype next = 0;
        while (next < spans.size() && ++drawn[next] == spans[next].first + spans[next].count) {
            drawn[next] = spans[next].first;
            ++next;
        }
        // The carry went past the last draw, so all combinations are done. With no spans this
        // holds after the first pose.
        if (next == spans.size())
            break;
    }

    // The product starts at 1, which is the right number for a cell without draws. It guards the
    // stepping above: a combination left out or posed twice would change the count.
    int combinations = 1;
    for (const Span &s : spans)
        combinations *= s.count;
    QCOMPARE(posed, combinations);
    // NaN is unequal to everything, itself included, so an open bound has to be skipped here and
    // could not be found by comparison.
    if (!std::isnan(lowest))
        QVERIFY2(least == lowest, digitsOf(least) + " is the lowest answer");
    if (!std::isnan(highest))
        QVERIFY2(most == highest, digitsOf(most) + " is the highest answer");
}

// Decimal answers as a pupil types them, in ASCII or through an input method:
// each reads as exactly the stored answer, and the correction of a wrong cell
// shows the answer's own digits.
void WordProblemRulesRows3To9Test::typedAnswersGradeRight_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<Draw>>("draws");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("correction");

    // (32 - 29) * 0.2 = 0.6, and the pupil may leave out the zero before the point.
    addTyped(3, 1, {{29, 15, 15}, {32, 4, 32}}, {u"0.6"_qs, u".6"_qs}, u"0.6"_qs);
    addTyped(5, 4, {{9, 5, 5}, {7, 5, 3}}, {u"6.3"_qs}, u"6.3"_qs);
    addTyped(5, 5, {{170, 20, 160}, {5, 15, 1}}, {u"0.05"_qs, u".05"_qs}, u"0.05"_qs);
    // The second text uses the full-width digits and point of a Japanese input method and must
    // read as the same number.
    addTyped(5, 8, {{16, 35, 15}, {17, 35, 15}}, {u"3.3"_qs, u"３．３"_qs}, u"3.3"_qs);
    addTyped(5, 9, {{3, 99, 1}, {3, 4, 3}}, {u"0.9"_qs, u".9"_qs}, u"0.9"_qs);
    addTyped(6, 3, {{723, 255, 555}, {82, 105, 80}}, {u"64.1"_qs}, u"64.1"_qs);
    addTyped(6, 7, {{19, 15, 5}, {19, 15, 5}}, {u"649.8"_qs}, u"649.8"_qs);
    // 11 * 50 = 550 metres, so 0.55 kilometres.
    addTyped(7, 1, {{11, 5, 10}, {8, 5, 8}}, {u"0.55"_qs}, u"0.55"_qs);
    // Three decimals have to survive both ways, in the correction and in the reading.
    addTyped(7, 3, {{58, 49, 10}, {118, 99, 20}}, {u"6.844"_qs}, u"6.844"_qs);
    // A whole answer is shown without a point, and full-width digits count here too.
    addTyped(7, 5, {{11, 30, 10}}, {u"11"_qs, u"１１"_qs}, u"11"_qs);
    addTyped(7, 6, {{13, 9, 5}, {6, 5, 2}}, {u"5.07"_qs}, u"5.07"_qs);
    addTyped(7, 7, {{9, 6, 9}}, {u"0.9"_qs}, u"0.9"_qs);
    addTyped(7, 8, {{39, 20, 20}, {2, 5, 2}}, {u"0.39"_qs}, u"0.39"_qs);
    addTyped(9, 4, {{166, 16, 166}, {157, 9, 155}}, {u"90"_qs}, u"90"_qs);
    addTyped(9, 5, {{100, 55, 100}, {82, 40, 80}}, {u"3.64"_qs}, u"3.64"_qs);
    // 180 * 80 = 14400 square centimetres give 1.44, a combination that the chosen cases do not
    // contain.
    addTyped(9, 7, {{18, 2, 18}, {8, 2, 7}}, {u"1.44"_qs}, u"1.44"_qs);
    addTyped(9, 8, {{11, 5, 7}, {28, 9, 20}}, {u"3.08"_qs}, u"3.08"_qs);
    addTyped(9, 9, {{99, 60, 40}, {9, 5, 5}}, {u"8.91"_qs}, u"8.91"_qs);
}

void WordProblemRulesRows3To9Test::typedAnswersGradeRight()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QList<Draw>, draws);
    QFETCH(QStringList, typed);
    QFETCH(QString, correction);

    ScriptedRandom random;
    float a = untouchedA;
    float b = untouchedB;
    const WordProblem problem = pose(row, column, draws, random, a, b);

    // The correction comes from the stored answer alone, so rounding noise in that answer would
    // show up here as extra digits.
    QCOMPARE(numberText(problem.answer), correction);
    // Each way of typing must give the stored float itself, with no tolerance.
    for (const QString &t : typed)
        QVERIFY2(readSingleAnswer(t) == problem.answer, qPrintable(t));
}

// This main creates no application object at all. The moc include after it supplies the
// meta-object code for the class declared in this source file.
QTEST_APPLESS_MAIN(WordProblemRulesRows3To9Test)
#include "word_problem_rules_rows_3_9_test.moc"
