#pragma once
// The program-wide palette: every form takes its backgrounds, menu-group colours,
// series and text colours from here, so one change here changes them everywhere.

#include <QColor>
#include <cstdint>

struct TCores {
    // Colours are kept as the Windows colour number the forms were designed with
    // (low byte red, then green, then blue).
    static QColor DeNumero(uint32_t n) { return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF)); }

    static QColor AjustesAdicionais() { return DeNumero(0xA5583B); }
    static QColor Alertas() { return DeNumero(0x0082FF); }
    static QColor Claro() { return DeNumero(0xFFFFFF); }
    static QColor Configuracoes() { return DeNumero(0x0000FF); }
    static QColor Fundo() { return DeNumero(0x342B21); }
    static QColor EntradasESaidas() { return DeNumero(0x828200); }
    static QColor TextoSecundario() { return DeNumero(0x6E655B); }
    static QColor Texto() { return DeNumero(0xA39A8D); }
    static QColor FundoEdicao() { return DeNumero(0x3F362C); }
    static QColor Ignicao() { return DeNumero(0x00FFFF); }
    static QColor Injecao() { return DeNumero(0xEFAF00); }
    static QColor InjecaoBancadaB() { return DeNumero(0xAA24FF); }
    static QColor SensoresECalibracoes() { return DeNumero(0x9614FF); }
    static QColor GeradorMapa() { return DeNumero(0x009100); }
};
