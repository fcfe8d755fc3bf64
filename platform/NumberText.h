#pragma once

#include <stdexcept>

#include <QString>

// A text that is not a whole number where one was expected; its message is the standard one,
// "'<text>' is not a valid integer value".
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const QString& text);
};

// The whole decimal number of a text (blanks around it and a sign allowed), in the 32-bit range.
// Throws ConvertError otherwise.
int StrToInt(const QString& text);

// A number as Polish texts write it, with a decimal comma and no trailing zeros: "4,5", "3", "0,33";
// rounded to at most `decimals` places.
QString decimalCommaText(double value, int decimals);
