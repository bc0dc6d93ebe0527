#pragma once
// IFtdiUsb on libftdi1: each open adapter has its own libftdi context. Reads are
// one USB packet at a time, so what the chip sends reaches the caller at once.

#include "IFtdiUsb.h"

class LibFtdiUsb : public IFtdiUsb {
public:
    int Contar() override;
    int Listar(QList<QByteArray> &descricoes) override;
    int Abrir(int indice, const QByteArray &descricao, std::unique_ptr<IFtdiUsbPorta> &porta) override;
};
