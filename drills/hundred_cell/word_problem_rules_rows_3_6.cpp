/*
 * Builds forty Japanese arithmetic word problems and hands them out as a table of four rows of ten
 * functions. A typical function draws its numbers into values, reads them back as doubles, and
 * makes both the question text and the answer from those doubles. Many work backwards: the answer
 * itself is drawn and the total printed in the question is multiplied up from it, so the pupil's
 * division comes out even. Where the division is not arranged that way, wholeQuotient gives the
 * answer without its remainder. The random source is shared by reference, so the order of the
 * draws decides which number lands in which value.
 */
#include "word_problem_rules.h"

#include "frame/number_rules.h"

namespace kivora::wordproblems {

namespace {

// Answers worked in double precision from whole numbers and halves lie close
// enough to their decimals to be rounded once to single; those worked from values
// drawn in tenths or hundredths carry the error of those singles and are brought
// back to their hundredths, so the correction shows the digits the pupil types.

// A drawn whole number with one half added, worked in double precision and kept
// in single: the speeds and the times-older of the halves problems.
float drawPlusHalf(RandomSource &random, int count, int first)
{
    // One half is exact in binary, so narrowing to single loses nothing at these sizes: 37 becomes
    // exactly 37.5. A tenth would not survive the same step unchanged.
    return toSingle(randomWhole(random, count, first) + 0.5);
}

// Row 3. Ratios and how-many-times problems.

WordProblem battingAverage(RandomSource &random, DrawnValues values)
{
    // The at-bats are the divisor below, so their draw starts at 30 and stays clear of zero.
    values.first = drawWhole(random, 59, 30);
    values.second = drawWhole(random, 20, 15);
    const double a = values.first;
    const double b = values.second;
    // The average is asked for in tenths, so the hits are multiplied by ten before dividing: 20
    // hits in 60 at-bats give 200 ÷ 60, answered as 3.
    return {QStringLiteral(" ハヤトの ここまでの　全打数は ") + shown(a) +
                QStringLiteral(" 回　です  そのうち　ヒットは　　") + shown(b) +
                QStringLiteral("　回です。ハヤトは　  なんわり打者ですか　（ヒント、　ヒットの数 "
                               "×　１０÷全打数　＝打率）　あまりは　いらない。"),
            answer(wholeQuotient(b * 10, a))};
}

// A carat and a pebble both weigh 0.2 grams, so the weights differ by the difference in counts
// times 0.2. With 20 carats and 33 pebbles that is 13 × 0.2 = 2.6 grams. The pebbles start at 32,
// above the range of the carats, which keeps the answer positive.
WordProblem pebblesAgainstCarats(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 15, 15);
    values.second = drawWhole(random, 4, 32);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral(" ") + shown(a) +
                QStringLiteral(" カラットの　宝石が　あります。　０．２グラムの　みちばたの石が ") +
                shown(b) +
                QStringLiteral(" 個　あります。　みちばたの石は　何グラム　おもいですか　？("
                               "ヒント　１カラットは　０．２グラム）　"),
            answer((b - a) * 0.2)};
}

// The child's age is reached in two steps: a - b is the mother's age, and 25 less is the child's.
// With 95 and 57 the mother is 38, the child 13, and 95 ÷ 13 is answered as 7. The two ranges must
// keep a - b above 25, or the divisor would reach zero or turn negative.
WordProblem greatGrandmotherTimesOlder(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 9, 91);
    values.second = drawWhole(random, 6, 55);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral("　となりの　ひいばあさんは　") + shown(a) +
                QStringLiteral(" さい です。まごにあたる　ぼくのママ　は　ひいばあさん　より ") + shown(b) +
                QStringLiteral(" 才　年下です。　ぼくと　ママは　２５才　ちがいます。ひいばちゃんは　ぼくの　"
                               "なんばい　としよりですか　？（あまりは　いらない）　"),
            answer(wholeQuotient(a, a - b - 25))};
}

