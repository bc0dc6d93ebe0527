/*
 * Shows the window's progress-dialog slot through the progress-box interfaces. NovaCaixa replaces
 * whatever dialog the slot held with a new one, Caixa yields this object only while the slot is
 * filled, and LiberarCaixa empties it. Each box call forwards to the dialog in the slot, so
 * callers check Caixa for null before using a box.
 */
#include "uCaixaProgressoDlg.h"

#include "EuProgressDlg.h"

ICaixaProgresso *TSlotCaixaDlg::Caixa() { return m_slot ? this : nullptr; }

ICaixaProgresso &TSlotCaixaDlg::NovaCaixa()
{
    m_slot = std::make_unique<TEuProgressDlg>();
    return *this;
}

void TSlotCaixaDlg::LiberarCaixa() { m_slot.reset(); }

QString TSlotCaixaDlg::Caption() const { return m_slot->Caption(); }
void TSlotCaixaDlg::SetCaption(const QString &texto) { m_slot->SetCaption(texto); }
void TSlotCaixaDlg::SetTitle(const QString &texto) { m_slot->SetTitle(texto); }
void TSlotCaixaDlg::SetMin(int valor) { m_slot->SetMin(valor); }
void TSlotCaixaDlg::SetMax(int valor) { m_slot->SetMax(valor); }
void TSlotCaixaDlg::SetShowCancel(bool valor) { m_slot->SetShowCancel(valor); }
void TSlotCaixaDlg::SetShowElapsedTime(bool valor) { m_slot->SetShowElapsedTime(valor); }
void TSlotCaixaDlg::SetShowPercent(bool valor) { m_slot->SetShowPercent(valor); }
void TSlotCaixaDlg::Show() { m_slot->Show(); }
void TSlotCaixaDlg::StepIt(bool AllowAbort) { m_slot->StepIt(AllowAbort); }
void TSlotCaixaDlg::Close() { m_slot->Close(); }
bool TSlotCaixaDlg::Canceled() const { return m_slot->Canceled(); }
