/*
 * Turns out thirty kinds of arithmetic questions in Japanese, ten to a row, each with the answer
 * it expects. A rule puts its operands into values, reads them back as doubles and builds both the
 * wording and the answer from those doubles, so the two cannot drift apart. Several questions
 * print the product of the two operands and ask for one factor, which keeps the division free of
 * remainders. Constants such as a fixed distance or a discount stand in the wording as well as in
 * the formula. The table at the end fixes the place of every rule in its row.
 */
#include "word_problem_rules.h"

namespace kivora::wordproblems {

namespace {

// Answers worked in double precision from whole numbers lie close enough to their
// decimals to be rounded once to single, also where they have three decimals;
// those worked from values drawn in twentieths or hundredths carry the error of
// those singles and are brought back to their hundredths.

// Row 7. People in rows, distances in kilometres, a catch in tonnes, a sale, speeds and a waiting time.

WordProblem concertQueue(RandomSource &random, DrawnValues values)
{
    // The two draws are separate statements, so they take from the random source in a fixed order;
    // exchanging them would give other problems for the same sequence.
    values.first = drawWhole(random, 5, 6);
    values.second = drawWhole(random, 150, 150);
    const double a = values.first;
    const double b = values.second;
    // The speaker is number b from the front with b + 10 people behind, so a row holds b + b + 10,
    // the speaker counted once. With a = 6 and b = 150 that is 6 * 310 = 1860.
    return {QStringLiteral("コンサート会場に　人が　") + shown(a) +
                QStringLiteral(" れつに おなじ人数　ならんでいます。私たちは　まえから　") + shown(b) +
                QStringLiteral("　番目です。うしろには　") + shown(b + 10) +
                QStringLiteral(" 人　います。全員で何人いますか。 ？"),
            answer(a * (b + b + 10))};
}

WordProblem sprintDistanceOfOneRow(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 5, 10);
    values.second = drawWhole(random, 5, 8);
    const double a = values.first;
    const double b = values.second;
    // The text gives a * b pupils in b rows, so one row holds exactly a and b drops out of the
    // answer. With a = 8 they run 8 * 50 = 400 metres, or 0.4 km. The 50 is also written out in
    // the text, so both have to change together.
    return {QStringLiteral(" 運動会 で  生徒が　") + shown(a * b) +
                QStringLiteral(" 人　で　５０メートル　走　を　します。 　") + shown(b) +
                QStringLiteral("列　で　はしります、１列の人数で　走るきょり　は　何キロに　なりますか　？"),
            answer(a * 50 / 1000)};
}

WordProblem relayTeamDistance(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 6, 6);
    values.second = drawTimes(random, 10, 21, 100);
    const double a = values.first;
    const double b = values.second;
    // The runners' average is in metres and the question asks for kilometres: 6 runners at 2100
    // metres make 12600 metres, or 12.6 km.
    return {QStringLiteral("となりの　中学の　駅伝大会で １チーム　") + shown(a) +
                QStringLiteral("　人　で　平均 １人　") + shown(b) +
                QStringLiteral("メートル を はしります。 せんしゅ　ぜんいんで　何キロメートル　走りますか？"),
            answer(a * b / 1000)};
}

// Up to three decimals of a tonne: the answer must not be cut to hundredths.
WordProblem catchInTonnes(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 49, 10);
    values.second = drawWhole(random, 99, 20);
    const double a = values.first;
    const double b = values.second;
    // For example 21 fish of 11 kilos weigh 231 kilos, which is 0.231 tonnes; decimalAnswer would
    // round that to hundredths, hence answer.
    return {QStringLiteral(" りょうに　でた　船が、　平均の重さ　") + shown(a) +
                QStringLiteral("キロ　の　魚を　") + shown(b) +
                QStringLiteral("　匹　とってきました。　合計　何トンの　みずあげですか？"),
            answer(a * b / 1000)};
}

WordProblem discountedSales(RandomSource &random, DrawnValues values)
{
    values.first = drawTimes(random, 15, 11, 100);
    values.second = drawWhole(random, 30, 20);
    const double a = values.first;
    const double b = values.second;
    // The text takes two tenths off the price, so eight tenths are left to pay: 20 boxes at 1100
    // yen bring 22000 * 0.8 = 17600 yen.
    return {QStringLiteral(" お菓子屋さんが　１箱　") + shown(a) + QStringLiteral("円の　お菓子を ") +
                shown(b) +
                QStringLiteral(" 箱　を　２割引きで　売りました。売上金がくは　合計何円に　なりましたか？"),
            answer(a * b * 0.8)};
}

