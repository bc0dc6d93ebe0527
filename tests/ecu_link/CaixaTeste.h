/*
 * Records each setting in a public field and counts StepIt calls, so a test can read back what was
 * configured; Canceled always returns false. SlotCaixaTeste binds to a unique_ptr the test owns:
 * NovaCaixa replaces any held box with a fresh one, Caixa returns the current box or null, and
 * LiberarCaixa destroys it.
 */
#pragma once
// A progress box without a window, for the roads' tests: it keeps what the road set.

#include "uCaixaProgresso.h"

#include <memory>

class CaixaTeste : public ICaixaProgresso {
public:
    QString legenda, titulo;
    int minimo = 0, maximo = 100, passos = 0;
    bool cancelar = false, tempo = false, percentual = false, mostrada = false, fechada = false;

    QString Caption() const override { return legenda; }
    void SetCaption(const QString &t) override { legenda = t; }
    void SetTitle(const QString &t) override { titulo = t; }
    void SetMin(int v) override { minimo = v; }
    void SetMax(int v) override { maximo = v; }
    void SetShowCancel(bool v) override { cancelar = v; }
    void SetShowElapsedTime(bool v) override { tempo = v; }
    void SetShowPercent(bool v) override { percentual = v; }
    void Show() override { mostrada = true; }
    // The bool argument is ignored: every call adds one.
    void StepIt(bool) override { ++passos; }
    void Close() override { fechada = true; }
    bool Canceled() const override { return false; }
};

// The window's slot, held in the given pointer.
class SlotCaixaTeste : public ISlotCaixa {
public:
    explicit SlotCaixaTeste(std::unique_ptr<CaixaTeste> &slot) : slot(slot) {}
    // A reference, so the test's pointer must outlive this slot.
    std::unique_ptr<CaixaTeste> &slot;

    ICaixaProgresso *Caixa() override { return slot.get(); }
    ICaixaProgresso &NovaCaixa() override
    {
        slot = std::make_unique<CaixaTeste>();
        return *slot;
    }
    void LiberarCaixa() override { slot.reset(); }
};
