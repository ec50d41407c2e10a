#include "word_problem_rules.h"

#include <QString>

#include <cmath>

namespace kivora::wordproblems {

namespace {

// Every value of these rows is a whole number, so each answer is worked in
// double precision from the stored values and rounded once to single.

// 億, 兆 and 万 add 8, 12 and 4 zeros to a number; the question is the count of
// zeros, whatever the number shown before the unit.
WordProblem zerosOfOku(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 9999, 1);
    v.second = 8;
    const double a = v.first;
    const double b = v.second;
    return {shown(a) + QStringLiteral("　億円は　０が　右に　何個　つきますか ？"), answer(b)};
}

WordProblem zerosOfCho(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 9999, 1);
    v.second = 12;
    const double a = v.first;
    const double b = v.second;
    return {shown(a) + QStringLiteral("  兆円は　０が　右に　何個　つきますか？"), answer(b)};
}

WordProblem zerosOfMan(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 9999, 1);
    v.second = 4;
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral(" ") + shown(a) + QStringLiteral(" 万円は　０が　右に　何個　つきますか？　"),
            answer(b)};
}

WordProblem beefInKilograms(RandomSource &random, DrawnValues v)
{
    v.first = drawTimes(random, 9, 1, 1000);
    v.second = drawWhole(random, 5, 4);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral("重さ　") + shown(a) + QStringLiteral("　グラムの　牛肉が　　") + shown(b) +
                QStringLiteral("　個　ありますいます。合計の重さは　なんキロ　ですか？"),
            answer(a / 1000 * b)};
}

// Packs of five hundred sheets, weighed in grams a sheet.
WordProblem copyPaperInKilograms(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 9, 5);
    v.second = drawWhole(random, 99, 100);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral(" １枚の　重さ　") + shown(a) +
                QStringLiteral(" グラムの　５００枚入り　コピー用紙 が　") + shown(b) +
                QStringLiteral("　個　あります。　　何キロ　の　重さですか　？"),
            answer(a * 500 * b / 1000)};
}

WordProblem colouredPaperShared(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 99, 102);
    v.second = drawWhole(random, 19, 9);
    const double a = v.first;
    const double b = v.second;
    return {
        QStringLiteral(" 色紙が　") + shown(a) + QStringLiteral("　枚　あります。　　") + shown(b) +
            QStringLiteral(" 人　で　わけると　ひとり　何枚に　なりますか？(あまりは　こたえなくてよい）"),
        answer(wholeQuotient(a, b))};
}

// Notes of 1000 and 100 dollars and seven of 10 dollars, shared by three brothers.
WordProblem savingsShared(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 9, 2);
    v.second = drawWhole(random, 25, 5);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral("　３人　兄弟で　たくわえた貯金ばこ　を　開けると、１０００ドル　を　") +
                shown(a) + QStringLiteral(" 枚、　１００ドルを　　") + shown(b) +
                QStringLiteral(" 枚、１０ドルが　７ "
                               "枚　ありました。　３人　で　わけると　一人　何ドルに　なりますか？("
                               "あまりは　こたえなくてよい）"),
            answer(wholeQuotient(1000 * a + 100 * b + 70, 3))};
}

// Bottles of 2 litres and of 10 decilitres (1 litre each), shared by five shops.
WordProblem bottlesShared(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 989, 10);
    v.second = drawWhole(random, 99, 10);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral("　配達用の　２ リットル　の　ボトル　が　　") + shown(a) +
                QStringLiteral(" 本　と 　１０デシリットル　が　") + shown(b) +
                QStringLiteral("本　あります。 "
                               "５つの店に　同数　はいたつ　します。ひとつの店に　なんリットルに　なりますか"
                               "？　(あまりは　こたえなくてよい）"),
            answer(wholeQuotient(2 * a + b, 5))};
}

WordProblem herdOfPigs(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 299, 100);
    v.second = drawWhole(random, 19, 20);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral("ぶたを　") + shown(a) + QStringLiteral("　ひき　かっています.。一匹の重さ　") +
                shown(b) + QStringLiteral("　キロです。　合計　何キロ　ですか？"),
            answer(a * b)};
}

// Two adults and two children at half price pay three adult fares there and
// back and three adult nights.
WordProblem familyTrip(RandomSource &random, DrawnValues v)
{
    v.first = drawTimes(random, 150, 300, 10);
    v.second = drawTimes(random, 10, 10, 1000);
    const double a = v.first;
    const double b = v.second;
    return {
        QStringLiteral(" 家族旅行を　父が　計画しています。　交通費　大人　片道　") + shown(a) +
            QStringLiteral("　円、　一泊　大人　一人　") + shown(b) +
            QStringLiteral("　円　の　温泉に "
                           "家族４人で　でかけます。こども２人は　半額です。合計　いくらに　なりますか？"),
        answer((2 * a + b) * 3)};
}

