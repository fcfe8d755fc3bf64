#include <gtest/gtest.h>

#include <QStringDecoder>

#include "platform/RegionalSettings.h"
#include "platform/ShortString.h"
#include "platform/Windows1250.h"

TEST(Windows1250, PolishLettersTakeOneByteEachBothWays) {
    const QString polish = QStringLiteral("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ");
    const QByteArray bytes = Windows1250::encode(polish);
    EXPECT_EQ(
        bytes,
        QByteArray("Za\xbf\xf3\xb3\xe6 g\xea\x9c\x6c\xb9 ja\x9f\xf1 \xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf"));
    EXPECT_EQ(Windows1250::decode(bytes), polish);
}

TEST(Windows1250, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
    EXPECT_EQ(Windows1250::encode(QStringLiteral("a\u0436b\U0001F600c")), QByteArray("a?b?c"));
    EXPECT_EQ(Windows1250::encode(QStringLiteral("\u20ac")), QByteArray("\x80")); // the euro sign is held
}

TEST(Windows1250, EveryByteSurvivesDecodingAndEncoding) {
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    EXPECT_EQ(Windows1250::encode(Windows1250::decode(all)), all);
}

TEST(Windows1250, EveryByteMeansWhatTheSystemsConverterReadsInIt) {
    QStringDecoder system("windows-1250");
    ASSERT_TRUE(system.isValid());
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        EXPECT_EQ(Windows1250::decode(QByteArrayView(&c, 1)), system.decode(QByteArrayView(&c, 1))) << byte;
    }
}

TEST(ShortString, ReadClampsTheLengthAndWriteKeepsTheBytesBehindIt) {
    char field[6] = {9, 'a', 'b', 'c', 'd', 'e'}; // length byte 9 in a field of 5 characters
    EXPECT_EQ(ShortString::read(field, 5), QByteArrayView("abcde"));

    ShortString::write(field, 5, "xy");
    EXPECT_EQ(field[0], 2);
    EXPECT_EQ(QByteArray(field + 1, 5), QByteArray("xycde"));

    ShortString::write(field, 5, "1234567");
    EXPECT_EQ(field[0], 5);
    EXPECT_EQ(QByteArray(field + 1, 5), QByteArray("12345"));
}

TEST(RegionalSettings, PolishDefaultsWriteAndReadDateKeys) {
    const RegionalSettings polish = RegionalSettings::polishDefaults();
    EXPECT_EQ(polish.dateToStr(QDate(2003, 3, 15)), QStringLiteral("2003-03-15"));
    EXPECT_EQ(polish.strToDate(QStringLiteral("2003-03-15")), QDate(2003, 3, 15));
    EXPECT_FALSE(polish.strToDate(QStringLiteral("15.03.2003")).isValid());
    EXPECT_EQ(polish.timeToStr(QTime(14, 5, 9)), QStringLiteral("14:05:09"));
    EXPECT_EQ(polish.weekdayNames[2], QStringLiteral("środa"));
}
