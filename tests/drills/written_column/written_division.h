#pragma once

#include <QList>
#include <QString>

namespace kivora::test {

// A long division as a pupil works it by hand under the dividend: the quotient
// digit that the partial dividend holds, its product, the partial dividend
// with the next digit of the dividend brought down, and so on down to the
// remainder. A model of the sheet's marking that owes nothing to its code.
struct WrittenDivision {
    struct Row {
        qint64 value = 0;
        // How many digits of the dividend, from its left, reach the one under
        // which the row's last digit is written.
        qsizetype under = 0;
    };

    qint64 quotient = 0;
    // The products and partial dividends in the order they are written, the
    // remainder last; empty when a quotient digit comes out 0 or above 9,
    // which no drawn problem may give.
    QList<Row> rows;
};

inline WrittenDivision writtenDivision(qint64 divisor, qint64 dividend, int quotientDigits)
{
    const QString digits = QString::number(dividend);
    qsizetype next = digits.size() - quotientDigits + 1;
    if (next < 1)
        return {};
    qint64 partial = digits.left(next).toLongLong();
    WrittenDivision w;
    for (int k = 0; k < quotientDigits; ++k) {
        const qint64 digit = partial / divisor;
        if (digit < 1 || digit > 9)
            return {};
        w.quotient = 10 * w.quotient + digit;
        const qint64 product = digit * divisor;
        w.rows.append({product, next});
        const qint64 rest = partial - product;
        if (k + 1 < quotientDigits) {
            partial = 10 * rest + digits[next++].digitValue();
            w.rows.append({partial, next});
        } else {
            w.rows.append({rest, next});
        }
    }
    return w;
}

} // namespace kivora::test
