#pragma once
// The read-only 3-D views of a whole table of the current map, as a coloured table
// and as a surface: the injection time of bank A or B over rpm x load (with the rpm
// correction and the quick adjustment applied) and the ignition advance over rpm x
// MAP (with the MAP correction and the quick offset). They edit nothing. A cell whose
// list is shorter than the table is empty; negative values take the lowest colour.

#include "Superficie3D.h"
#include "uLanguage.h"
#include "uModeloTabela.h"
#include "uTabelaEditor.h"

class TFormVista3D : public TFormTabela {
    Q_OBJECT
public:
    TCabecalhoEditor *Header;
    QWidget *pnlLeft = nullptr;
    TGradeTabela *Grid;
    TSuperficie3D *P3D;
    // Rows: the rpm points up to the maximum rpm (at most 100); columns: the load points.
    TTabela Tabela;
    bool FCarregandoDados = false;

    using TFormTabela::CarregarDados;
    using TFormTabela::Salvar;
    void CarregarDados(const TZembrax &mapa) override;
    // The views hold no edits.
    void Salvar(TZembrax &) override {}
    void FormShow() override;
    void FormActivate() override;
    void Idioma() override;
    // The surface from the table: its grid, ranges and colour scale.
    void CarregarGrafico3D();

    // The largest value shown (msMax or IgMax).
    double Maximo() const { return FMaximo; }
    // The fill of a data cell by its value: green at 0, yellow at the middle, red at the top.
    QColor CorDaCelula(int linha, int coluna) const;
    // p = whole part of v x fator, 0 .. 100 (negative values at 0).
    static QColor CorDoValor(double v, double fator);

protected:
    TFormVista3D(QWidget *parent, bool injecao);
    // Columns and cells of the view from the map.
    virtual void Calcular(const TZembrax &mapa) = 0;
    // Rows of the rpm axis, columns from the captions given.
    void Estrutura(const TZembrax &mapa, const QStringList &colunas);

    bool FInjecao;
    // Axis ranges of the surface.
    double FXMin = -0.9, FXMax = 1;
    QString FXTitulo = QStringLiteral("MAP");
    double FRotacaoMaxima = 0;
    double FMaximo = 0;
    int FLarguraColunaMinima = 0;
};

class TformInjecaoBancadaA : public TFormVista3D {
    Q_OBJECT
public:
    explicit TformInjecaoBancadaA(QWidget *parent = nullptr, bool bancadaA = true);
    // Runs the load (the main window calls it whenever the page is shown again).
    void AtualizarDados() override;
    void Idioma() override;

protected:
    void Calcular(const TZembrax &mapa) override;
    bool FBancadaA;
};

class TFormInjecaoBancadaB : public TformInjecaoBancadaA {
    Q_OBJECT
public:
    explicit TFormInjecaoBancadaB(QWidget *parent = nullptr);
};

class TformIgnicaoXCorrecao : public TFormVista3D {
    Q_OBJECT
public:
    explicit TformIgnicaoXCorrecao(QWidget *parent = nullptr);
    void Idioma() override;

protected:
    void Calcular(const TZembrax &mapa) override;
};
