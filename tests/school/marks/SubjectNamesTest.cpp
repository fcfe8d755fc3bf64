#include <gtest/gtest.h>

#include "school/marks/SubjectNames.h"
#include "support/QtPrinting.h"

using namespace SchoolMarks;

// What pupils write in the test and quiz fields against the subjects of their plans.
TEST(SubjectNames, WhatATestFieldNames) {
    const struct {
        const char* field;
        const char* subject;
        int score; // 0: not named
    } cases[] = {
        {"Matematyka", "Matematyka", 1},
        {"MATEMATYKA", "matematyka ", 1},
        {"Matematyka – ułamki", "Matematyka", 1},
        {"Matematyka-ułamki", "Matematyka", 1},
        {"Mat.", "Matematyka", 1},
        {"Mat", "Matematyka", 1},
        {"mat. - potęgi", "Matematyka", 1},
        {"Ma.", "Matematyka", 1}, // written short
        {"Ma", "Matematyka", 0},  // two letters: not a word of its own
        {"matma", "Matematyka", 1},
        {"Matematyka", "Mat.", 1}, // a short name in the plan
        {"Materiały", "Matematyka", 0},
        {"Fizyka", "Matematyka", 0},
        {"chemia", "Chemia", 1},
        {"hi", "Chemia", 0},
        {"Jezyk polski", "Język polski", 1},
        {"JĘZYK POLSKI – lektura", "Język polski", 1},
        {"polski", "Język polski", 1},
        {"Polak", "Język polski", 1},
        {"j. polski", "Polski", 1},
        {"J. pol.", "Język polski", 1},
        {"J. ang.", "Język angielski", 1},
        {"ang", "Język angielski", 1},
        {"Język angielski", "Język polski", 0},
        {"Język", "Język polski", 0},
        {"Łacina", "lacina", 1},
        {"Żywienie", "zywienie", 1},
        {"WF", "Wychowanie fizyczne", 2},
        {"W.F.", "Wychowanie fizyczne", 2},
        {"wuef", "Wychowanie fizyczne", 2},
        {"WOS", "Wiedza o społeczeństwie", 3},
        {"HiT", "Historia i teraźniejszość", 3},
        {"Historia", "Historia i teraźniejszość", 0},
        {"Historia i teraźniejszość", "Historia", 1},
        {"Wychowanie do życia w rodzinie", "Wychowanie fizyczne", 0},
        {"Matematyka rozszerzona", "Matematyka", 1},
        {"Mat. rozsz.", "Matematyka rozszerzona", 2},
        {"Matematyka", "Matematyka rozszerzona", 0},
        {"Mat, Fiz", "Fizyka", 1},
        {"Biologia/Chemia", "Chemia", 1},
        {"Biologia + fiza", "Fizyka", 1},
        {"Biologia i chemia", "Chemia", 0},
        {"", "Matematyka", 0},
        {"  -  ", "Matematyka", 0},
        {"Matematyka", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " / " + c.subject);
        EXPECT_EQ(namingScore(QString::fromUtf8(c.field), QString::fromUtf8(c.subject)), c.score);
    }
}

// The matcher keeps what it read, and answers as the reading without it does.
TEST(SubjectNames, TheMatcherAnswersAsTheRule) {
    NameMatcher matcher;
    const QString fields[] = {QStringLiteral("Mat."), QStringLiteral("Fizyka"), QStringLiteral("Mat.")};
    const QString subjects[] = {QStringLiteral("Matematyka"), QStringLiteral("Fizyka"),
                                QStringLiteral("Chemia")};
    for (const QString& field : fields)
        for (const QString& subject : subjects)
            EXPECT_EQ(namingScore(matcher.field(field), matcher.subject(subject)),
                      namingScore(field, subject))
                << field.toStdString() << " / " << subject.toStdString();
}
