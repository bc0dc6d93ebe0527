#pragma once
// String helpers of the in-house library: digit tests and filters, padding, token
// splitting and list search. Positions are 1-based; none of these fails.

#include <QChar>
#include <QString>
#include <QStringList>

// True when the text is not empty and every character is a digit '0'..'9'.
bool IsNumeric(const QString &text);
// The digits of the text in their order.
QString OnlyDigits(const QString &text);
// The character at the 1-based index; the null character outside the text.
QChar CharAt(const QString &text, int index);
// True when the text equals one of the list's texts, letter case ignored.
bool InList(const QString &text, const QStringList &list);
// True when both texts are equal in upper case.
bool SameTextUpper(const QString &a, const QString &b);

// A text longer than count is cut to its first count characters; otherwise fill
// characters go in front up to count.
QString PadLeft(const QString &text, int count, QChar fill);
// As PadLeft, with the fill split around the text (the odd one after it).
QString PadCenter(const QString &text, int count, QChar fill);
// PadLeft with '0' of the decimal text: IntToStrZero(-5, 3) is "0-5", (12345, 3) "123".
QString IntToStrZero(qint64 value, int count);
QString StrZero(const QString &text, int count);

// Takes from text the characters before the first delimiter (all of it when there is
// none) into token and drops them and that delimiter from text. False, with both left
// as they were, when text is empty. Every character of delimiters is a delimiter.
bool NextToken(QString &text, QString &token, const QString &delimiters);
bool NextTokenChar(QString &text, QString &token, QChar delimiter);

// The part before the first ch (the whole text when absent) and after it (empty when absent).
QString TextBefore(const QString &text, QChar ch);
QString TextAfter(const QString &text, QChar ch);