WordProblem cigarettesPerDay(RandomSource &random, DrawnValues values)
{
    // Draws 0.5 to 1.95 packs in steps of a twentieth. With 20 cigarettes to a pack the true
    // answer is therefore a whole number from 10 to 39, and decimalAnswer removes the error of the
    // single.
    values.first = randomDecimal(random, 30, 10, 20);
    const double a = values.first;
    return {QStringLiteral(" おとうさん は 毎日　たばこを　平均で　") + shown(a) +
                QStringLiteral("箱　すいます。　１箱 ２０本　です、        １日何本　すいますか。？"),
            decimalAnswer(a * 20)};
}

WordProblem horseDistance(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 9, 5);
    values.second = drawWhole(random, 5, 2);
    const double a = values.first;
    const double b = values.second;
    // The text adds 30 seconds to the b minutes, which is the 0.5 in the formula. With a = 5 and b
    // = 2 the horse runs 150 seconds, 750 metres, or 0.75 km.
    return {QStringLiteral(" お馬さんは　１秒に　") + shown(a) + QStringLiteral(" メートル　走りました。 ") +
                shown(b) + QStringLiteral("分３０秒　間　走ると　何キロメートル走りましたか ？"),
            answer(a * (b + 0.5) * 60 / 1000)};
}

// The ball always flies at 36 km/h, which is 10 metres a second.
WordProblem pitchTime(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 6, 9);
    // Not drawn, but stored like a drawn operand so that the text and the formula both read it
    // from the same place.
    values.second = 36;
    const double a = values.first;
    const double b = values.second;
    // With b = 36 the divisor is 36000 / 3600 = 10, so a distance of 9 metres takes 0.9 seconds.
    return {QStringLiteral("草野球で　ピッチャー　と　キャッチャーの　あいだ　を　") + shown(a) +
                QStringLiteral("メートル　にしました。　たけし君の　ボールの　スピードは 時速　") + shown(b) +
                QStringLiteral(
                    "キロメートルです。なげてから　キャッチャーミットに　とどくのに　何秒かかりますか　"),
            answer(a / (b * 1000 / 3600))};
}

WordProblem cockroachSpeed(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 20, 20);
    values.second = drawWhole(random, 5, 2);
    const double a = values.first;
    const double b = values.second;
    // The distance shown is a * b centimetres in b seconds, so the speed is a centimetres a second
    // whatever b is; only the change to metres is left. With a = 20 and b = 3 the text says 60
    // centimetres and the answer is 0.2.
    return {QStringLiteral("ごきぶりが穴から出てきて　") + shown(a * b) +
                QStringLiteral("センチメートル　すすみました。　出てきてから") + shown(b) +
                QStringLiteral(" 秒　でした。　１秒間　で　何メートル　すすみましたか　？"),
            answer(a / 100)};
}

WordProblem coasterWait(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 3, 3);
    values.second = drawWhole(random, 50, 50);
    const double a = values.first;
    const double b = values.second;
    // The queue is a * b people and a ride takes b of them, so exactly a rides of 8 minutes are
    // needed and no ride is left partly filled. With a = 4 the sign should say 32 minutes.
    return {QStringLiteral(" デズニ－ランドで　コースター　を　待っている人が　") + shown(a * b) +
                QStringLiteral("人　います。　コースターが１回に乗れる人は　") + shown(b) +
                QStringLiteral("人で　１回に８分間かかります。 　何分待ちの　表示にすればよいですか　？"),
            answer(a * 8)};
}

// Row 8. A percentage of pupils, the hands of a clock, notes and coins, and the area of a box.

WordProblem siblingPupils(RandomSource &random, DrawnValues values)
{
    values.first = drawTimes(random, 9, 3, 10);
    values.second = drawTimes(random, 3, 3, 10);
    const double a = values.first;
    const double b = values.second;
    // As long as both operands are multiples of ten, the division by 100 leaves a whole number of
    // pupils: 30 percent of 90 is 27.
    return {QStringLiteral(" ４年生の　生徒数は　") + shown(a) +
                QStringLiteral(" 人です。　そのうち　２人兄弟は　") + shown(b) +
                QStringLiteral("　パーセントです、兄弟二人の生徒は何人いますか ？"),
            answer(a * b / 100)};
}

