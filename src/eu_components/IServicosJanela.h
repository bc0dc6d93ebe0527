#pragma once
// What the forms of this library ask of the main window: its status bar, its debug
// list, the left menu, and the docking of editor pages. The main window registers
// itself at creation; until then (and in tests of the forms) there is none.

#include <QString>

class QWidget;

class IServicosJanela {
public:
    virtual ~IServicosJanela() = default;

    // Panel 1 plus the desktop notice, cleared after 2 s.
    virtual void StatusBar(const QString &pMsg) = 0;
    // Panel 1 only, cleared after 3 s.
    virtual void StatusTxt(const QString &sTexto) = 0;
    // A status panel's text as it stands (the hint of an entered control in panel 1).
    virtual void TextoPainel(int painel, const QString &texto) = 0;
    // What a status panel shows now (a notice until it is cleared).
    virtual QString Painel(int painel) const = 0;
    // One line of the debug list (debug mode only).
    virtual void GravarLog(const QString &sMsg) = 0;
    // Hides the left menu when it is open, opens it otherwise.
    virtual void MostrarEsconder() = 0;
    // Asked by an editor before it is destroyed on close; the window always answers False.
    virtual bool ExisteAlteracao() = 0;
    // Puts an undocked editor form back on its page of the central page list.
    virtual void AcoplarFormulario(QWidget *pagina, QWidget *form) = 0;
};

// The registered main window, or nullptr.
inline IServicosJanela *&ServicosJanelaRegistrados()
{
    static IServicosJanela *servicos = nullptr;
    return servicos;
}
inline IServicosJanela *ServicosJanela() { return ServicosJanelaRegistrados(); }
inline void RegistrarServicosJanela(IServicosJanela *servicos) { ServicosJanelaRegistrados() = servicos; }

// A refused key told in panel 1: told while the panel does not show it (cleared, or another
// notice over it), not again at every key while it does.
inline void AvisarNoStatus(const QString &aviso)
{
    IServicosJanela *s = ServicosJanela();
    if (aviso.isEmpty() || !s || s->Painel(1) == aviso) return;
    s->StatusTxt(aviso);
}
