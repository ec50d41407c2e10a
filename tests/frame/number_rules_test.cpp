/*
 * Pins down the rules that turn typed text into numbers, numbers into text, and random values into
 * whole numbers and decimals. Reading and writing are first tested apart from tables; the tests of
 * roundHundredths and randomDecimal then join them by reading back what numberText wrote, which
 * must give the same single. Random whole numbers are tried on scripted values at the ends of the
 * range and then on the real generator. The tests share no state, so they can run in any order.
 */
#include "frame/number_rules.h"
#include "frame/random_rules.h"
#include "tests/support/scripted_random.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

using namespace kivora;

class NumberRulesTest : public QObject {
    Q_OBJECT
private slots:
    void readAnswer_data();
    void readAnswer();
    void readAnswerBeyondSingleRange_data();
    void readAnswerBeyondSingleRange();
    void readAnswerSurvivesHostileText();
    void numberTextSingle_data();
    void numberTextSingle();
    void numberTextDoubleAndCount();
    void roundHundredths_data();
    void roundHundredths();
    void randomWholeCoversItsRange_data();
    void randomWholeCoversItsRange();
    void generatorStaysInUnitInterval();
    void randomDecimalIsTheNearestSingle();
};

void NumberRulesTest::readAnswer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    // Blanks, tabs and line feeds are skipped even between digits, while a comma or a carriage
    // return ends the number. So 1 035 reads as 1035 but 1,000 as 1.
    QTest::newRow("blank inside") << "1 035" << 1035.0;
    QTest::newRow("blanks, tabs and line feeds anywhere") << " \t1\n2 3" << 123.0;
    QTest::newRow("letters after") << "12.5abc" << 12.5;
    QTest::newRow("comma ends the number") << "1,000" << 1.0;
    QTest::newRow("carriage return ends the number") << "12\r\n34" << 12.0;
    QTest::newRow("plus sign") << "+12" << 12.0;
    QTest::newRow("minus with blank") << "- 5" << -5.0;
    QTest::newRow("minus zero reads as zero") << "-0" << 0.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "12." << 12.0;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("trailing zeros") << "135.0" << 135.0;
    QTest::newRow("exponent") << "1.5e3" << 1500.0;
    QTest::newRow("exponent D") << "2D2" << 200.0;
    QTest::newRow("negative exponent") << "25E-2" << 0.25;
    // An exponent counts only with digits behind it; otherwise the number ends before the letter,
    // and 12e+x reads as 12.
    QTest::newRow("exponent without digits") << "12E" << 12.0;
    QTest::newRow("exponent sign without digits") << "12e+x" << 12.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    // 15 * 16 + 15 = 255. The octal 17 below is 8 + 7 = 15, and 178 gives the same because 8 is no
    // octal digit and ends the number.
    QTest::newRow("hexadecimal") << "&HFF" << 255.0;
    QTest::newRow("hexadecimal lower case") << "&h1a" << 26.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal stops at 8") << "&O178" << 15.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    QTest::newRow("ampersand other letter") << "&X12" << 0.0;
    QTest::newRow("number after letters") << "こ12" << 0.0;
    QTest::newRow("unit after number") << "12こ" << 12.0;
    QTest::newRow("full-width digits") << "１２３" << 123.0;
    QTest::newRow("full-width point and minus") << "－０．５" << -0.5;
    QTest::newRow("full-width plus") << "＋７" << 7.0;
    QTest::newRow("ideographic blank skipped") << "　　５８" << 58.0;
    QTest::newRow("full-width comma ends it") << "１，０００" << 1.0;
    QTest::newRow("leading zeros") << "0007" << 7.0;
    QTest::newRow("tiny") << "0.0001" << 0.0001;
}

void NumberRulesTest::readAnswer()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(kivora::readAnswer(text), value);
}

void NumberRulesTest::readAnswerBeyondSingleRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("single"); // what the answer is compared as

    // The largest single is about 3.4e38, so 1e39 fits a double and still becomes infinite as a
    // single. The same holds for 40 hexadecimal F digits, close to 2 to the power 160.
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("beyond single") << "1e39" << inf;
    QTest::newRow("beyond single, negative") << "-1e39" << -inf;
    QTest::newRow("beyond double") << "1e400" << inf;
    QTest::newRow("huge exponent") << "9e99999999999999999999" << inf;
    QTest::newRow("many digits") << QString(400, QLatin1Char('9')) << inf;
    QTest::newRow("below double") << "1e-400" << 0.0;
    QTest::newRow("hex beyond single") << QStringLiteral("&H") + QString(40, QLatin1Char('F')) << inf;
}