WordProblem secondHandDays(RandomSource &random, DrawnValues values)
{
    values.first = drawTimes(random, 10, 1, 1440);
    const double a = values.first;
    // The second hand goes round once a minute and a day has 24 * 60 = 1440 minutes, so the turns
    // must be a multiple of 1440 to give whole days; 2880 turns are 2 days.
    return {QStringLiteral(" 時計の秒針が　") + shown(a) +
                QStringLiteral("回転　しました。何日たちましたか。？"),
            answer(a / 1440)};
}

WordProblem hourHandHours(RandomSource &random, DrawnValues values)
{
    values.first = drawTimes(random, 12, 1, 100);
    const double a = values.first;
    // The short hand passes five small marks an hour, so 100 marks are 20 hours. The hand is
    // turned back, but the answer is the plain count of hours, without a sign.
    return {QStringLiteral("魔女が 時計の　短い針　を　めもり　") + shown(a) +
                QStringLiteral("個　戻しました。   何時間　もどりましたか？"),
            answer(a / 5)};
}

WordProblem minuteHandMinutes(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 5, 1);
    values.second = drawWhole(random, 6, 6);
    const double a = values.first;
    const double b = values.second;
    // Neighbouring numerals are five minutes apart, so going from 2 to 7 takes 25 minutes. The
    // second numeral has to stay larger than the first, since a passage over 12 would come out
    // negative.
    return {QStringLiteral("時計の　長い針が　数字の　") + shown(a) + QStringLiteral(" から　") + shown(b) +
                QStringLiteral(" へと　すすみました。何分　たちましたか？"),
            answer((b - a) * 5)};
}

WordProblem minutesBeforeTheHour(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 11, 1);
    values.second = drawWhole(random, 14, 46);
    const double a = values.first;
    const double b = values.second;
    // The short hand lies between a and a + 1, so the coming hour is a + 1, and a must stay below
    // 12 for that numeral to exist. At 46 minutes past, the answer is 14 minutes before it.
    return {QStringLiteral(" 時計の　短いはりが　") + shown(a) + QStringLiteral(" と　") + shown(a + 1) +
                QStringLiteral(" の　あいだに　あります。長いはりは  　") + shown(b) +
                QStringLiteral(" 分の　ところです。　") + shown(a + 1) +
                QStringLiteral("時　何分前　ですか？"),
            answer(60 - b)};
}

WordProblem minuteHandReading(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 11, 1);
    values.second = drawWhole(random, 4, 1);
    const double a = values.first;
    const double b = values.second;
    // Each numeral stands for five minutes and each small mark beyond it for one: 4 marks past 11
    // is 5 * 11 + 4 = 59. A fifth mark would already be the next numeral.
    return {QStringLiteral("時計の　ながいはりが　") + shown(a) + QStringLiteral(" の　すうじ　から　") +
                shown(b) + QStringLiteral(" めもりのところに　あります。　なんぷん　ですか？"),
            answer(5 * a + b)};
}

WordProblem notesAndCoins(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 3, 3);
    values.second = drawWhole(random, 29, 11);
    const double a = values.first;
    const double b = values.second;
    // The text shows b + 3 coins of 50 yen, so the formula needs the same 3. With a = 3 and b = 11
    // the sum is 30000 + 11000 + 700 = 41700 yen.
    return {QStringLiteral("１００００円　を　") + shown(a) + QStringLiteral("まい、　１０００円を　") +
                shown(b) + QStringLiteral("まい　５０円を　") + shown(b + 3) +
                QStringLiteral("まいもっています、　なん円　ありますか？"),
            answer(10000 * a + 1000 * b + 50 * (b + 3))};
}

WordProblem savingsJar(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 99, 1);
    values.second = drawWhole(random, 999, 1);
    const double a = values.first;
    const double b = values.second;
    // Two kinds of coin are counted apart and then added: 2 of 500 yen and 10 of 50 yen make 1500
    // yen.
    return {QStringLiteral("ママが　へそくりのビンのなかに　５００円　を　") + shown(a) +
                QStringLiteral("まい、　５０円を　") + shown(b) +
                QStringLiteral("まい、いれました。　何円　あるかかぞえて下さい。？"),
            answer(500 * a + 50 * b)};
}