// The sister weighs b - 5, so the children together weigh b + b - 5. A father of 70 kilos against
// a child of 17 gives 70 ÷ 29, answered as 2. The 5 is also written out in the question text, so
// the two must change together.
WordProblem fatherAgainstChildren(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 25, 60);
    values.second = drawWhole(random, 5, 15);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral("パパの　 たいじゅうは　") + shown(a) +
                QStringLiteral(" キロ、　ぼくの　たいじゅう　は　") + shown(b) +
                QStringLiteral(" キロ　です。 "
                               "いもうとは　ぼくより　５キロ　軽いです。パパは　ぼくと　いもうとを　たした　"
                               "おもさの なんばいですか？（あまりは　いらない）"),
            answer(wholeQuotient(a, b + b - 5))};
}

// The distance is a multiple of 1000 while the days are not rounded, so a remainder is usual and
// the text tells the pupil to drop it: 5000 ÷ 95 is answered as 52.
WordProblem voyagePerDay(RandomSource &random, DrawnValues values)
{
    values.first = drawTimes(random, 9, 3, 1000);
    values.second = drawWhole(random, 99, 90);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral("宝島まで ") + shown(a) + QStringLiteral(" キロメートルです。　航海して　") +
                shown(b) +
                QStringLiteral(
                    " 日で　着きました。 １日　何キロメートル　すすみましたか　？（あまりは　いらない）"),
            answer(wholeQuotient(a, b))};
}

// The speed b is the drawn answer and the question shows only a and the product. With 4 hours and
// 800 kilometres an hour the text says 3200 kilometres, and 3200 ÷ 4 leads back to 800 with no
// remainder.
WordProblem witchSpeed(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 9, 3);
    values.second = drawWhole(random, 300, 700);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral(" ほうきに　のった　魔女（まじょ）は　") + shown(a) +
                QStringLiteral("　時間で　　") + shown(a * b) +
                QStringLiteral(
                    " キロメートル　はなれた　ところを　とんでいます。１時間で何キロ　とんだでしょう。？"),
            answer(b)};
}

// A kilometre holds ten stretches of 100 metres, hence the divisor b * 10. A bridge of 16
// kilometres costing 2500 gives 2500 ÷ 160, answered as 15 in the same money unit as the cost.
WordProblem bridgeCostPerHundredMetres(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 1000, 2000);
    values.second = drawWhole(random, 5, 15);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral(" 東京湾に　") + shown(a) + QStringLiteral(" 億円を　かけて　") + shown(b) +
                QStringLiteral(" キロメートルの　橋を　つくりました。１00メートル当たり　何億円　かかりますか"
                               "。？（あまりは　いらない）"),
            answer(wholeQuotient(a, b * 10))};
}

// The bottles of one row, B, are drawn before the rows, A.
WordProblem bottlesInOneFile(RandomSource &random, DrawnValues values)
{
    // This order is part of the result: swapping the two draws would exchange the numbers that the
    // same random sequence gives to the rows and to the bottles across.
    values.second = drawWhole(random, 5, 5);
    values.first = drawWhole(random, 5, 5);
    const double a = values.first;
    const double b = values.second;
    // The text shows the total a * b and the b bottles across, leaving the pupil to find a by
    // division. A bottle of 2 litres is 20 decilitres, so 7 bottles deep give 140; b cancels out
    // of the answer.
    return {QStringLiteral("２ リットル　の　ペットボトル 　が　　") + shown(a * b) +
                QStringLiteral(" 本 あります。　よこに　") + shown(b) +
                QStringLiteral(" 本 　ならべてると、たてに ならべた分は　何デシリットル　ありますか？"),
            answer(a * 20)};
}

// The minutes start at 80 and the questions at 20, so the quotient is above zero throughout: 100
// minutes for 22 questions is answered as 4.
WordProblem minutesPerQuestion(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 40, 80);
    values.second = drawWhole(random, 5, 20);
    const double a = values.first;
    const double b = values.second;
    return {shown(a) + QStringLiteral(" 分で　もんだい　を　 ") + shown(b) +
                QStringLiteral(" もん　ときました。　１もん　あたり　何分で　こたえたでしょうか ？   "
                               "（あまりは　いらない） "),
            answer(wholeQuotient(a, b))};
}

// The ranges keep the purchase below the 10000 yen paid, so the change does not go negative: even
// 9 items at 949 yen cost 8541. Widening either range needs that product checked again.
WordProblem changeFromTenThousandYen(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 5, 5);
    values.second = drawWhole(random, 450, 500);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral(" １００００円で ひっような　品物　を ") + shown(a) +
                QStringLiteral(" 個   かいました。１こ ") + shown(b) +
                QStringLiteral("　円です、おつりは いくらに なりますか？"),
            answer(10000 - a * b)};
}

