/*
 * Reads typed text as a number and writes numbers back as plain decimal text. Reading first
 * reduces the text to blank-free ASCII, then takes the longest leading part that forms a number
 * and ignores the rest; text with no number reads as 0. Results are narrowed through toSingle, so
 * a typed answer and a computed one can be compared exactly. The functions keep no state.
 */
#include "number_rules.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kivora {

namespace {

// Full-width ASCII (U+FF01 to U+FF5E) as its ASCII form, the ideographic blank
// as a blank; every other character as it stands.
char16_t asciiForm(char16_t c)
{
    // The two blocks lie 0xFEE0 apart: the full-width digit one, U+FF11, becomes 0x31.
    if (c >= 0xFF01 && c <= 0xFF5E)
        return static_cast<char16_t>(c - 0xFEE0);
    if (c == 0x3000)
        return u' ';
    // This sign lies outside the full-width block, so the shift above does not reach it.
    if (c == 0x2212) // minus sign
        return u'-';
    return c;
}

bool isSkipped(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Gives -1 for a character that is no digit of the base, such as 8 in base 8.
int digitValue(char16_t c, int base)
{
    int v = -1;
    if (c >= u'0' && c <= u'9')
        v = c - u'0';
    else if (c >= u'a' && c <= u'f')
        v = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        v = c - u'A' + 10;
    return v < base ? v : -1;
}

// The characters of the text that the reading looks at: blanks removed,
// full-width forms made ASCII.
std::u16string significantCharacters(const QString &text)
{
    std::u16string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar qc : text) {
        const char16_t c = asciiForm(qc.unicode());
        // Blanks vanish even between digits, so "1 2" reads as 12.
        if (!isSkipped(c))
            out.push_back(c);
    }
    return out;
}

// Stops at the first character that is no digit of the base. Summing in a double keeps long input
// from wrapping round; "FF" in base 16 gives 15 * 16 + 15 = 255.
double readWholeInBase(const std::u16string &s, std::size_t pos, int base)
{
    double value = 0;
    for (; pos < s.size(); ++pos) {
        const int d = digitValue(s[pos], base);
        if (d < 0)
            break;
        value = value * base + d;
    }
    return value;
}

} // namespace

double readAnswer(const QString &text)
{
    const std::u16string s = significantCharacters(text);
    std::size_t pos = 0;

    if (!s.empty() && s[0] == u'&') {
        if (s.size() > 1 && (s[1] == u'H' || s[1] == u'h'))
            return readWholeInBase(s, 2, 16);
        if (s.size() > 1 && (s[1] == u'O' || s[1] == u'o'))
            return readWholeInBase(s, 2, 8);
        return 0;
    }

    std::string number;
    bool negative = false;
    // The sign is taken off here because std::from_chars rejects a leading plus.
    if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-')) {
        negative = s[pos] == u'-';
        ++pos;
    }

    // The decimal exponent of the leading digit, for telling an overflow from
    // an underflow when the value is out of a double's range.
    long long magnitude = 0;
    bool seenPoint = false;
    bool seenNonZero = false;
    bool seenDigit = false;
    for (; pos < s.size(); ++pos) {
        const char16_t c = s[pos];
        if (isDigit(c)) {
            seenDigit = true;
            if (c != u'0')
                seenNonZero = true;
            // Counts digits before the point from the first nonzero one, or takes off one for each
            // zero straight after the point: 12.5 gives 2, 0.05 gives -1.
            if (!seenPoint && seenNonZero)
                ++magnitude;
            else if (seenPoint && !seenNonZero)
                --magnitude;
            number.push_back(static_cast<char>(c));
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            number.push_back('.');
        } else {
            break;
        }
    }
    // Zero leaves before the exponent is looked at, so "0E999" is 0 and "-0" gives a positive
    // zero.
    if (!seenDigit || !seenNonZero)
        return 0;

    if (pos < s.size() && (s[pos] == u'E' || s[pos] == u'e' || s[pos] == u'D' || s[pos] == u'd')) {
        std::size_t p = pos + 1;
        bool negativeExponent = false;
        if (p < s.size() && (s[p] == u'+' || s[p] == u'-')) {
            negativeExponent = s[p] == u'-';
            ++p;
        }
        // Without a digit after it the exponent letter is ignored, and "5E" reads as 5.
        if (p < s.size() && isDigit(s[p])) {
            long long exponent = 0;
            std::string digits;
            for (; p < s.size() && isDigit(s[p]); ++p) {
                digits.push_back(static_cast<char>(s[p]));
                // The limit keeps the count from overflowing on a long run of digits; the text
                // passed on still holds them all.
                if (exponent < 1'000'000'000)
                    exponent = exponent * 10 + (s[p] - u'0');
            }
            // D is written as e too, the one exponent letter std::from_chars knows here.
            number += negativeExponent ? "e-" : "e";
            number += digits;
            magnitude += negativeExponent ? -exponent : exponent;
        }
    }

    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    // std::from_chars reports both extremes by the same error and leaves value alone, so magnitude
    // decides: 1E999 gives 1000 and infinity, 1E-999 gives -998 and 0.
    if (error == std::errc::result_out_of_range)
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc())
        value = 0;
    return negative ? -value : value;
}

// Values beyond the range of a float become infinity explicitly, because C++ leaves such a
// narrowing undefined.
float toSingle(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest)
        return std::numeric_limits<float>::infinity();
    if (value < -largest)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

float readSingleAnswer(const QString &text)
{
    return toSingle(readAnswer(text));
}

namespace {

// Plain decimal form of a value rounded to the given count of significant digits.
QString plainText(double value, int significantDigits)
{
    if (std::isnan(value) || std::isinf(value))
        return QString::number(value);
    if (value == 0)
        return QStringLiteral("0");

    char buffer[64];
    // The precision counts digits after the point, and one stands before it, hence one less than
    // the significant digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                      significantDigits - 1);
    const std::string scientific(buffer, result.ptr);

    const bool negative = scientific[0] == '-';
    const std::size_t ePos = scientific.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (scientific[i] != '.')
            digits.push_back(scientific[i]);
    }
    const int exponent = std::stoi(scientific.substr(ePos + 1));
    // Trailing zeros go, but one digit stays: 12.5 at seven digits is 1.250000e+01 and leaves
    // "125".
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    if (negative)
        out.push_back('-');
    // Places the point among the digits: "125" with exponent 1 gives 12.5, "5" with exponent -2
    // gives 0.05, and "12" with exponent 3 is filled up to 1200.
    const int pointAfter = exponent + 1; // digits before the decimal point
    if (pointAfter <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-pointAfter), '0');
        out += digits;
    } else if (static_cast<std::size_t>(pointAfter) >= digits.size()) {
        out += digits;
        out.append(static_cast<std::size_t>(pointAfter) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(pointAfter));
        out.push_back('.');
        out += digits.substr(static_cast<std::size_t>(pointAfter));
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

} // namespace

QString numberText(float value)
{
    // Seven digits hide the error of single precision, so the float nearest 0.1 shows as 0.1.
    return plainText(value, 7);
}

QString numberText(double value)
{
    // At 15 digits the double sum 0.1 + 0.2 shows as 0.3.
    return plainText(value, 15);
}

QString numberText(std::int16_t value)
{
    return QString::number(value);
}

// Halves go upward, also below zero: 0.125 gives 0.13 and -0.125 gives -0.12.
float roundHundredths(double x)
{
    return toSingle(std::floor(x * 100.0 + 0.5) / 100.0);
}

double roundHalfEven(double x)
{
    // std::nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5
    // gives 4.
    return std::nearbyint(x);
}

} // namespace kivora
