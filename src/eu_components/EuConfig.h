#pragma once
// Typed values stored as text under a key. Where the text lives is up to the two
// primitives DoRead/DoWrite: the base hands them to the OnRead/OnWrite events, a
// descendant overrides them. Numbers and dates use fixed separators ('.', '/', ':')
// whatever the program's format settings, so a value reads back the same anywhere.

#include "SysUtils.h"

#include <QObject>
#include <QString>
#include <functional>

class TEuConfig;

using TEuConfigReadEvent =
    std::function<void(TEuConfig *Sender, const QString &Ident, const QString &DefValue, QString &Value)>;
using TEuConfigWriteEvent = std::function<void(TEuConfig *Sender, const QString &Ident, const QString &Value)>;

// x cut toward zero to the given decimals, on its exact decimal value (0.29 stays 0.29).
double TruncarDecimais(double x, int decimals);

class TEuConfig : public QObject {
public:
    explicit TEuConfig(QObject *AOwner = nullptr) : QObject(AOwner) {}

    const TEuConfigReadEvent &OnRead() const { return FOnRead; }
    void SetOnRead(TEuConfigReadEvent e) { FOnRead = std::move(e); }
    const TEuConfigWriteEvent &OnWrite() const { return FOnWrite; }
    void SetOnWrite(TEuConfigWriteEvent e) { FOnWrite = std::move(e); }

    QString ReadString(const QString &Ident, const QString &DefValue);
    QString ReadString(const QString &Ident);

    int ReadInteger(const QString &Ident, int DefValue);
    int ReadInteger(const QString &Ident, int DefValue, int MinValue, int MaxValue);
    int ReadInteger(const QString &Ident);

    double ReadFloat(const QString &Ident, double DefValue);
    double ReadFloat(const QString &Ident, double DefValue, double MinValue, double MaxValue);
    double ReadFloat(const QString &Ident);

    // The default and limits are cut to Decimals; the stored number is returned as read.
    double ReadDec(const QString &Ident, double DefValue, int Decimals);
    double ReadDec(const QString &Ident, double DefValue, double MinValue, double MaxValue, int Decimals);
    double ReadDec(const QString &Ident, int Decimals);

    TDateTime ReadDateTime(const QString &Ident, TDateTime DefValue);
    TDateTime ReadDateTime(const QString &Ident, TDateTime DefValue, TDateTime MinValue, TDateTime MaxValue);
    TDateTime ReadDateTime(const QString &Ident);

    // Whole days only.
    TDateTime ReadDate(const QString &Ident, TDateTime DefValue);
    TDateTime ReadDate(const QString &Ident, TDateTime DefValue, TDateTime MinValue, TDateTime MaxValue);
    TDateTime ReadDate(const QString &Ident);

    // Time of day only.
    TDateTime ReadTime(const QString &Ident, TDateTime DefValue);
    TDateTime ReadTime(const QString &Ident, TDateTime DefValue, TDateTime MinValue, TDateTime MaxValue);
    TDateTime ReadTime(const QString &Ident);

    // True when the low 8 bits of the stored integer are not zero.
    bool ReadBool(const QString &Ident, bool DefValue);
    bool ReadBool(const QString &Ident);

    void WriteString(const QString &Ident, const QString &Value);
    void WriteInteger(const QString &Ident, int Value);
    void WriteFloat(const QString &Ident, double Value);
    void WriteDec(const QString &Ident, double Value, int Decimals);
    void WriteDateTime(const QString &Ident, TDateTime Value);
    void WriteDate(const QString &Ident, TDateTime Value);
    void WriteTime(const QString &Ident, TDateTime Value);
    void WriteBool(const QString &Ident, bool Value);

protected:
    virtual void DoRead(const QString &Ident, const QString &DefValue, QString &Value);
    virtual void DoWrite(const QString &Ident, const QString &Value);

private:
    QString readText(const QString &Ident, const QString &DefValue);

    TEuConfigReadEvent FOnRead;
    TEuConfigWriteEvent FOnWrite;
};
