/*
 * Converts between decimal text and a whole number of hundredths, without floating point. The
 * shorter text is made from the one with two places.
 */
#include "hundredths.h"

#include <QStringList>

#include <cstdlib>

namespace kivora::test {

QString withTwoPlaces(qint64 hundredths)
{
    // The sign is kept apart because integer division loses it: -5 / 100 is 0, yet the text must
    // be "-0.05".
    const QString sign = hundredths < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = std::llabs(hundredths);
    return sign + QStringLiteral("%1.%2").arg(magnitude / 100).arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString hundredthsText(qint64 hundredths)
{
    QString text = withTwoPlaces(hundredths);
    // 150 goes from "1.50" to "1.5". The point stops the loop, so 10000 becomes "100." and then
    // "100", not "1".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

qint64 hundredthsOf(const QString &text)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QStringList parts = (negative ? text.mid(1) : text).split(QLatin1Char('.'));
    bool ok = false;
    qint64 value = parts[0].toLongLong(&ok) * 100;
    if (!ok || parts.size() > 2)
        qFatal("not a decimal: %s", qPrintable(text));
    if (parts.size() == 2) {
        if (parts[1].isEmpty() || parts[1].size() > 2)
            qFatal("not a decimal of at most two places: %s", qPrintable(text));
        // One place is filled up to two: "5" becomes "50", while "25" becomes "250" and is cut
        // back to "25".
        value += (parts[1] + QStringLiteral("0")).left(2).toLongLong();
    }
    return negative ? -value : value;
}

} // namespace kivora::test
