#pragma once
// A password store in memory for tests that read back what was stored.

#include <memory>

#include "substitution/mail_konto.h"

// A new store in memory; `merker` points at it for the test to read.
inline std::unique_ptr<IMailPasswortSpeicher> SpeicherMitMerker(CSpeicherPasswoerter*& merker)
{
    auto speicher = std::make_unique<CSpeicherPasswoerter>();
    merker = speicher.get();
    return speicher;
}