// Row 4. People in rows, sales per customer, an average age, and the angles of circles, clocks and polygons.

WordProblem pupilsBehindRie(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 49, 51);
    values.second = drawWhole(random, 29, 15);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral("せいとが　１３れつに ") + shown(a) +
                QStringLiteral(" 人　ずつ　ならんでいます。　りえちゃんは　まえから") + shown(b) +
                QStringLiteral("　ばんめ　です。ほかのれつも　ふくめて　うしろには　何人いますか ？"),
            answer((a - b) * 13)};
}

// The sales per customer, B, are drawn before the customers, A.
WordProblem salesPerCustomer(RandomSource &random, DrawnValues values)
{
    // The amount per customer is a multiple of ten, drawn as the answer. Multiplied by the
    // customers it makes the takings shown, so 600 yen and 260 customers print as 156000 and
    // divide back evenly.
    values.second = drawTimes(random, 25, 55, 10);
    values.first = drawWhole(random, 50, 250);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral(" 名物ラーメン店の　今日の売上は　　") + shown(a * b) +
                QStringLiteral("　円でした。お客さんは　　") + shown(a) +
                QStringLiteral(" 人です、　１人あたりの　売上はで　いくら　だったでしょう？ "),
            answer(b)};
}

// The four ages are a, a - 3 for the mother, and b twice for the twins. With 35 and 6 the sum is
// 35 + 32 + 12 = 79, and 79 ÷ 4 is answered as 19.
WordProblem averageFamilyAge(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 7, 33);
    values.second = drawWhole(random, 5, 5);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral("　") + shown(a) + QStringLiteral(" さい　の　父と、３才　下の母、　こどもは　") +
                shown(b) +
                QStringLiteral("　才の　ふたごです　合計　年令を　     "
                               "４人でわった　へいきん年令は　何才　になりますか？　　(あまりはいらない）"),
            answer(wholeQuotient(a + (a - 3) + b * 2, 4))};
}

// The same question every time: nothing is drawn and neither value is touched.
WordProblem fullTurnInRightAngles(RandomSource &, DrawnValues)
{
    // The random source is left where it was, so this question does not shift the numbers drawn
    // after it. The answer is 360 ÷ 90.
    return {QStringLiteral("円の中心から　まよこに　水平に　線を　引きました。こんどは　まうえに　線をひきま"
                           "した。これで　出来た　角度は　直角（９０度）　です。円の中心を　一周する角度は　"
                           "直角の　何倍ですか　？(ヒント円の中心を　一周する角度は360度）　"),
            answer(4)};
}

// The short hand moves 30 degrees an hour, the same rate as the 90 degrees in three hours of the
// hint. From 2 to 6 it turns 4 × 30 = 120. The later hour starts at 5, above the range of the
// earlier one, so the difference stays positive.
WordProblem hourHandAngle(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 2, 1);
    values.second = drawWhole(random, 3, 5);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral(" ママは　昼の　　") + shown(a) + QStringLiteral(" 時から 　") + shown(b) +
                QStringLiteral(" 時　まで　どこかに出かけました。時計の短針の　動いた　角度は　何度　ですか？"
                               "（ヒント、３時間は　９０度）"),
            answer((b - a) * 30)};
}

// The long hand moves 6 degrees a minute, from 360 ÷ 60. Turning it back 250 degrees is answered
// as 41 minutes, the leftover 4 degrees being dropped. Only the first value is set.
WordProblem minuteHandTurnedBack(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 160, 200);
    const double a = values.first;
    return {QStringLiteral(
                " 魔法つかいの　ポッターは　遊びすぎて宿題が　終わらないので　時計の長いはりを こっそり　") +
                shown(a) +
                QStringLiteral(" 度　もどしました。何分間　時間を　もどしましたか（ヒント、３６０度÷６０分）"
                               "？(あまりは　いらない）"),
            answer(wholeQuotient(a, 6))};
}

