/*
 * Converts a standard text to the current language on each read. It also builds, once, the table
 * that pairs each replaced English text with its translations.
 */
#include "UTraducao.h"

#include "uLanguage.h"

QString TTextoPadraoIdiomas::Agora() const { return Traduzir(Textos); }

const std::array<TTextoPadrao, 17> &TextosPadrao()
{
    using namespace TextoPadrao;
    // A function-local static, built on the first call; its references point at the TextoPadrao
    // constants, which have static storage.
    static const std::array<TTextoPadrao, 17> tabela = {{
        {QStringLiteral("&Yes"), Sim},
        {QStringLiteral("OK"), Ok},
        {QStringLiteral("Cancel"), Cancelar},
        {QStringLiteral("&No"), Nao},
        {QStringLiteral("Warning"), Aviso},
        {QStringLiteral("Error"), Erro},
        {QStringLiteral("Information"), Informacao},
        {QStringLiteral("Confirm"), Confirmacao},
        {QStringLiteral("&Help"), AjudaMenu},
        {QStringLiteral("No help available"), SemAjuda},
        {QStringLiteral("Help"), Ajuda},
        {QStringLiteral("&Abort"), Abortar},
        {QStringLiteral("&Retry"), Repetir},
        {QStringLiteral("&Ignore"), Ignorar},
        {QStringLiteral("&All"), Todos},
        {QStringLiteral("N&o to All"), NaoParaTodos},
        {QStringLiteral("Yes to &All"), SimParaTodos},
    }};
    return tabela;
}
