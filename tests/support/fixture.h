#pragma once
// A small school for the model tests, built as the program builds its data:
// every element by its list's factory, appended to the list of its kind.
// SchulTest builds it before each test (on a time grid of 5 days with 6
// periods, the data version of the current layout) and empties every list
// and the read state afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/gang.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/sttafel.h"

namespace fixture {

// The data version of the data files the tests read.
inline constexpr int kDatenVersion = 2024;

struct Schule {
    CKla* k1a = nullptr;
    CKla* k1b = nullptr;
    CKla* k2a = nullptr;
    CLe* hugo = nullptr;
    CLe* maier = nullptr;
    CLe* schmidt = nullptr;
    CRaum* r101 = nullptr;
    CRaum* r102 = nullptr;
    CRaum* turnhalle = nullptr;
    CFa* de = nullptr;
    CFa* ma = nullptr;
    CFa* sp = nullptr;
    CGang* aula = nullptr;
    CGru* wpf = nullptr;
    CBeschreibung* text1 = nullptr;
    CStTafel* ahs = nullptr;
};

// A new element of the kind appended to its list.
CElement* NeuesElement(char art, const std::string& name, const std::string& langname = {});

// The element of class T the data file's reader makes from a main record of
// the kind (CElListe::NewElementFromRecord); it joins no list.
template <class T>
std::unique_ptr<T> AusSatz(char art, std::string_view line)
{
    std::unique_ptr<CElement> element = CElListe::NewElementFromRecord(art, line);
    EXPECT_NE(dynamic_cast<T*>(element.get()), nullptr);
    return std::unique_ptr<T>(static_cast<T*>(element.release()));
}

// Classes 1a, 1b, 2a; teachers Hugo, Maier, Schmidt; rooms R101, R102,
// Turnhalle (R102 the alternative room of R101); subjects DE, MA, SP (SP's
// room Turnhalle); class 1a's home room R101 and teacher Hugo's home room
// R102; corridor Aula, lesson group WPF, description Text1 and curriculum
// AHS, all empty. The links are set as the data file's names are resolved.
Schule BaueSchule();

// The school's classes as course classes: 1a and 1b of grade 1, 2a of
// grade 2.
void KursKlassen(const Schule& schule);

// Empties every element list, the period groups and the read state.
void Leeren();

}  // namespace fixture

class SchulTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The list of a kind (never null for the kinds of the settings object).
    static CElListe& Liste(char art) { return *TheDaten().GetListe(art); }

    fixture::Schule m_Schule;
};