// The right angle is the fixed A of a question that never changes.
WordProblem quadrilateralAngleSum(RandomSource &, DrawnValues values)
{
    // Storing 90 puts the constant where a drawn number would stand, and the answer follows as 90
    // × 4 = 360. The text does not print it.
    values.first = 90;
    const double a = values.first;
    return {QStringLiteral(" 三角形の　内側の三つの角度を　たすと　１８０度です。四角形の　内側の　四つの角度"
                           "　たすと　何度ですか。（かならず　おぼえよう！） "),
            answer(a * 4)};
}

// The right angle takes 90 of the 180 degrees, so the two others share 90. The given angle must
// stay under 90 for a positive answer; 40 leaves 50.
WordProblem rightTriangleOtherAngle(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 60, 15);
    const double a = values.first;
    return {QStringLiteral(" 直角三角形の　内側の一つの角度  ") + shown(a) +
                QStringLiteral(" 度　です。のこりのかくどは　何度ですか？"),
            answer(90 - a)};
}

WordProblem holesAroundDisc(RandomSource &random, DrawnValues values)
{
    // The number of holes divides 360, so the draw starts at 2 rather than 0. Many counts do not
    // divide evenly: 7 holes give 51 with the remainder dropped.
    values.first = drawWhole(random, 23, 2);
    const double a = values.first;
    return {QStringLiteral(" 円板に　コンパスで　丸を　かきました。その線じょうに　等分に　") + shown(a) +
                QStringLiteral("　個の　穴をあけます。　一つの角度は　何度ですか？(あまりは　いらない）"),
            answer(wholeQuotient(360, a))};
}

// The three angles given start at 200 together and stay below 360, so the last angle is positive:
// 250 leaves 110.
WordProblem quadrilateralLastAngle(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 120, 200);
    const double a = values.first;
    return {QStringLiteral(" 四角形の　三つの角度の　合計は　") + shown(a) +
                QStringLiteral(" 度　でした。のこり　一個の　角度は　何度　ですか　？"),
            answer(360 - a)};
}

// Row 5. Areas, money, weights, a capacity, heights, tatami mats, and decimal sums and products.

WordProblem sheetArea(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 95, 15);
    values.second = drawWhole(random, 95, 15);
    const double a = values.first;
    const double b = values.second;
    // Sheets are one metre square, so their count is also the area in square metres. Three rows
    // short by 5 remove 3 × 5 = 15, making 20 by 30 come to 585. The 15 must follow any change to
    // the numbers in the text.
    return {QStringLiteral("１メートル　四角の　シートが　たてに　") + shown(a) +
                QStringLiteral("個、   よこに　") + shown(b) +
                QStringLiteral(" 個ならべてあります。　３れつだけ　５こ　すくないです。 "
                               "面積は　何平方メートル　ありますか？"),
            answer(a * b - 15)};
}

WordProblem partyTickets(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 3, 2);
    values.second = drawWhole(random, 100, 300);
    const double a = values.first;
    const double b = values.second;
    // The price is already in units of 10000 yen and the answer is asked in the same unit, so no
    // factor of 10000 appears: 3 × 320 is 960.
    return {QStringLiteral(" 　一人　") + shown(a) + QStringLiteral("万円　の　パーティー券 、 ") + shown(b) +
                QStringLiteral(" 枚　うれました。 合計は 何万円に　なりますか。？"),
            answer(a * b)};
}

// Both weights are held in grams and divided by 1000 only for the text. The pupil reads 4.2 and
// 3.5 kilos, while the answer comes from whole grams, 4200 - 3500 = 700. The first range lies
// wholly above the second, as the question takes the boy to be heavier.
WordProblem birthWeightDifference(RandomSource &random, DrawnValues values)
{
    values.first = drawTimes(random, 5, 40, 100);
    values.second = drawTimes(random, 9, 30, 100);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral("ぼく は ") + shown(a / 1000) +
                QStringLiteral(" キロ で うまれたそうです 、いもうとは ") + shown(b / 1000) +
                QStringLiteral(" キロ で うまれました。  なんグラム　ぼくが　おもかったでしょうか？"),
            answer(a - b)};
}

WordProblem meatPieceGrams(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 9, 1);
    values.second = drawWhole(random, 5, 4);
    const double a = values.first;
    const double b = values.second;
    // The whole weight is a * b kilos so that cutting it into b pieces leaves exactly a kilos
    // each. The answer changes unit: 12 kilos in 4 pieces is 3 kilos, typed as 3000 grams.
    return {QStringLiteral("重さ　") + shown(a * b) + QStringLiteral("キロ　の　肉を　") + shown(b) +
                QStringLiteral("　等分に　切りました。 １個　の　重さは　何グラム　ですか？   "),
            answer(a * 1000)};
}

