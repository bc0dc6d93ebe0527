#pragma once
// Setting up dataset fields for the grids and writing them whatever their read-only flag.

#include "ClientDataSet.h"

#include <QVariant>

// Label and width of the field; the display format only on numeric and date-time
// fields (others ignore it). A missing field raises the dataset's field-not-found error.
void SetFieldDisplay(TClientDataSet *DataSet, const QString &FieldName, const QString &DisplayLabel,
                     const QString &DisplayFormat, int DisplayWidth);
void SetFieldDisplayAlignment(TClientDataSet *DataSet, const QString &FieldName, const QString &DisplayLabel,
                              const QString &DisplayFormat, int DisplayWidth, TAlignment Alignment);
// Writes the value even into a read-only field; the flag is restored afterwards, also
// when the write fails. AsText sends the value's text through the field's text
// conversion (OnSetText when assigned); otherwise a text is written as the field's
// string and any other value as its variant value.
void SetFieldValue(TField *Field, const QVariant &Value, bool AsText = false);
void SetFieldValueByName(TClientDataSet *DataSet, const QString &FieldName, const QVariant &Value);
