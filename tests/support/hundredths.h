#pragma once

#include <QString>

namespace kivora::test {

// Decimals of at most two places, counted in hundredths, so that a test can
// work sums and differences exactly.

// The text a sheet shows for a number of hundredths: no trailing zeros, no
// point after a whole number (1.5, 0.01, 3, -0.8).
QString hundredthsText(qint64 hundredths);

// The same with both decimal places, as a pupil writes a decimal (1.50, 0.20, 3.00).
QString withTwoPlaces(qint64 hundredths);

// The number of hundredths that a sheet's text shows: "1.25" is 125, "3" is 300.
// A text that is not such a decimal stops the test.
qint64 hundredthsOf(const QString &text);

} // namespace kivora::test
