#pragma once

// COleDateTime: a date and time of day as the report list reads and shows dates, in the user's
// locale: its short date format (and its short time format for a time), or ISO 8601.

#include <string>
#include <string_view>

class COleDateTime
{
public:
    enum DateTimeStatus { valid = 0, invalid = 1 };

    // 30 December 1899, midnight: the date whose value is 0.
    COleDateTime() = default;
    // Invalid when the date or the time does not exist.
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // Reads a date in the user's locale's short date format or in ISO 8601 ("2024-05-01"),
    // either optionally followed by a time ("2024-05-01T10:20", "5/1/24 10:20 AM"). Two-digit
    // years are 1930 to 2029. False, and the value invalid, when the text is no date.
    bool ParseDateTime(std::string_view text);
    // The user's locale's short date format with a four-digit year, followed by its short time
    // format unless the time is midnight; empty when invalid.
    std::string Format() const;

    // Days since 30 December 1899; the fraction is the time of day. Later is greater.
    double m_dt = 0.0;
    DateTimeStatus m_status = valid;
};
