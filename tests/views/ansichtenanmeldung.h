#pragma once
// The views manager registered as the program registers it at start-up, for
// as long as the object lives; the registrations are taken back afterwards,
// so that no later test meets them.

#include "document/maskendatei.h"
#include "model/luxwerte.h"
#include "model/maskendienste.h"
#include "views/ansichtenverw.h"

class CAnsichtenVerwAnmeldung {
public:
    CAnsichtenVerwAnmeldung() { AnsichtenVerwAnmelden(); }
    ~CAnsichtenVerwAnmeldung()
    {
        SetLuxWerte(nullptr);
        SetMaskenDienste(nullptr);
        SetMaskenDatei(nullptr);
    }
    CAnsichtenVerwAnmeldung(const CAnsichtenVerwAnmeldung&) = delete;
    CAnsichtenVerwAnmeldung& operator=(const CAnsichtenVerwAnmeldung&) = delete;
};
