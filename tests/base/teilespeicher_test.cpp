// The parts store: each part made once and found again, also among many
// parts, and never found after the store let it go.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/teilespeicher.h"

namespace {

template <int N>
struct Teil {
    int wert = N;
};

// Asks for the parts 0..N-1 of the store and checks each is the one made
// first for its type.
template <int... N>
void AlleFinden(CTeileSpeicher& speicher, std::integer_sequence<int, N...> /*folge*/, std::vector<const void*>& zuerst)
{
    const std::vector<const void*> jetzt{&speicher.Teil<Teil<N>>()...};
    if (zuerst.empty()) zuerst = jetzt;
    EXPECT_EQ(jetzt, zuerst);
    EXPECT_TRUE(((speicher.Teil<Teil<N>>().wert == N) && ...));
}

TEST(TeileSpeicherTest, ManyPartsAreEachFoundAgainAsMade)
{
    CTeileSpeicher speicher;
    EXPECT_EQ(speicher.FindeTeil<Teil<0>>(), nullptr);
    std::vector<const void*> zuerst;
    // More parts than the store keeps at hand: some share a place.
    for (int runde = 0; runde < 3; ++runde) AlleFinden(speicher, std::make_integer_sequence<int, 150>{}, zuerst);
    EXPECT_EQ(speicher.FindeTeil<Teil<7>>(), zuerst[7]);
}

// A part that, while it goes, records whether the older part is still
// found, and which part of its own type the store gives then.
struct Spaeter {
    CTeileSpeicher* speicher = nullptr;
    bool* aelterGefunden = nullptr;
    ~Spaeter()
    {
        if (speicher != nullptr) *aelterGefunden = speicher->FindeTeil<Teil<1>>() != nullptr;
    }
};

TEST(TeileSpeicherTest, APartGoneIsNotFoundAndAPartMadeAgainIsNew)
{
    CTeileSpeicher speicher;
    bool aelterGefunden = false;
    speicher.Teil<Teil<1>>().wert = 42;
    Spaeter& spaeter = speicher.Teil<Spaeter>();
    spaeter.speicher = &speicher;
    spaeter.aelterGefunden = &aelterGefunden;
    ASSERT_NE(speicher.FindeTeil<Spaeter>(), nullptr);
    speicher.Leeren();
    // Newest first: the older part was still there.
    EXPECT_TRUE(aelterGefunden);
    EXPECT_EQ(speicher.FindeTeil<Teil<1>>(), nullptr);
    EXPECT_EQ(speicher.FindeTeil<Spaeter>(), nullptr);
    EXPECT_EQ(speicher.Teil<Teil<1>>().wert, 1);
}

}  // namespace
