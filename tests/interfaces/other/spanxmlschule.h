#pragma once
// The Spanish XML interface tests: a small school (SchulTest), a private
// settings store, the file written from a text, and a matching step that
// records which tables it was shown and answers as the test says.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/happ.h"
#include "interfaces/other/spanxmllauf.h"
#include "support/fixture.h"

class SpanXmlTest : public SchulTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The text in a fresh file of the test's folder.
    std::string Datei(const std::string& name, const std::string& text) const;
    // The run's environment: the matching records its tables and calls
    // `m_Antwort` (OK when unset).
    SpanXmlUmgebung Umgebung();
    // The text of the last box shown.
    static std::string LetzteMeldung();
    // The first live element of the kind whose foreign key is the id.
    static CElement* MitSchluessel(char art, const std::string& id);

    std::unique_ptr<CHApp> m_pApp;
    std::filesystem::path m_Ordner;
    // The kind letter and the entry count of every matching shown.
    std::vector<std::pair<char, int>> m_Abgleiche;
    std::function<bool(const std::vector<CDatenabgleichEintrag*>&)> m_Antwort;
};
