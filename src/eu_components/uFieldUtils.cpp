/*
 * Sets how dataset fields look in the grids and writes values into fields even when they are
 * read-only; the write clears the read-only flag and puts the saved flag back on both success and
 * failure.
 */
#include "uFieldUtils.h"

void SetFieldDisplay(TClientDataSet *DataSet, const QString &FieldName, const QString &DisplayLabel,
                     const QString &DisplayFormat, int DisplayWidth)
{
    TField *field = DataSet->FieldByName(FieldName);
    field->SetDisplayLabel(DisplayLabel);
    field->SetDisplayWidth(DisplayWidth);
    if (field->IsNumeric() || field->IsDateTime()) field->SetDisplayFormat(DisplayFormat);
}

void SetFieldDisplayAlignment(TClientDataSet *DataSet, const QString &FieldName, const QString &DisplayLabel,
                              const QString &DisplayFormat, int DisplayWidth, TAlignment Alignment)
{
    SetFieldDisplay(DataSet, FieldName, DisplayLabel, DisplayFormat, DisplayWidth);
    DataSet->FieldByName(FieldName)->SetAlignment(Alignment);
}

void SetFieldValue(TField *Field, const QVariant &Value, bool AsText)
{
    // Saved first because the write below needs the flag cleared, and both exits restore this
    // saved value rather than false.
    const bool readOnly = Field->ReadOnly();
    Field->SetReadOnly(false);
    try {
        if (AsText) Field->SetText(Value.toString());
        else if (Value.typeId() == QMetaType::QString) Field->SetAsString(Value.toString());
        else Field->SetValue(Value);
    } catch (...) {
        // Restored before rethrowing; otherwise a failed conversion would leave the field
        // writable.
        Field->SetReadOnly(readOnly);
        throw;
    }
    Field->SetReadOnly(readOnly);
}

void SetFieldValueByName(TClientDataSet *DataSet, const QString &FieldName, const QVariant &Value)
{
    // Always takes the non-text path (AsText false).
    SetFieldValue(DataSet->FieldByName(FieldName), Value, false);
}