// The second value is the numerator over a fixed 10, drawn low enough that less than the whole
// bottle is used. Multiplying before dividing keeps the working in whole numbers until the last
// step: 7 × 4 ÷ 10 = 2.8.
WordProblem waterUsed(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 5, 5);
    values.second = drawWhole(random, 5, 3);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral(" 無人島で　") + shown(a) + QStringLiteral("　リットルの　水筒も　 ") + shown(b) +
                QStringLiteral("／10  つかいました。　　何リットル つかいましたか？"),
            answer(a * b / 10)};
}

// The heights are drawn in centimetres and held in metres, so the answer is
// brought back to the hundredths it was drawn in.
WordProblem heightDifference(RandomSource &random, DrawnValues values)
{
    values.first = randomDecimal(random, 20, 160, 100);
    values.second = randomDecimal(random, 15, 1, 100);
    const double a = values.first;
    const double b = values.second;
    // The difference b is drawn and the mother's height is derived from it, so she comes out
    // shorter: 1.70 and 0.08 show 1.70 and 1.62, with 0.08 as the answer.
    return {QStringLiteral("父の　身長は ") + shown(a) + QStringLiteral("　メートルです。 母の　身長 ") +
                shown(a - b) + QStringLiteral("　メートルです。身長差は　なんメートルですか？"),
            decimalAnswer(b)};
}

// Two mats cover one unit of the floor area shown, as the hint says, so 6 units take 12 mats.
WordProblem tatamiMats(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 5, 4);
    const double a = values.first;
    return {QStringLiteral(" 私の家の　リビング　広さ　は　　") + shown(a) +
                QStringLiteral(" 坪（つぼ）あるそうです、たたみ　何枚　ひけるでしょう。　("
                               "ヒント　たたみ２枚分　が　１つぼ　です）？"),
            answer(a * 2)};
}

// Two odd sides leave a half, which the pupil must type because no remainder is waived here: 17 ×
// 21 ÷ 2 = 178.5. Halves are exact in binary, so plain answer is enough.
WordProblem halfPlotArea(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 25, 15);
    values.second = drawWhole(random, 25, 15);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral("たてが　") + shown(a) + QStringLiteral("メートル、よこが　") + shown(b) +
                QStringLiteral("メートル の　土地を 半分にわけると　面積は　なん平方メートル　ですか？ "),
            answer(a * b / 2)};
}

WordProblem fishLandedTotal(RandomSource &random, DrawnValues values)
{
    values.first = randomDecimal(random, 35, 15, 10);
    values.second = randomDecimal(random, 35, 15, 10);
    const double a = values.first;
    const double b = values.second;
    // The sum of two values in tenths can pick up a small error from each, which is why it goes
    // through decimalAnswer: 15.3 and 20.4 should be typed as 35.7.
    return {QStringLiteral("港の今日の　魚の水あげは　") + shown(a) +
                QStringLiteral("トンです。昨日の水あげ　") + shown(b) +
                QStringLiteral("トンです。  　合計　何トン　ですか？"),
            decimalAnswer(a + b)};
}

// Only the weight is in tenths, but multiplying by the number of loads multiplies its rounding
// error too, so the product also needs decimalAnswer: 2.7 × 4 = 10.8.
WordProblem loadCarried(RandomSource &random, DrawnValues values)
{
    values.first = randomDecimal(random, 99, 1, 10);
    values.second = drawWhole(random, 4, 3);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral(" 重さ ") + shown(a) + QStringLiteral(" キロの荷物を　") + shown(b) +
                QStringLiteral(" 個はこびました。　  合計何キロ　はこんだでしょう？"),
            decimalAnswer(a * b)};
}

// Row 6. Halves and tenths, body weights, sweets, money in units of 10000 yen, bottles and percentages.