// The text gives the whole rope in metres; the answer is one piece in centimetres.
WordProblem ropeCutIntoPieces(RandomSource &random, DrawnValues v)
{
    v.first = drawTimes(random, 7, 4, 100);
    v.second = drawWhole(random, 5, 5);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral(" 長さ  ") + shown(a * b / 100) + QStringLiteral(" メートル(m)の ひも　を　") +
                shown(b) + QStringLiteral(" 本に　切ります。　１本　なんセンチ(cm)　に　なりますか？　"),
            answer(a)};
}

// The text gives the rope and what is left over; the diameter is the
// circumference divided by 3, as the problem itself says.
WordProblem ropeRoundATree(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 9, 1);
    v.second = drawWhole(random, 9, 1);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral(" ") + shown(a * 3 + b) +
                QStringLiteral("メートル（m）の　ひもで　たいぼくの　円周を　はかると　") + shown(b) +
                QStringLiteral("　メートル　あまりました。 この　   たいぼくの　直径は　何メートルですか？　 "
                               "     (円周の長さ÷３＝直径として計算のこと）　"),
            answer(a)};
}

// A metres a second for B minutes, in kilometres.
WordProblem carDistance(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 19, 10);
    v.second = drawWhole(random, 25, 35);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral(" 1秒間に　") + shown(a) + QStringLiteral("メートル（m）で　走る車は　") +
                shown(b) + QStringLiteral("分　たつと　何キロメートル(m)　すすんでいますか。？　"),
            answer(a * b * 60 / 1000)};
}

WordProblem vegetables(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 99, 101);
    v.second = drawWhole(random, 99, 101);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral(" スーパー　で　やさい　を　") + shown(a) + QStringLiteral(" 円　３個　と　") +
                shown(b) + QStringLiteral("　円　７個　かいました　いくらになりますか？　"),
            answer(3 * a + 7 * b)};
}

// The 23 and the 37 seconds make one more minute at 250 metres a minute.
WordProblem bicycleRoundTrip(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 19, 10);
    v.second = drawWhole(random, 19, 10);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral(" となり町に　行くのに　自転車で　") + shown(a) +
                QStringLiteral("　分　２３秒　帰りは　　") + shown(b) +
                QStringLiteral("　分　３７秒　かかりました。自転車は　毎分２５０メートル　すすみます。　　お"
                               "うふく　何キロ　ありましたか　？"),
            answer((a + b + 1) * 250 / 1000)};
}

WordProblem walkHome(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 19, 10);
    v.second = drawWhole(random, 19, 10);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral("学校から　とちゅうにある　ともだちの家　まで　") + shown(a) +
                QStringLiteral("　分、ぼくの家は　友だちの　家から　") + shown(b) +
                QStringLiteral(" 分　かかります。１分間に　４０メートル　あるくとして、学校から　ぼくの　家は"
                               "　何キロメートル　ありますか　？"),
            answer((a + b) * 40 / 1000)};
}

// The lowest temperature is written below zero.
WordProblem temperatureDifference(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 9, 33);
    v.second = drawWhole(random, 19, 10);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral(" 地球上　今日の　さいこう気温 は  ") + shown(a) +
                QStringLiteral(" ど（℃）です。 さいてい気温は　") + shown(-b) +
                QStringLiteral("　ど（℃）です。 温度差　なんどですか？"),
            answer(std::abs(a + b))};
}

WordProblem buildingArea(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 89, 50);
    v.second = drawWhole(random, 89, 50);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral(" 新しく出来た　ビルは　たて　") + shown(a) +
                QStringLiteral(" メートル（m)、よこ ") + shown(b) +
                QStringLiteral(" メートル（m)、面積（めんせき）平方メートルを　もとめてください。 　"),
            answer(a * b)};
}

// The price is per 100 grams, ten of which make a kilogram.
WordProblem beefByWeight(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 9, 1);
    v.second = drawTimes(random, 19, 50, 10);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral(" 肉屋で  牛肉を ") + shown(a) +
                QStringLiteral(" キログラム　かいました。   １00グラム　") + shown(b) +
                QStringLiteral("　円です。 いくらになりますか？"),
            answer(a * 10 * b)};
}

// Two magazines with a tax of five per cent; the problem draws no second value.
WordProblem magazinesWithTax(RandomSource &random, DrawnValues v)
{
    v.first = drawTimes(random, 50, 50, 10);
    const double a = v.first;
    return {QStringLiteral("本屋 で  １冊 ") + shown(a) +
                QStringLiteral(" 円の ざっし　を  ２冊  "
                               "かいました。　消費税（しょうひぜい）　５パーセント　です。　合計いくらですか "
                               "？　（ヒント、消費税は　買った金がくの半分から　０ を １こ　とる）"),
            answer(a * 2 * 1.05)};
}

WordProblem pupilsInRows(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 35, 15);
    v.second = drawWhole(random, 35, 15);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral("体育さいで　せいとを　") + shown(a * b) + QStringLiteral(" 人を、 ") + shown(b) +
                QStringLiteral(" れつに　ならばせます。　１列にせいとは　なんにんいますか ？  "),
            answer(a)};
}