void NumberRulesTest::readAnswerBeyondSingleRange()
{
    QFETCH(QString, text);
    QFETCH(double, single);
    const float value = readSingleAnswer(text);
    QCOMPARE(static_cast<double>(value), single);
    // NaN compares unequal to everything, itself included, so reading has to end in a number or an
    // infinity.
    QVERIFY(!std::isnan(kivora::readAnswer(text)));
}

void NumberRulesTest::readAnswerSurvivesHostileText()
{
    // Random and hostile texts: nothing crashes, nothing reads as NaN, and the
    // single-precision form is always defined.
    QRandomGenerator random(20261221);
    // Digits, signs, exponent and radix letters, blanks and full-width forms fill most of the
    // alphabet, so many texts come close to being numbers. The fixed seed repeats the same texts
    // in every run.
    const char16_t alphabet[] = u"0123456789+-.eEdDhHoO&, \t\n\r\u3000\uFF10\uFF19\uFF0E\uFF0D\uFF0Bxzあ漢";
    // The array also holds the closing zero of the literal, which the 1 leaves out.
    const int letters = static_cast<int>(std::size(alphabet)) - 1;
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int length = static_cast<int>(random.bounded(40));
        for (int j = 0; j < length; ++j)
            text.append(QChar(alphabet[random.bounded(letters)]));
        // The limit keeps the added character below 0xD800, where the surrogates begin.
        if (i % 7 == 0)
            text.append(QChar(static_cast<char16_t>(random.bounded(0xD800))));
        const double value = kivora::readAnswer(text);
        QVERIFY2(!std::isnan(value), qPrintable(text));
        (void)readSingleAnswer(text);
    }
    // A hundred thousand digits overflow a double before the point; behind it they only add
    // precision that a double cannot hold.
    const QString longDigits = QString(100000, QLatin1Char('7'));
    QVERIFY(std::isinf(kivora::readAnswer(longDigits)));
    QCOMPARE(kivora::readAnswer(QStringLiteral("0.") + longDigits), 0.7777777777777778);
}

void NumberRulesTest::numberTextSingle_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("0.1") << 0.1f << "0.1";
    QTest::newRow("2.5") << 2.5f << "2.5";
    QTest::newRow("3") << 3.0f << "3";
    QTest::newRow("14.99") << 14.99f << "14.99";
    QTest::newRow("-5") << -5.0f << "-5";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("1.00 is 1") << 1.00f << "1";
    QTest::newRow("hundredths") << 0.05f << "0.05";
    QTest::newRow("ten thousandth") << 0.0001f << "0.0001";
    QTest::newRow("negative decimal") << -0.25f << "-0.25";
    QTest::newRow("largest value written") << 9072000.0f << "9072000";
    QTest::newRow("smallest value written") << -898.0f << "-898";
    QTest::newRow("seven digits") << 1234.567f << "1234.567";
    QTest::newRow("rounded to seven digits") << 1.23456789f << "1.234568";
    // A single is written with at most seven significant digits. The sum is about 0.30000001 and
    // becomes 0.3; 95 / 9 = 10.555555... becomes 10.55556; and 123456789, held as 123456792,
    // becomes 123456800.
    QTest::newRow("single sum not exact") << 0.1f + 0.2f << "0.3";
    QTest::newRow("quotient of a division") << 95.0f / 9.0f << "10.55556";
    QTest::newRow("whole beyond seven digits rounds") << 123456789.0f << "123456800";
}

void NumberRulesTest::numberTextSingle()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(numberText(value), text);
}

void NumberRulesTest::numberTextDoubleAndCount()
{
    // A double gets fifteen significant digits where a single gets seven.
    QCOMPARE(numberText(1.0 / 3.0), QStringLiteral("0.333333333333333"));
    QCOMPARE(numberText(2.5), QStringLiteral("2.5"));
    QCOMPARE(numberText(12.0), QStringLiteral("12"));
    QCOMPARE(numberText(std::int16_t{0}), QStringLiteral("0"));
    QCOMPARE(numberText(std::int16_t{100}), QStringLiteral("100"));
    QCOMPARE(numberText(std::int16_t{32767}), QStringLiteral("32767"));
}

