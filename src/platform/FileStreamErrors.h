#pragma once
// A file the dataset could not open or read (EFOpenError) or create or write
// (EFCreateError), as TClientDataSet's LoadFromFile and SaveToFile throw them. The
// message is for the trace; a box says why in the user's language, with FileName.

#include "ClientDataSet.h"

class EFileStreamError : public EDatabaseError {
public:
    EFileStreamError(QString message, QString fileName) : EDatabaseError(std::move(message)), m_fileName(std::move(fileName)) {}
    const QString &FileName() const { return m_fileName; }

private:
    QString m_fileName;
};
class EFOpenError : public EFileStreamError { using EFileStreamError::EFileStreamError; };
class EFCreateError : public EFileStreamError { using EFileStreamError::EFileStreamError; };
