/*
 * Reads and writes a KeyCode through the record functions, with a one-field struct as the carrier,
 * to fix which JSON values count as a key and how a bad one is reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Fields.h"
#include "engine/input/KeyCode.h"

namespace Zundrel::Engine {
namespace {

struct KeyHolder {
    KeyCode key = KeyCode::None;
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("key", &KeyHolder::key);
    }
};

KeyHolder ReadKey(const Json& value) {
    KeyHolder holder;
    // The file and object names given here are the ones a LoadError must carry back; the field
    // name comes from DeclareFields.
    ReadRecord(holder, Json{{"key", value}}, ReadContext{"Keys.scene.json", "Door", "", nullptr});
    return holder;
}

TEST(KeyCodeFieldTest, KeysAreReadByNameOrPositionAndWrittenByName) {
    EXPECT_EQ(ReadKey("F1").key, KeyCode::F1);
    EXPECT_EQ(ReadKey("space").key, KeyCode::Space) << "names are case-insensitive";
    EXPECT_EQ(ReadKey(static_cast<int>(KeyCode::W)).key, KeyCode::W);
    KeyHolder e;
    e.key = KeyCode::E;
    EXPECT_EQ(WriteRecord(e, {}).at("key"), Json("E"));
}

TEST(KeyCodeFieldTest, AnUnknownNameOrAnOutOfRangeNumberIsAnErrorNamingTheField) {
    // The boolean is in the list because it must be refused, not converted to the number 1.
    for (const Json& bad : {Json("Hyper"), Json(1000), Json(-1), Json(true)}) {
        try {
            ReadKey(bad);
            ADD_FAILURE() << "accepted " << bad.dump();
        } catch (const LoadError& error) {
            EXPECT_EQ(error.file, "Keys.scene.json");
            EXPECT_EQ(error.object, "Door");
            EXPECT_EQ(error.field, "key");
        }
    }
}

}  // namespace
}  // namespace Zundrel::Engine
