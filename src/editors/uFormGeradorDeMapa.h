#pragma once
// The base-map generator page: fifteen inputs describing the engine and the
// "Gerar mapa" button, which commits and checks the inputs, remembers them in the
// main window, builds the new current map (uGeradorMapa), offers it for saving and
// opens the ignition configuration. It needs no map to be open.

#include "uEuForm.h"
#include "uGeradorMapa.h"

#include <QPointer>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class TEuComboBox;
class TEuEdit;
class TformPrincipal;

// What the generator needs of the main window.
class IJanelaGerador {
public:
    virtual ~IJanelaGerador() = default;
    // The inputs of the last generation, kept for the whole run.
    virtual TGeradorMapa &Parametros() = 0;
    // Closes every editor page but the generator's, asking about unsaved edits;
    // false when one stays open.
    virtual bool FecharEditores() = 0;
    // Before the generated map replaces the current one: its edits not in a file are
    // saved, discarded or kept, as closing a map asks; false when it stays.
    virtual bool LiberarMapaAtual() = 0;
    // The generated map has just become the current one.
    virtual void MapaSubstituido() = 0;
    // The save dialog for the current map; true when the file was written.
    virtual bool SalvarComo() = 0;
    virtual void StatusBar(const QString &texto) = 0;
    virtual void AbrirConfiguracaoDeIgnicao() = 0;
    virtual void MostrarEsconder() = 0;
};

// The main window's side (a window that is gone, or none, does nothing).
std::unique_ptr<IJanelaGerador> JanelaGeradorPrincipal(TformPrincipal *janela);
// The generator page on the main window formPrincipal (the form registry's factory).
TEuForm *CriarFormGeradorDeMapa();

class TFormGeradorDeMapa : public TEuForm {
    Q_OBJECT
public:
    explicit TFormGeradorDeMapa(std::unique_ptr<IJanelaGerador> janela, QWidget *parent = nullptr);
    ~TFormGeradorDeMapa() override;

    // It builds a new map from its own inputs: the map it replaces is none of its.
    bool UsaMapa() const override { return false; }

    // ---- components -------------------------------------------------------------------
    QLabel *Header;
    QScrollArea *Scroll;
    TEuComboBox *cbxTaxaCompressao;
    TEuComboBox *cbxTipoCombustivel;
    TEuComboBox *cbxVazaoInjetores;
    TEuComboBox *cbxComandoValvula;
    TEuComboBox *cbxMapaPrincipal;
    TEuComboBox *cbxInjecaoRapidaPor;
    TEuComboBox *cbxLentaPor;
    TEuComboBox *cbxTipoInjecao;
    TEuComboBox *cbxBancadas;
    TEuEdit *edtDeadTimeA;
    TEuComboBox *cbxResolucaoA;
    TEuEdit *edtDeadTimeB;
    TEuComboBox *cbxResolucaoB;
    TEuEdit *edtQtdCilindro;
    TEuEdit *edtRotacaoMaxima;
    TEuEdit *edtPressaoMaxima;
    QPushButton *btnGerar;

    int iIdioma = 0;

    // ---- operations ---------------------------------------------------------------------
    void FormShow() override;
    void Idioma() override;
    void btnGerarClick();
    // Copies every input into the remembered inputs and sets Gerado.
    void GravarParametros();
    // Puts the remembered inputs back into the controls once a generation ran.
    void CarregarParametros();
    // Builds the new current map from the inputs, offers it for saving and reports.
    void GerarMapa();
    void HeaderClick();
    void cbxTipoInjecaoChange();
    void cbxBancadasChange();
    void HabilitarBancadaB();
    // False after the semi-sequential warning (the change handler then ends).
    bool ValidarTipoInjecao();
    // The inputs as the controls hold them.
    TGeradorMapa Entradas() const;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void criarControles(QWidget *area);
    void aplicarCores();
    void ligarEventos();
    // Each edit's rule for when it is left; raises, naming the field, when one does
    // not hold a number.
    void confirmarCampos();
    void focar(TCampoGerador campo);

    std::unique_ptr<IJanelaGerador> FJanela;
    bool FMostrado = false;
};

// Cylinder count after a step key: 4 -> 6 -> 8 -> 4 upwards, the reverse downwards;
// any other count steps to the next of these that way (3 up gives 4, 3 down gives 8).
int PassoCilindros(int cilindros, int sentido);
// Maximum pressure after a step key: 0.5 bar from 3.0 bar up (above 3.0 bar down),
// else 0.2; kept within 0 .. 6.
Currency PassoPressao(Currency bar, int sentido);
