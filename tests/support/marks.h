#pragma once

#include <QTest>

#include <optional>

// A correction that a grading found, printed as its text when a comparison
// fails, and as "(none)" where nothing is written.
namespace QTest {
inline char *toString(const std::optional<QString> &correction)
{
    return correction ? QTest::toString(*correction) : qstrdup("(none)");
}
} // namespace QTest