void NumberRulesTest::roundHundredths_data()
{
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("difference");

    // As singles, 1.1 lies a little above and 0.9 a little below its decimal, so their difference
    // is about 0.20000005, which is not the single nearest to 0.2. Rounding to hundredths makes
    // the two equal.
    QTest::newRow("1.1 - 0.9 is 0.2") << 1.1f << 0.9f << 0.2f;
    QTest::newRow("5.03 - 2.58") << 5.03f << 2.58f << 2.45f;
    QTest::newRow("0.3 - 0.1") << 0.3f << 0.1f << 0.2f;
    QTest::newRow("whole numbers") << 7.0f << 3.0f << 4.0f;
    QTest::newRow("negative") << 0.9f << 1.1f << -0.2f;
}

void NumberRulesTest::roundHundredths()
{
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, difference);
    const float rounded = kivora::roundHundredths(static_cast<double>(a) - static_cast<double>(b));
    QCOMPARE(rounded, difference);
    // The rounded result equals what the correctly typed answer reads as.
    QCOMPARE(readSingleAnswer(numberText(difference)), rounded);
    QCOMPARE(kivora::roundHundredths(0.125), 0.13f); // halves go up
}

void NumberRulesTest::randomWholeCoversItsRange_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::newRow("digits 1 to 9") << 9 << 1;
    QTest::newRow("0 to 99") << 100 << 0;
    QTest::newRow("three-digit") << 900 << 100;
}

void NumberRulesTest::randomWholeCoversItsRange()
{
    QFETCH(int, count);
    QFETCH(int, first);
    // The ends of the generator's range give the ends of the whole numbers.
    test::ScriptedRandom scripted;
    scripted.queue(0.0f);
    // The largest single below 1 must give the last value and not run past it. With 9 values from
    // 1, the three scripted draws give 1, 9 and 5.
    scripted.queue(std::nextafter(1.0f, 0.0f));
    scripted.queueWhole(first + count / 2, count, first);
    QCOMPARE(randomWhole(scripted, count, first), first);
    QCOMPARE(randomWhole(scripted, count, first), first + count - 1);
    QCOMPARE(randomWhole(scripted, count, first), first + count / 2);

    // The real generator reaches every value and no other.
    RandomGenerator generator;
    std::vector<int> seen(static_cast<std::size_t>(count));
    // With even draws, 200 per value leave the chance of missing a given one at about e to the
    // power -200, so the test does not fail by bad luck.
    for (int i = 0; i < count * 200; ++i) {
        const int value = randomWhole(generator, count, first);
        QVERIFY(value >= first && value < first + count);
        ++seen[static_cast<std::size_t>(value - first)];
    }
    for (int n : seen)
        QVERIFY(n > 0);
}

void NumberRulesTest::generatorStaysInUnitInterval()
{
    RandomGenerator generator;
    for (int i = 0; i < 100000; ++i) {
        const float r = generator.next();
        // 1.0 must not occur, because randomWhole maps the range from 0 up to but not including 1
        // onto its values.
        QVERIFY(r >= 0.0f && r < 1.0f);
    }
}

void NumberRulesTest::randomDecimalIsTheNearestSingle()
{
    test::ScriptedRandom scripted;
    scripted.queue(0.0f);
    scripted.queue(std::nextafter(1.0f, 0.0f));
    // randomDecimal takes the count, the first whole number and the divisor: here 11 is the lowest
    // of nine values from 11, and 11 / 10 gives 1.1.
    scripted.queueWhole(11, 9, 11);
    QCOMPARE(randomDecimal(scripted, 999, 1, 100), 0.01f);
    QCOMPARE(randomDecimal(scripted, 999, 1, 100), 9.99f);
    QCOMPARE(randomDecimal(scripted, 9, 11, 10), 1.1f);
    // Each reads back from its own digits.
    QCOMPARE(readSingleAnswer(numberText(9.99f)), 9.99f);
}

QTEST_GUILESS_MAIN(NumberRulesTest)
#include "number_rules_test.moc"
