#pragma once

#include <QString>

#include <cstdint>

namespace kivora {

// The number in an answer box, read the way the pupil's sheet is read: blanks
// anywhere are skipped, a sign, digits with at most one point and an exponent
// are taken up to the first other character, "&H…" and "&O…" are hexadecimal
// and octal whole numbers, and anything that does not begin with a number is 0.
// Full-width digits, signs and letters (as an input method commits them) and
// ideographic blanks count as their ASCII forms. Never fails; a number too large
// for a double reads as an infinity.
double readAnswer(const QString &text);

// A double narrowed to single precision without undefined behaviour: beyond the
// single range it becomes an infinity of the same sign, so it equals no result.
float toSingle(double value);

// readAnswer narrowed to single precision, the form in which answers are compared.
float readSingleAnswer(const QString &text);

// The text of a number as the sheets show it: 7 significant digits for a single,
// 15 for a double, plain decimal form, "0" before the point below 1, no trailing
// zeros, no point after a whole number, "-" before a negative value.
QString numberText(float value);
QString numberText(double value);
QString numberText(std::int16_t value);

// floor(x × 100 + 0.5) / 100 worked in double precision, kept in single: the
// right result of a sum or difference of decimals, so that it equals what a
// correctly typed decimal answer reads as.
float roundHundredths(double x);

// Rounds to the nearest whole number, halves to the even neighbour.
double roundHalfEven(double x);

} // namespace kivora