WordProblem applesInBoxes(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 20, 20);
    v.second = drawWhole(random, 9, 16);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral("りんごを　しゅうかくしました。　　") + shown(a * b) +
                QStringLiteral(" こ　あります。　") + shown(b) +
                QStringLiteral("　個　ずつ　はこずめします。ダンボールは　何はこ　よういしますか？"),
            answer(a)};
}

// Heisei B is the year 1988 + B and Showa n the year 1925 + n, so a grandmother
// who is A this year was born in Showa 63 + B − A. The oldest grandmothers of
// the earliest years were born before Showa began; their answer is the same
// count, 0 or below.
WordProblem grandmothersBirthYear(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 25, 55);
    v.second = drawWhole(random, 5, 13);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral("おばーさんの　年令は　　") + shown(a) +
                QStringLiteral(" さい、　今年は　平成　") + shown(b) +
                QStringLiteral(" 年 とすると、 おばあさんは　昭和　何年　生まれですか　"),
            answer(63 + b - a)};
}

WordProblem parcels(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 19, 10);
    v.second = drawWhole(random, 9, 11);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral(" 宅配センターに　　おもさが　ぜんぶで　") + shown(a * b) +
                QStringLiteral(" キロ　の　にもつがあります。１個　") + shown(b) +
                QStringLiteral("　キロ　です。はいたつする　荷物は　なんこですか？"),
            answer(a)};
}

WordProblem sweetsLeftOver(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 99, 101);
    v.second = drawWhole(random, 9, 11);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral(" ") + shown(a) + QStringLiteral(" こ　ある　おかし　を　 ") + shown(b) +
                QStringLiteral(" はこに　わけると　あまり　は　なんこ　ですか？"),
            answer(wholeRemainder(a, b))};
}

// B cards to each of seven people.
WordProblem cardsLeftOver(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 140, 111);
    v.second = drawWhole(random, 5, 11);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral(" ") + shown(a) + QStringLiteral(" 枚の　カードを ") + shown(b) +
                QStringLiteral(" 枚　ずつ　７人に　くばりました。　のこり枚数は　何枚か？"),
            answer(a - b * 7)};
}

// Boxes of a hundred million yen and of ten million yen, counted in hundred millions.
WordProblem boxesOfMoney(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 15, 150);
    v.second = drawTimes(random, 15, 15, 10);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral("１億円のアルミの　はこが　") + shown(a) +
                QStringLiteral(" 個、１千万円　の　はこが　") + shown(b) +
                QStringLiteral(" 個　あります。ぜんぶで 何億円　ありますか？"),
            answer(a + b / 10)};
}

// Bottles of 5 decilitres, half a litre each.
WordProblem bottlesOfCola(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 9, 5);
    v.second = drawWhole(random, 9, 5);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral(" ５デシリットル　の　コーラ　を　たてに　") + shown(a) +
                QStringLiteral(" 本　よこに　") + shown(b) +
                QStringLiteral(" 本　ならべました。　コーラ　は　なんリットル　ありますか？"),
            answer(a * b / 2)};
}

// The box is as deep as it is long, so its length shows twice.
WordProblem volumeOfABox(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 5, 10);
    v.second = drawWhole(random, 5, 10);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral("たて　") + shown(a) + QStringLiteral(" センチ、よこ　") + shown(b) +
                QStringLiteral("　センチの はこ　があります。　ふかさは　") + shown(a) +
                QStringLiteral("　センチです。この中に入る水の量（たいせき）は　何立方センチですか？（ヒント"
                               "、たて×よこ×ふかさ＝たいせき）"),
            answer(a * a * b)};
}

// The minutes are a whole number of hours.
WordProblem runnersDistance(RandomSource &random, DrawnValues v)
{
    v.first = drawWhole(random, 5, 10);
    v.second = drawTimes(random, 5, 2, 60);
    const double a = v.first;
    const double b = v.second;
    return {QStringLiteral(" １時間で　") + shown(a) + QStringLiteral(" キロ　走る　ランナーは ") + shown(b) +
                QStringLiteral(" 分で　何メートル　地点に いますか？  (ヒント　１キロは　１０００メートル）"),
            answer(a * b / 60 * 1000)};
}

} // namespace

const std::array<CatalogueRow, 3> &catalogueRows0To2()
{
    static const std::array<CatalogueRow, 3> rows{
        CatalogueRow{zerosOfOku, zerosOfCho, zerosOfMan, beefInKilograms, copyPaperInKilograms,
                     colouredPaperShared, savingsShared, bottlesShared, herdOfPigs, familyTrip},
        CatalogueRow{ropeCutIntoPieces, ropeRoundATree, carDistance, vegetables, bicycleRoundTrip, walkHome,
                     temperatureDifference, buildingArea, beefByWeight, magazinesWithTax},
        CatalogueRow{pupilsInRows, applesInBoxes, grandmothersBirthYear, parcels, sweetsLeftOver,
                     cardsLeftOver, boxesOfMoney, bottlesOfCola, volumeOfABox, runnersDistance},
    };
    return rows;
}

} // namespace kivora::wordproblems
