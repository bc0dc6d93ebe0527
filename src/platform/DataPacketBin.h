#pragma once
// The binary form of the data packet: a 24-byte header, the field descriptors and
// their properties, the packet properties, then the records (a status byte, two
// flag bits per field, the non-null values). All numbers little-endian.

#include "ClientDataSet.h"

bool IsBinaryDataPacket(const QByteArray &data);
QByteArray WriteBinaryDataPacket(const TDataPacket &packet);
// Checks every length and count against the data; throws EDatabaseError.
TDataPacket ReadBinaryDataPacket(const QByteArray &data);
