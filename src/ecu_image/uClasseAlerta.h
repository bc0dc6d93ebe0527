#pragma once
// The six protection alarms of a map.

class TAlerta_Injetores {
public:
    int Porcentagem = 0; // injector duty limit, percent
    bool Ativado = false;
};

class TAlerta_TempMotor {
public:
    int Temperatura = 0; // degrees C
    bool Ativado = false;
};

class TAlerta_Pressao {
public:
    double Pressao = 0; // bar, one decimal
    bool Ativado = false;
};

class TAlerta_Rotacao {
public:
    double Rotacao = 0; // rpm, steps of 100
    bool Ativado = false;
};

class TAlerta_Oleo {
public:
    double RPM_Verificar = 0; // rpm from which the oil pressure is watched
    bool AtivadoPressaoMin = false;
    bool AtivadoPressaoBaixa = false;
    double PressaoBaixa = 0;     // bar
    double PressaoAlta = 0;      // bar
    double PressaoBaixa_RPM = 0; // bar
    bool Ativado = false;
    int QuandoOcorrerAlerta = 0; // 0 alert only, 1 stop the engine, 2 limit rpm
    double LimitarRPMEm = 0;     // rpm
};

class TAlerta_Combustivel {
public:
    double PressaoBaixa = 0;          // bar
    double PressaoDeLinha = 0;        // bar
    double ToleranciaDiferencial = 0; // bar
    bool AtivadoPressaoDif = false;
    bool Ativado = false;
};
