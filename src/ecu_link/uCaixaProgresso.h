#pragma once
// The progress box a road shows while its chain runs, and the window's one slot that
// holds it. The window gives the real box; a road only sets its texts and steps it,
// and learns whether the user cancelled.

#include <QString>

class ICaixaProgresso {
public:
    virtual ~ICaixaProgresso() = default;

    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString &texto) = 0;
    virtual void SetTitle(const QString &texto) = 0;
    virtual void SetMin(int valor) = 0;
    virtual void SetMax(int valor) = 0;
    virtual void SetShowCancel(bool valor) = 0;
    virtual void SetShowElapsedTime(bool valor) = 0;
    virtual void SetShowPercent(bool valor) = 0;
    virtual void Show() = 0;
    // One step; with AllowAbort a cancelled box raises the silent abort.
    virtual void StepIt(bool AllowAbort) = 0;
    void StepIt() { StepIt(true); }
    virtual void Close() = 0;
    virtual bool Canceled() const = 0;
};

// The window's slot of the box that runs (ProgressDownload). Other parts of the window
// use the same slot, and a time-out may release the box at any pump: a road reads the
// slot again after every wait.
class ISlotCaixa {
public:
    virtual ~ISlotCaixa() = default;

    // The box in the slot, or nullptr.
    virtual ICaixaProgresso *Caixa() = 0;
    // Puts a new box in the slot (releasing the one there) and returns it, not yet shown.
    virtual ICaixaProgresso &NovaCaixa() = 0;
    // Releases the box in the slot without closing it first.
    virtual void LiberarCaixa() = 0;

    // Closes the box in the slot, when there is one, and releases it.
    void FecharCaixa()
    {
        if (ICaixaProgresso *c = Caixa()) c->Close();
        LiberarCaixa();
    }
};