// The cakes, whole or half, are the one number written from its double value.
WordProblem cakesPerGuest(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 8, 8);
    values.second = drawWhole(random, 3, 2);
    const double a = values.first;
    const double b = values.second;
    // The share b + 0.5 is the answer, and the cakes are that share times the guests, written as a
    // * b + 0.5 * a. Nine guests at 2.5 each need 22.5 cakes; an even number of guests gives a
    // whole number.
    return {QStringLiteral("家（いえ）で パーティを ひらきます。ケーキを　") + shownDouble(a * b + 0.5 * a) +
                QStringLiteral(" 個用意しました。    全員で") + shown(a) +
                QStringLiteral(" 人　います。　ケーキは　ひとり　何個　たべれますか (小数点以下も計算）？"),
            answer(b + 0.5)};
}

// The hours are the answer and the distance is worked from them: 2 hours at 36.5 show 73
// kilometres. The half makes the pupil divide by a decimal and still reach a whole number.
WordProblem drivingHours(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 3, 1);
    values.second = drawPlusHalf(random, 9, 35);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral(" みんなで　ドライブに　行きました。きょりが　") + shown(a * b) +
                QStringLiteral(" キロ　あります。、一時間で　") + shown(b) +
                QStringLiteral("　キロ　はしるとして　　何時間　かかりましたか？"),
            answer(a)};
}

// The pupil's age is drawn and the old man's is derived from it, so 8 and 7.5 show an age of 60.
// An odd age gives the old man a half year, as 9 × 7.5 = 67.5.
WordProblem ageFromTimesOlder(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 5, 7);
    values.second = drawPlusHalf(random, 3, 7);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral("となりの　おじいさんのねんれいは") + shown(a * b) +
                QStringLiteral("才 、  おじいさんは　私の　") + shown(b) +
                QStringLiteral("　ばい　としよりです。わたしの年令は　何才ですか？　"),
            answer(a)};
}

// Both weights are in tenths of a kilo, so the difference is corrected like the other decimal
// answers: 60.2 - 10.5 = 49.7. The father's range starts at 55.5, well above the girl's, so it is
// not negative.
WordProblem bodyWeightDifference(RandomSource &random, DrawnValues values)
{
    values.first = randomDecimal(random, 255, 555, 10);
    values.second = randomDecimal(random, 105, 80, 10);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral("体重　　") + shown(a) + QStringLiteral(" キロ　の　おとうさんと　 ") + shown(b) +
                QStringLiteral(" キロ　の　女の子の 体重差は　何キロですか？ "),
            decimalAnswer(a - b)};
}

WordProblem sweetsInOneFile(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 5, 5);
    values.second = drawWhole(random, 5, 5);
    const double a = values.first;
    const double b = values.second;
    // As with the bottles, the total and the count across are given and the count deep has to be
    // found first. Seven deep at 0.5 grams weigh 3.5, whatever b is.
    return {QStringLiteral("重さ１個 ０．５グラムの　おかし が　") + shown(a * b) +
                QStringLiteral("こ　あります。　よこに  ") + shown(b) +
                QStringLiteral("こ　　ならべます、　たてに　ならんでいる おかし の 重さは 何グラム ですか？"),
            answer(a * 0.5)};
}

// The children are made a multiple of the toys so that one toy falls to exactly b children: 20
// toys and 100 children give one in 5.
WordProblem childrenPerDragonfly(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 15, 15);
    values.second = drawWhole(random, 19, 2);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral("子供に おじいさんたちが 竹トンボを　　") + shown(a) +
                QStringLiteral(" 個 つくりました。 ") + shown(a * b) +
                QStringLiteral(" 人の 子供が います。竹とんぼを もらえるのは 何人に 一人ですか？"),
            answer(b)};
}

WordProblem moneyInTenThousands(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 89, 5);
    // The count b serves for both the 1000 yen notes and the 100 yen coins, 1100 yen together.
    // Since it is a multiple of 100, they add 110000 yen for each hundred, which is 11 whole units
    // of 10000.
    values.second = drawTimes(random, 5, 5, 100);
    const double a = values.first;
    const double b = values.second;
    // With 20 large notes and 600 of each smaller piece the sum is 200000 + 600000 + 60000 =
    // 860000, answered as 86. Drawing b in smaller steps could leave a fraction, which the text
    // does not prepare the pupil for.
    return {
        QStringLiteral("　１００００円　が ") + shown(a) + QStringLiteral(" 枚、１０００円 が ") + shown(b) +
            QStringLiteral(" 枚、　１００円 を ") + shown(b) +
            QStringLiteral(
                " 枚　もっています、合計 何万円 に なりますか？ （万の位の ０、 ４個は 答えなくてよい。）"),
        answer((10000 * a + b * 1000 + b * 100) / 10000)};
}

