#pragma once
// Texts of the standard message dialogs. Every box of the program shows these
// Portuguese texts on its buttons and captions, whatever language is chosen.

#include <QString>
#include <array>

namespace TextoPadrao {
inline const QString Sim = QStringLiteral("&Sim");
inline const QString Ok = QStringLiteral("Ok");
inline const QString Cancelar = QStringLiteral("Cancelar");
inline const QString Nao = QStringLiteral("&Não");
inline const QString Aviso = QStringLiteral("Aviso");
inline const QString Erro = QStringLiteral("Erro");
inline const QString Informacao = QStringLiteral("Informação");
inline const QString Confirmacao = QStringLiteral("Confirmação");
inline const QString AjudaMenu = QStringLiteral("&Ajuda");
inline const QString SemAjuda = QStringLiteral("Não há arquivo de ajuda");
inline const QString Ajuda = QStringLiteral("Ajuda");
inline const QString Abortar = QStringLiteral("&Abortar");
inline const QString Repetir = QStringLiteral("&Repetir");
inline const QString Ignorar = QStringLiteral("&Ignorar");
inline const QString Todos = QStringLiteral("&Todos");
inline const QString NaoParaTodos = QStringLiteral("N&ão para Todos");
inline const QString SimParaTodos = QStringLiteral("Sim pata &Todos");
} // namespace TextoPadrao

// The standard text each one replaces, in the order the program always listed them.
struct TTextoPadrao {
    QString Original;
    QString Texto;
};
const std::array<TTextoPadrao, 17> &TextosPadrao();
