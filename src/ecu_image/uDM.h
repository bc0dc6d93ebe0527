#pragma once
// The data module: lives for the whole run, tells whether real-time mode is on
// and keeps the live values of the last real-time reply.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// Live values of the last real-time reply (the loader fills RPM .. TempAr).
struct TTempoReal {
    double Sonda = 0;
    bool Wide = false;
    int Correcao = 0;
    double RPM = 0;
    double MAP = 0; // bar
    double TPS = 0;
    double PontoIgnicao = 0;
    double TIA = 0; // ms
    double TIB = 0;
    int DutyA = 0;
    int DutyB = 0;
    double TempMotor = 0; // byte as received: temperature + 20, 255 without reading
    double TempAr = 0;
    bool TwoStep = false;
    bool ShiftLight = false;
};

// Firmware versions of the connected ECU and of each model.
struct TAtualizacao {
    QString VersaoECU;
    int ECU = 0;
    QString VersaoJ9;
    int J9 = 0;
    int J9Atual = 0;
    QString VersaoX9;
    int X9 = 0;
    int X9Atual = 0;
    QString VersaoX8;
    int X8 = 0;
    int X8Atual = 0;
};

class TDM : public QObject {
public:
    // Becomes DM when no other data module is; runs DataModuleCreate.
    explicit TDM(QObject *owner = nullptr);
    ~TDM() override;

    bool TempoRealAtivo = false;
    TTempoReal FTempoReal;

    // Makes the forms' "Myriad Pro" font available when it is not installed.
    void DataModuleCreate(QObject *Sender);
};

extern TDM *DM;

// The font database as the data module sees it. This library knows no widgets: the
// program puts the interface's font database in at start (uPrograma), tests their own.
// Empty: no font database, so nothing is installed and nothing registers.
using FontesInstaladasFn = std::function<QStringList()>;
using RegistrarFonteFn = std::function<void(const QString &arquivo)>;
void SetFontesDoSistema(FontesInstaladasFn fontes, RegistrarFonteFn registrar);
