#pragma once
// The quick adjustments of the whole main maps: a percentage trim of the fuel map of
// each bank and an offset in degrees of the ignition map. A validated field is
// written into the map and the image re-encoded at once; keys alone only mark the
// page changed, so the main window's pull or leaving the field stores them.

#include "uModeloTabela.h"
#include "uTabelaEditor.h"

class TEuEdit;
class QLabel;

class TformInjecaoAjusteRapido : public TFormTabela {
    Q_OBJECT
public:
    explicit TformInjecaoAjusteRapido(QWidget *parent = nullptr);
    ~TformInjecaoAjusteRapido() override;

    TCabecalhoEditor *Header;
    TEuEdit *edtAjusteRapidoBancada_A;
    TEuEdit *edtAjusteRapidoBancada_B;
    bool FCarregandoDados = false;

    using TFormTabela::CarregarDados;
    using TFormTabela::Salvar;
    void CarregarDados(const TZembrax &mapa) override;
    void Salvar(TZembrax &mapa) override;
    void FormShow() override;
    // Header, caption, field captions and hints in the language chosen now.
    void Idioma() override;

    // -128 .. 127 %: what the image's signed byte holds; step 1, with Shift 2.
    static TPoliticaValor Politica();
};

class TFormIG_AjusteRapido : public TFormTabela {
    Q_OBJECT
public:
    explicit TFormIG_AjusteRapido(QWidget *parent = nullptr);
    ~TFormIG_AjusteRapido() override;

    TCabecalhoEditor *Header;
    TEuEdit *edtAjusteRapido_Ignicao;

    using TFormTabela::CarregarDados;
    using TFormTabela::Salvar;
    void CarregarDados(const TZembrax &mapa) override;
    void Salvar(TZembrax &mapa) override;
    void FormShow() override;
    void Idioma() override;

    // -31.75 .. 31.75 degrees, two decimals; step 0.25, with Shift 1.
    static TPoliticaValor Politica();
};
