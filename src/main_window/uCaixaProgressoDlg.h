#pragma once
// The window's progress-box slot as the roads see it: the box is the window's own
// progress dialog, kept in the slot the rest of the window uses too.

#include "uCaixaProgresso.h"

#include <memory>

class TEuProgressDlg;

class TSlotCaixaDlg final : public ISlotCaixa, private ICaixaProgresso {
public:
    explicit TSlotCaixaDlg(std::unique_ptr<TEuProgressDlg> &slot) : m_slot(slot) {}

    ICaixaProgresso *Caixa() override;
    ICaixaProgresso &NovaCaixa() override;
    void LiberarCaixa() override;

private:
    QString Caption() const override;
    void SetCaption(const QString &texto) override;
    void SetTitle(const QString &texto) override;
    void SetMin(int valor) override;
    void SetMax(int valor) override;
    void SetShowCancel(bool valor) override;
    void SetShowElapsedTime(bool valor) override;
    void SetShowPercent(bool valor) override;
    void Show() override;
    void StepIt(bool AllowAbort) override;
    void Close() override;
    bool Canceled() const override;

    std::unique_ptr<TEuProgressDlg> &m_slot;
};
