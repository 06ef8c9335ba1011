#pragma once
// One start of the program as the interface tests make it: the application
// object on a test platform, the shell with the command line, and its Qt
// interface; message boxes go to the recording sink.

#include <string>
#include <utility>
#include <vector>

#include "app/anwendung.h"
#include "app/kommandozeile.h"
#include "app/tasten.h"
#include "app/ui/anwendung.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "support/testenv.h"

struct CProgrammTestStart {
    CProgrammTestStart(const CPlattformAngaben& plattform, std::vector<std::string> argumente, CGehalteneTasten tasten = {})
        : app(plattform), anwendung(app, ParseKommandozeile(argumente), tasten), ui(anwendung)
    {
        SetMeldungSink(&testenv::Meldungen());
    }

    CHApp app;
    CAnwendung anwendung;
    CAnwendungUi ui;
};