// Bottles per shelf times shelves gives the bottles, times 2 litres, times the nine tenths filled:
// 6 × 7 × 2 × 0.9 = 75.6. The factor 0.9 is not exact in binary, but it enters once, on whole
// numbers, so rounding to single in the answer is enough.
WordProblem bottledLitres(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 15, 5);
    values.second = drawWhole(random, 15, 5);
    const double a = values.first;
    const double b = values.second;
    return {
        QStringLiteral(" ひとつの　たなに　２ リットル　の　ペットボトル　が　") + shown(a) +
            QStringLiteral("本　あります、たなは") + shown(b) +
            QStringLiteral(
                "だんあります。   ボトルの なかみ の 量は ９／１０です。 合計　なんリットル　ありますか？ "),
        answer(a * b * 2 * 0.9)};
}

// The percentage is the answer and the number of females is worked from it. Both values are
// multiples of ten, so b * a / 100 is a whole number of dogs: 40 percent of 30 is 12. A percentage
// outside the tens could print a fraction of a dog.
WordProblem femaleDogPercentage(RandomSource &random, DrawnValues values)
{
    values.first = drawTimes(random, 3, 4, 10);
    values.second = drawTimes(random, 2, 3, 10);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral(" ワンワンランドに 犬が　") + shown(b) +
                QStringLiteral("　匹　います。        そのうち めすは　") + shown(b * a / 100) +
                QStringLiteral(" 匹　です。めすは 全体の 何パーセントですか　？(ヒント、  "
                               "パーセント＝めすの数×１００ ÷ 全体の数）"),
            answer(a)};
}

// Built like the dog question, with the cars counted from the percentage: 60 percent of 120 spaces
// is 72 cars. The percentage stays under 100, so there are fewer cars than spaces.
WordProblem parkedCarPercentage(RandomSource &random, DrawnValues values)
{
    values.first = drawTimes(random, 3, 5, 10);
    values.second = drawTimes(random, 15, 5, 10);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral(" 駐車場に　車が　 ") + shown(b * a / 100) +
                QStringLiteral("　台　はいっています、 駐車場は 全部　") + shown(b) +
                QStringLiteral(" 台　とめられます。全体の何パーセント とまってますか？        (ヒント、   "
                               "パーセント＝車の数×１００ ÷ 全体の数） "),
            answer(a)};
}

} // namespace

// The question functions have internal linkage, so this table is how other source files reach
// them. A new function has no effect until it is entered here.
const std::array<CatalogueRow, 4> &catalogueRows3To6()
{
    // The array starts at row 3, so a catalogue row number less 3 is its index. The position
    // within a row chooses the question, so reordering entries changes which one a given place
    // yields. Adding a row means changing the size here and in the return type.
    static constexpr std::array<CatalogueRow, 4> rows{{
        {battingAverage, pebblesAgainstCarats, greatGrandmotherTimesOlder, fatherAgainstChildren,
         voyagePerDay, witchSpeed, bridgeCostPerHundredMetres, bottlesInOneFile, minutesPerQuestion,
         changeFromTenThousandYen},
        {pupilsBehindRie, salesPerCustomer, averageFamilyAge, fullTurnInRightAngles, hourHandAngle,
         minuteHandTurnedBack, quadrilateralAngleSum, rightTriangleOtherAngle, holesAroundDisc,
         quadrilateralLastAngle},
        {sheetArea, partyTickets, birthWeightDifference, meatPieceGrams, waterUsed, heightDifference,
         tatamiMats, halfPlotArea, fishLandedTotal, loadCarried},
        {cakesPerGuest, drivingHours, ageFromTimesOlder, bodyWeightDifference, sweetsInOneFile,
         childrenPerDragonfly, moneyInTenThousands, bottledLitres, femaleDogPercentage, parkedCarPercentage},
    }};
    // The array is static, so the returned reference stays valid after the call and repeated calls
    // share one table.
    return rows;
}

} // namespace kivora::wordproblems