WordProblem flatPriceInOku(RandomSource &random, DrawnValues values)
{
    values.first = drawTimes(random, 3, 2, 100);
    const double a = values.first;
    // A bundle is a million yen and the answer is counted in units of a hundred million, so a
    // hundred bundles make one unit; 300 bundles give 3.
    return {
        QStringLiteral("　お金持ちのＡさんは　１００万円の　たば　を　") + shown(a) +
            QStringLiteral("個　払って　マンションを　購入（こうにゅう）しました。何億円に　なりますか？"),
        answer(a / 100)};
}

WordProblem boxArea(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 30, 30);
    values.second = drawWhole(random, 30, 30);
    const double a = values.first;
    const double b = values.second;
    // Both sides are already in centimetres, so no conversion is needed: 30 by 40 gives 1200.
    return {QStringLiteral("四角形の　たての　長さ　") + shown(a) + QStringLiteral("センチ、よこの長さ　") +
                shown(b) + QStringLiteral("センチの　箱の　面積は　何平方センチメートルですか。？"),
            answer(a * b)};
}

// Row 9. Hours in days, angles, areas, a difference of heights, a perimeter, and lengths.

WordProblem hoursShared(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 4, 1);
    values.second = drawWhole(random, 9, 2);
    const double a = values.first;
    const double b = values.second;
    // The text tells the pupil to leave out the remainder, so only the whole part counts: 4 days
    // are 96 hours, and shared by 7 that is 13. The divisor must never be drawn as 0.
    return {QStringLiteral(" ") + shown(a) + QStringLiteral(" 日を　") + shown(b) +
                QStringLiteral(
                    "  で　わけると　なんじかん　に　なりますか　？　(あまり　は　こたえ　なくてよい）"),
            answer(wholeQuotient(a * 24, b))};
}

// The angle sum of a quadrilateral is the fixed A of a question that never changes.
WordProblem quadrilateralFourthAngle(RandomSource &, DrawnValues values)
{
    values.first = 360;
    const double a = values.first;
    // The three angles are written into the text and into the formula alike; the fourth is 360 -
    // 225 = 135 degrees.
    return {QStringLiteral("　四角形　の　３個の角度が　それぞれ　１２０度、６０度、４５度　です。のこりの角"
                           "度は　いくらですか　？"),
            answer(a - 120 - 60 - 45)};
}

WordProblem isoscelesApexAngle(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 40, 30);
    const double a = values.first;
    // The two angles shown are the equal ones, so each must stay below 90 degrees for a third to
    // be left over. With a = 40 the answer is 100.
    return {QStringLiteral("　二等辺三角形の　ふたつの角度　は　それぞれ　") + shown(a) +
                QStringLiteral(" 度　です。　のこりの角度は　いくらですか　？"),
            answer(180 - a * 2)};
}

WordProblem plotWithoutCorner(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 19, 20);
    values.second = drawWhole(random, 25, 15);
    const double a = values.first;
    const double b = values.second;
    // The corner cut away is 3 by 3 metres, hence the 9: a plot of 20 by 15 metres keeps 291
    // square metres.
    return {QStringLiteral("たて　") + shown(a) + QStringLiteral("メートル、よこ　") + shown(b) +
                QStringLiteral("メートル、の　土地は　一つのかどだけ　３メートル　Ｘ　３メートル　けずられて"
                               "います。 何平方メートル　ありますか？"),
            answer(a * b - 9)};
}

// Two heights in hundredths of a metre; their difference in millimetres is
// brought back to the whole number it is.
WordProblem heightDifferenceInMillimetres(RandomSource &random, DrawnValues values)
{
    // The first height runs from 1.66 to 1.81 and the second from 1.55 to 1.63, so the difference
    // cannot turn negative; at its smallest it is 0.03 metres, or 30 millimetres.
    values.first = randomDecimal(random, 16, 166, 100);
    values.second = randomDecimal(random, 9, 155, 100);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral(" しんちょうが　") + shown(a) + QStringLiteral("メートル　の　パパ　と　　") +
                shown(b) + QStringLiteral(" メートルの　ママ　身長差　は　ミリ　ですか？"),
            decimalAnswer((a - b) * 1000)};
}

