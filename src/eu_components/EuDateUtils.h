#pragma once
// Dates, times and time-zone offsets from the short digit strings a user types, and
// back. Time-zone offsets are signed minutes. The locale parts (short date format,
// time separator, century window) and "today" come from SysUtils.

#include "SysUtils.h"

#include <QString>

// "15" is the 15th of this month, "1505" 15 May of this year, "150522" and "15052022"
// 15 May 2022 (two-digit years by the century window); any other text is read as a
// short date. EConvertError on an impossible date or an unreadable text.
TDateTime DigitsToDate(const QString &text);
// "9" is 09:00:00, "0930" 09:30:00, "093015" 09:30:15; a text with other characters
// is split at the time separator (hours, minutes, optional seconds).
// EConvertError "'<text>' is not a valid time" otherwise.
TDateTime DigitsToTime(const QString &text);
// "0330" and "03:30" are 210, "-3" is -180; hours and minutes are not limited to a
// range. EConvertError "'<text>' não é um tempo válido." otherwise.
int TimeZoneToMinutes(const QString &text);
// 210 -> "03:30", -75 -> "-01:15".
QString MinutesToTime(int minutes);
// TimeZoneToMinutes with an optional leading '+' or '-' ("-03:00" -> -180);
// EConvertError "'<text>' não é um fuso horário válido." otherwise.
int StrToTimeZone(const QString &text);
// "+03:30", "-01:15", "+00:00".
QString TimeZoneToStr(int minutes);
// The sign, then |minutes| as a time of day formatted with the date-time pattern.
QString FormatTimeZone(const QString &pattern, int minutes);
// The same day and time without seconds and milliseconds.
TDateTime TruncSeconds(TDateTime value);
