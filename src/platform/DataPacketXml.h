#pragma once
// The XML form of the data packet: <DATAPACKET Version="2.0"> holding METADATA/FIELDS
// (one FIELD per field) and ROWDATA (one ROW per record, one attribute per non-null
// value). Written in UTF-8 on one line, as the platform writes it.

#include "ClientDataSet.h"

QByteArray WriteXmlDataPacket(const TDataPacket &packet);
// Accepts either prolog, indentation, PARAMS/CHANGE_LOG/RowState and attribute names
// in any case; refuses a DTD, malformed XML and values the fields cannot hold
// (EDatabaseError).
TDataPacket ReadXmlDataPacket(const QByteArray &data);
