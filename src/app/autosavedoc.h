#pragma once
// CAutoSaveDoc: the document as the shell's templates create it. It is the
// program's CHDoc and notes every modification as a change since the last
// backup, which the backup procedure asks for when it backs up only after
// changes.

#include "document/hdoc.h"

class CAutoSaveDoc : public CHDoc {
public:
    void SetModifiedFlag(bool geaendert = true) override;
};
