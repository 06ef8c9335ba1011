// The queue's handle of a stored object: an element and any other object
// are told apart, and a handle gives its object back only as its own type.

#include <gtest/gtest.h>

#include "database/dbobjekt.h"
#include "model/kla.h"

namespace {

struct Tag {
    int nummer = 0;
};
struct Klausur {
    int nummer = 0;
};

TEST(DbObjekt, AnObjectComesBackOnlyAsItsOwnType)
{
    Tag tag;
    CKla kla;
    const CDbObjekt tagObjekt = CDbObjekt::Von(&tag);
    const CDbObjekt element(&kla);

    EXPECT_EQ(tagObjekt.Als<Tag>(), &tag);
    EXPECT_EQ(tagObjekt.Als<Klausur>(), nullptr);
    EXPECT_EQ(tagObjekt.Element(), nullptr);
    EXPECT_EQ(element.Element(), &kla);
    EXPECT_EQ(element.Als<Tag>(), nullptr);

    // Equal when they name the same object; an empty handle is the list's.
    EXPECT_EQ(CDbObjekt::Von(&tag), tagObjekt);
    EXPECT_EQ(CDbObjekt(&kla), element);
    EXPECT_FALSE(tagObjekt == element);
    EXPECT_TRUE(CDbObjekt().Leer());
    EXPECT_TRUE(CDbObjekt::Von<Tag>(nullptr).Leer());
    EXPECT_EQ(CDbObjekt::Von<Tag>(nullptr).Als<Tag>(), nullptr);
}

}  // namespace
