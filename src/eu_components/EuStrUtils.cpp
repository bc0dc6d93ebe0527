/*
 * Small free functions over QString that test characters, pad, and split text. Each returns a new
 * string except NextToken, which consumes its input in place. Digit tests count only ASCII
 * '0'..'9', through the shared isDigit helper, so digits of other scripts are not digits here.
 */
#include "EuStrUtils.h"

static bool isDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }

bool IsNumeric(const QString &text)
{
    if (text.isEmpty()) return false;
    for (QChar ch : text) {
        if (!isDigit(ch)) return false;
    }
    return true;
}

QString OnlyDigits(const QString &text)
{
    QString out;
    for (QChar ch : text) {
        if (isDigit(ch)) out += ch;
    }
    return out;
}

QChar CharAt(const QString &text, int index)
{
    // Index 1 is the first character: for "abc", 1 gives 'a' and 3 gives 'c', while 0 or 4 give
    // QChar().
    if (index < 1 || index > text.size()) return QChar();
    return text[index - 1];
}

bool InList(const QString &text, const QStringList &list)
{
    for (const QString &item : list) {
        if (text.compare(item, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

bool SameTextUpper(const QString &a, const QString &b) { return a.toUpper() == b.toUpper(); }

QString PadLeft(const QString &text, int count, QChar fill)
{
    // A negative count yields an empty string, since every size exceeds it and left then gets 0.
    if (text.size() > count) return text.left(qMax(count, 0));
    return QString(count - text.size(), fill) + text;
}

QString PadCenter(const QString &text, int count, QChar fill)
{
    if (text.size() > count) return text.left(qMax(count, 0));
    const int free = count - int(text.size());
    // For "ab" in 5 with '-': free is 3 and before is 1, giving "-ab--".
    const int before = free / 2;
    return QString(before, fill) + text + QString(free - before, fill);
}

QString IntToStrZero(qint64 value, int count) { return PadLeft(QString::number(value), count, u'0'); }

QString StrZero(const QString &text, int count) { return PadLeft(text, count, u'0'); }

bool NextToken(QString &text, QString &token, const QString &delimiters)
{
    if (text.isEmpty()) return false;
    int at = -1;
    // Adjacent delimiters give empty tokens, so "a,,b" yields "a", "" and "b". A trailing
    // delimiter leaves text empty, so "a," yields only "a".
    for (int i = 0; i < text.size(); ++i) {
        if (delimiters.contains(text[i])) { at = i; break; }
    }
    if (at < 0) {
        token = text;
        text.clear();
    } else {
        token = text.left(at);
        text.remove(0, at + 1);
    }
    return true;
}

bool NextTokenChar(QString &text, QString &token, QChar delimiter)
{
    return NextToken(text, token, QString(delimiter));
}

QString TextBefore(const QString &text, QChar ch)
{
    const int at = text.indexOf(ch);
    return at < 0 ? text : text.left(at);
}

QString TextAfter(const QString &text, QChar ch)
{
    const int at = text.indexOf(ch);
    return at < 0 ? QString() : text.mid(at + 1);
}
