#include "JanelaDeEspera.h"

#include "Seams.h"

#include <QCoreApplication>
#include <QList>
#include <QTimer>

namespace {
QList<TJanelaDeEspera *> &janelasDeEspera()
{
    static QList<TJanelaDeEspera *> janelas;
    return janelas;
}
} // namespace

TJanelaDeEspera::TJanelaDeEspera(Qt::WindowFlags flags) : QDialog(nullptr, flags) { janelasDeEspera().append(this); }

TJanelaDeEspera::~TJanelaDeEspera() { janelasDeEspera().removeAll(this); }

void TJanelaDeEspera::Voltar()
{
    if (!FAfastada) return;
    FAfastada = false;
    show();
}

void TJanelaDeEspera::AfastarTodas(int abertas)
{
    for (TJanelaDeEspera *j : janelasDeEspera()) {
        if (!j->isVisible()) continue;
        j->FAfastada = true;
        j->FAbertasAntes = abertas;
        j->hide();
    }
}

void TJanelaDeEspera::VoltarDepoisDaCaixa()
{
    // Not at once: an operation that ends with its box lets its window go before the event
    // loop turns, and the window never flashes back.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        const int abertas = QuantasCaixasAbertas();
        for (TJanelaDeEspera *j : janelasDeEspera()) {
            // One put aside for a box still open (or under one opened since) waits for it.
            if (j->FAbertasAntes >= abertas) j->Voltar();
        }
    });
}
