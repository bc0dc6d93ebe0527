#pragma once
// Injection correction by battery voltage: eight signed times, one per volt from 8 to
// 15 V. The values are held exactly as decoded (four decimals), so an untouched cell
// goes back to the same image byte, and every value stays within what the image's
// signed byte holds (-1.3568 .. 1.3462 ms).

#include "uEditorBancadas.h"

class TformCorrecaoPorTensaoBateria : public TFormEditorBancadas {
    Q_OBJECT
public:
    explicit TformCorrecaoPorTensaoBateria(QWidget *parent = nullptr);

    TGradeTabela *Grid;
    QAction *popZerarCorrecoes;

    using TFormTabela::CarregarDados;
    using TFormTabela::Salvar;
    void CarregarDados(const TZembrax &mapa) override;
    void Salvar(TZembrax &mapa) override;
    void FormShow() override;
    void Idioma() override;

    // Keys by 0.01 ms (1 ms with Shift) within -1.00 .. 1.53 ms, every value within the byte's range.
    static TPoliticaValor Politica();
    // Every cell to zero, after asking.
    void ZerarCorrecoes();

protected:
    QString TextoLegenda(bool a, int coluna) const override;
    void AtualizarGrafico() override;
    bool TeclaExtra(bool a, QKeyEvent *e) override;

private:
    bool FLegendaPorMAP = true;
};
