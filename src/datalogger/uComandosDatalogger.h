#pragma once
// The tool bar of the main window's datalogger tab: open, save, save as, close, zoom,
// start point, the two cuts, the details and launch-control pages and the min/max
// table. Every command acts on the chart window of the active tab and does nothing
// while no tab is open.

#include <QObject>
#include <QString>

class TMDIChild;
class TServicosGraficos;
class TformPrincipal;

class TComandosDatalogger : public QObject {
    Q_OBJECT
public:
    // Connects the thirteen buttons of the datalogger tab.
    explicit TComandosDatalogger(TServicosGraficos &servicos);
    ~TComandosDatalogger() override;

    void btnAbrirLoggerClick();
    void btnFecharLoggAtualClick();
    void btnSalvarLoggerClick();
    void btnSalvarLoggerComoClick();
    void btnZoomMaisClick();
    void btnZoomMenosClick();
    void btnZoomOriginalClick();
    void btnLargadaClick();
    void btnCortarPTrazClick();
    void btnCortarPFrenteClick();
    void btnInformacoesLoggerClick();
    void btnLoggerControleLargadaClick();
    void btnLoggerMinMaxClick();


private:
    // The window of the active tab; nullptr when no tab is open.
    TMDIChild *ativa() const;
    void marcar(const QString &mensagem, void (TMDIChild::*modo)());

    TServicosGraficos &FServicos;
    TformPrincipal &FPrincipal;
};