WordProblem tablePerimeter(RandomSource &random, DrawnValues values)
{
    // The sides run from 1.00 to 1.54 and from 0.80 to 1.19 metres. Doubling hundredths gives
    // hundredths again, so decimalAnswer loses nothing: 1.54 and 1.19 make 5.46.
    values.first = randomDecimal(random, 55, 100, 100);
    values.second = randomDecimal(random, 40, 80, 100);
    const double a = values.first;
    const double b = values.second;
    return {QStringLiteral("テーブル　の　たての　ながさ　") + shown(a) +
                QStringLiteral("メートル　よこの　ながさ　　") + shown(b) +
                QStringLiteral("メートル　 1周　すると　何メートル　ですか？"),
            decimalAnswer(2 * a + 2 * b)};
}

WordProblem ropePieceCentimetres(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 8, 2);
    values.second = drawWhole(random, 5, 5);
    const double a = values.first;
    const double b = values.second;
    // The rope is shown as a * b metres for b people, so each piece is a metres long and the cut
    // comes out even. With a = 2 the answer is 200 centimetres.
    return {QStringLiteral("　") + shown(a * b) + QStringLiteral(" メートル　の　ひもを　") + shown(b) +
                QStringLiteral("　人　で　おなじ　ながさに　きりました。　ひとり　何センチに　なりますか？"),
            answer(a * 100)};
}

WordProblem doorArea(RandomSource &random, DrawnValues values)
{
    values.first = drawTimes(random, 2, 18, 10);
    values.second = drawTimes(random, 2, 7, 10);
    const double a = values.first;
    const double b = values.second;
    // Both sides are in centimetres, and a square metre is 100 * 100 of their squares, as the hint
    // says: 180 by 70 is 12600, or 1.26 square metres.
    return {QStringLiteral("入口の たての長さ ") + shown(a) + QStringLiteral("センチ よこの 長さ ") +
                shown(b) +
                QStringLiteral("センチの "
                               "ドアの　面積は　何平方メートル　ですか？（ヒント、1平方メートル＝1００００平"
                               "方センチメートル）"),
            answer(a * b / 10000)};
}

WordProblem cardRowMetres(RandomSource &random, DrawnValues values)
{
    values.first = drawWhole(random, 5, 7);
    values.second = drawWhole(random, 9, 20);
    const double a = values.first;
    const double b = values.second;
    // The cards lie end to end, so their lengths add up: 20 cards of 7 centimetres reach 140
    // centimetres, or 1.4 metres.
    return {shown(a) + QStringLiteral(" センチの　カードを　") + shown(b) +
                QStringLiteral(" 枚　もっています。　　ならべると　合計　何メートル　ですか？"),
            answer(a * b / 100)};
}

WordProblem antRowMetres(RandomSource &random, DrawnValues values)
{
    values.first = drawTimes(random, 60, 40, 10);
    values.second = drawWhole(random, 5, 5);
    const double a = values.first;
    const double b = values.second;
    // Here the length is in millimetres, so the divisor is 1000: 400 ants of 5 millimetres make a
    // line of 2 metres.
    return {QStringLiteral(" アリが　") + shown(a) + QStringLiteral("ひき　います。　") + shown(b) +
                QStringLiteral("ミリ　の　ながさ　として　１列に　ならぶと　何メートルに　なりますか？"),
            answer(a * b / 1000)};
}

} // namespace

const std::array<CatalogueRow, 3> &catalogueRows7To9()
{
    // Static storage keeps the returned reference valid after the call. Moving a name within the
    // table moves its question to another place in the catalogue.
    static constexpr std::array<CatalogueRow, 3> rows{{
        {concertQueue, sprintDistanceOfOneRow, relayTeamDistance, catchInTonnes, discountedSales,
         cigarettesPerDay, horseDistance, pitchTime, cockroachSpeed, coasterWait},
        {siblingPupils, secondHandDays, hourHandHours, minuteHandMinutes, minutesBeforeTheHour,
         minuteHandReading, notesAndCoins, savingsJar, flatPriceInOku, boxArea},
        {hoursShared, quadrilateralFourthAngle, isoscelesApexAngle, plotWithoutCorner,
         heightDifferenceInMillimetres, tablePerimeter, ropePieceCentimetres, doorArea, cardRowMetres,
         antRowMetres},
    }};
    return rows;
}

} // namespace kivora::wordproblems
