#include "platform/content/content_loader.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui.h"
#include "support/scene_fixture.h"

namespace pf {
namespace {

using testing::SceneFixture;

enum class Mood { Happy, Sleepy };
}  // namespace
template <>
struct EnumNames<Mood> {
    static constexpr std::array<std::pair<const char*, Mood>, 2> values{{{"happy", Mood::Happy}, {"sleepy", Mood::Sleepy}}};
};
namespace {

class Wired : public Component {
public:
    SceneObject* friendObject = nullptr;
    SpriteRenderer* picture = nullptr;
    std::vector<SceneObject*> crowd;
    Mood mood = Mood::Happy;
    int count = 0;
    std::string label;
    void Poke() {}
};

void registerWired(Registry& r) {
    r.component<Wired>("Wired")
        .field("friend", &Wired::friendObject)
        .field("picture", &Wired::picture)
        .field("crowd", &Wired::crowd)
        .field("mood", &Wired::mood)
        .field("count", &Wired::count)
        .field("label", &Wired::label)
        .op("Poke", &Wired::Poke);
}

// A field whose reading throws, as a conversion of the JSON library does when it is
// asked for what is not there.
struct Fragile {
    int value = 0;
};

}  // namespace
template <>
struct FieldCodec<Fragile> {
    static void read(const nlohmann::json& j, Fragile& out, LoadContext&) { out.value = j.at("value").get<int>(); }
};
namespace {

class Brittle : public Component {
public:
    Fragile part;
};

void registerWiredAndBrittle(Registry& r) {
    registerWired(r);
    r.component<Brittle>("Brittle").field("part", &Brittle::part);
}

std::string loadError(SceneFixture& f, const std::string& json) {
    f.writeScene("Case", json);
    if (f.engine().loadSceneNow("Case")) return "";
    return f.engine().lastLoadError();
}

TEST(ContentLoader, ABadFileIsRejectedWithTheFileThePathAndWhatWasExpected) {
    struct Case {
        const char* what;
        std::string json;
        std::string expected;  // a fragment of the message after the file name
    };
    const std::string file = "content/scenes/Case.json: ";
    const Case cases[] = {
        {"syntax", R"({"objects": [ {"name": "A",, } ]})", "parse error"},
        {"not a scene", R"([1, 2])", "/: expected { \"objects\""},
        {"unknown type", R"({"objects": [{"components": [{"type": "Wizard"}]}]})", "/objects/0/components/0/type: unknown component type \"Wizard\""},
        {"unknown field", R"({"objects": [{"components": [{"type": "Wired", "colour": 3}]}]})", "/objects/0/components/0/colour: unknown field of Wired"},
        {"unknown object key", R"({"objects": [{"nmae": "A"}]})", "/objects/0/nmae: unknown field"},
        {"wrong type", R"({"objects": [{"components": [{"type": "Wired", "count": "three"}]}]})", "/objects/0/components/0/count: expected a whole number, got a text"},
        {"enum", R"({"objects": [{"components": [{"type": "Wired", "mood": "grumpy"}]}]})", "/objects/0/components/0/mood: expected one of \"happy\", \"sleepy\""},
        {"dangling", R"({"objects": [{"components": [{"type": "Wired", "friend": "Grid/Page0"}]}]})", "/objects/0/components/0/friend: no object at path \"Grid/Page0\""},
        {"wrong component", R"({"objects": [{"name": "A"}, {"components": [{"type": "Wired", "picture": "A"}]}]})", "/objects/1/components/0/picture: object \"A\" has no component"},
        {"missing picture", R"({"objects": [{"components": [{"type": "Image", "sprite": "ui/nothing.svg"}]}]})", "/objects/0/components/0/sprite: no such file: \"art/ui/nothing.svg\""},
        {"unsafe path", R"({"objects": [{"components": [{"type": "Image", "sprite": "../../etc/passwd"}]}]})", "not a content path"},
        {"unknown operation", R"({"objects": [{"name": "W", "components": [{"type": "Wired"}, {"type": "Button", "onClick": [{"target": "W", "call": "Tickle"}]}]}]})",
         "/objects/0/components/1/onClick/0: no component on \"W\" has an operation \"Tickle\""},
        {"argument", R"({"objects": [{"name": "W", "components": [{"type": "Wired"}, {"type": "Button", "onClick": [{"target": "W", "call": "Poke", "arg": "x"}]}]}]})",
         "operation \"Poke\" of Wired takes no argument"},
        {"layer", R"({"objects": [{"layer": 40}]})", "/objects/0/layer: expected a layer number 0..31"},
        {"missing template", R"({"objects": [{"template": "Nope"}]})", "/objects/0/template: no such file: \"templates/Nope.json\""},
        {"unknown text", R"({"objects": [{"components": [{"type": "Text", "key": "Nope"}]}]})", "/objects/0/components/0/key: no text \"Nope\" in texts/en.json"},
        {"text key", R"({"objects": [{"components": [{"type": "Text", "key": 7}]}]})", "/objects/0/components/0/key: expected a text key"},
        // Transforms no picture can be drawn with.
        {"an x-scale past an int", R"({"objects": [{"scale": [2147483648, 1, 1]}]})", "/objects/0/scale: expected values of at most 100000"},
        {"a scale just past the bound", R"({"objects": [{"scale": 100001}]})", "/objects/0/scale: expected values of at most 100000"},
        {"a position far off", R"({"objects": [{"position": [0, -3e38, 0]}]})", "/objects/0/position: expected values of at most 100000"},
        {"a rotation of a million degrees", R"({"objects": [{"rotation": 1e6}]})", "/objects/0/rotation: expected values of at most 100000"},
        {"a UI size", R"({"objects": [{"ui": {"anchor": [0, 0], "size": [1, 2e5]}}]})", "/objects/0/ui/size: expected values of at most 100000"},
        {"a UI position", R"({"objects": [{"ui": {"position": [-1e9, 0, 0]}}]})", "/objects/0/ui/position: expected values of at most 100000"},
        {"a UI anchor", R"({"objects": [{"ui": {"anchorMax": [1e30, 1]}}]})", "/objects/0/ui/anchorMax: expected values of at most 100000"},
        {"a UI object's position", R"({"objects": [{"ui": {}, "position": [3e5, 0, 0]}]})", "/objects/0/position: expected values of at most 100000"},
    };
    SceneFixture f(registerWired);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = loadError(f, c.json);
        EXPECT_EQ(error.rfind(file, 0), 0u) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

// A label that names a key shows the key's text in the language chosen before the scene
// loads; a text the language lacks shows in English.
TEST(ContentLoader, ATextKeyShowsTheChosenLanguage) {
    SceneFixture f(registerWired);
    f.writeFile("texts/en.json", R"({"texts": {"Hello": "Hello", "Bye": "Bye"}})");
    f.writeFile("texts/xx.json", R"({"texts": {"Hello": "Hallo"}})");
    f.writeScene("Labels", R"({"objects": [{"name": "A", "components": [{"type": "Text", "key": "Hello"}]},
                                            {"name": "B", "components": [{"type": "Text", "key": "Bye"}]}]})");
    ASSERT_TRUE(f.engine().useLanguage("xx"));
    ASSERT_TRUE(f.start("Labels"));
    EXPECT_EQ(f.find("A")->get<Text>()->text, "Hallo");
    EXPECT_EQ(f.find("B")->get<Text>()->text, "Bye");
    EXPECT_FALSE(f.engine().useLanguage("yy")) << "no such file";
    EXPECT_EQ(f.engine().texts().code(), "xx") << "a language that cannot be read changes nothing";
}

TEST(ContentLoader, WhateverFailsToReadOrConvertIsAnErrorNamingTheFileAndThePath) {
    struct Case {
        const char* what;
        std::string json;
        std::string expected;  // how the message goes on after the file name
    };
    const Case cases[] = {
        {"too large for a double", R"({"objects": [{"name": "A", "position": [1, 1e400, 0]}]})", "/objects/0/position/1: number overflow parsing '1e400'"},
        {"too large for a double, deep in a list", R"({"objects": [{"name": "A"}, {"children": [{}, {"scale": -1e999}]}]})",
         "/objects/1/children/1/scale: number overflow"},
        {"too large for a float", R"({"objects": [{"name": "A", "scale": 1e300}]})", "/objects/0/scale: expected a number of at most 3.4e38"},
        {"too large for a float, rotation", R"({"objects": [{"name": "A", "rotation": 1e39}]})", "/objects/0/rotation: expected a number"},
        {"too large for a float, in a vector", R"({"objects": [{"name": "A", "ui": {"size": [1e300, 1]}}]})", "/objects/0/ui/size: expected [x, y] of numbers of at most 3.4e38"},
        {"too large for a float, in a colour", R"({"objects": [{"components": [{"type": "Image", "color": [1, 1, 1e300]}]}]})",
         "/objects/0/components/0/color: expected a colour"},
        {"too large for a float, a button argument", R"({"objects": [{"name": "W", "components": [{"type": "Wired"}, {"type": "Button", "onClick": [{"target": "W", "call": "Poke", "arg": 1e300}]}]}]})",
         "/objects/0/components/1/onClick/0/arg: expected a text or a number of at most 3.4e38"},
        {"a layer beyond 32 bits", R"({"objects": [{"layer": 4294967297}]})", "/objects/0/layer: expected a 32-bit whole number"},
        {"a conversion that throws", R"({"objects": [{"name": "A"}, {"components": [{"type": "Brittle", "part": {"velue": 1}}]}]})",
         "/objects/1/components/0/part: [json.exception.out_of_range.403] key 'value' not found"},
    };
    SceneFixture f(registerWiredAndBrittle);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = loadError(f, c.json);
        EXPECT_EQ(error.rfind("content/scenes/Case.json: " + c.expected, 0), 0u) << error;
    }
}

TEST(ContentLoader, TransformsUpToTheBoundLoad) {
    SceneFixture f(registerWired);
    EXPECT_EQ(loadError(f, R"({"objects": [{"scale": [100000, -100000, 1], "position": [-100000, 0, 100000], "rotation": 100000},
                                           {"ui": {"size": [100000, 1], "position": [0, -100000, 0]}}]})"),
              "");
}

// A damaged value, or a name read from the file, is echoed in the error cut to a length a
// person reads, with how long it was.
TEST(ContentLoader, WhatAnErrorEchoesIsCutToAReadableLength) {
    const std::string megabyte(1 << 20, 'a');
    struct Case {
        const char* what;
        std::string json;
        std::string start;  // how the message goes on after the file name
    };
    const Case cases[] = {
        {"a long colour", R"({"objects": [{"components": [{"type": "Image", "color": "#)" + megabyte + R"("}]}]})",
         "/objects/0/components/0/color: expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"#aaaa"},
        {"a long list of numbers", R"({"objects": [{"scale": [)" + [] {
             std::string list = "1";
             for (int i = 0; i < 200000; ++i) list += ",1";
             return list;
         }() + "]}]}", "/objects/0/scale: expected [x, y, z], got [1,1,1"},
        {"a long unknown field", R"({"objects": [{")" + megabyte + R"(": 1}]})", "/objects/0/aaaa"},
        {"a long enum value", R"({"objects": [{"components": [{"type": "Wired", "mood": ")" + megabyte + R"("}]}]})",
         "/objects/0/components/0/mood: expected one of \"happy\""},
    };
    SceneFixture f(registerWired);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = loadError(f, c.json);
        EXPECT_EQ(error.rfind("content/scenes/Case.json: " + c.start, 0), 0u) << error.substr(0, 400);
        EXPECT_LT(error.size(), 600u) << error.substr(0, 400);
        EXPECT_NE(error.find("characters in all)"), std::string::npos) << error.substr(0, 400);
    }
}

TEST(ContentLoader, ADamagedTemplateIsNamedWithItsOwnFileAndPath) {
    SceneFixture f(registerWiredAndBrittle);
    f.writeTemplate("Overflow", R"({"name": "T", "children": [{"name": "C", "position": [0, 1e400]}]})");
    f.writeTemplate("Throws", R"({"name": "T", "children": [{"components": [{"type": "Brittle", "part": []}]}]})");
    EXPECT_EQ(loadError(f, R"({"objects": [{"name": "A"}, {"template": "Overflow"}]})"),
              "content/scenes/Case.json: /objects/1/template: content/templates/Overflow.json: /children/0/position/1: number overflow parsing '1e400'");
    const std::string thrown = loadError(f, R"({"objects": [{"template": "Throws"}]})");
    EXPECT_EQ(thrown.rfind("content/templates/Throws.json: /children/0/components/0/part: ", 0), 0u) << thrown;
}

TEST(ContentLoader, ADamagedLaterSceneLeavesThePlayedSceneAsItWas) {
    SceneFixture f(registerWiredAndBrittle);
    f.writeScene("Playing", R"({"objects": [{"name": "Here", "components": [{"type": "Wired", "count": 3}]}]})");
    f.writeScene("Overflowing", R"({"objects": [{"name": "There", "position": [1e400, 0, 0]}]})");
    f.writeScene("Throwing", R"({"objects": [{"name": "There", "components": [{"type": "Brittle", "part": 7}]}]})");
    ASSERT_TRUE(f.start("Playing"));
    for (const char* later : {"Overflowing", "Throwing"}) {
        SCOPED_TRACE(later);
        bool toldOfFailure = false;
        f.engine().loadScene(later, [&] { toldOfFailure = true; });
        f.run().frames(2);
        EXPECT_TRUE(toldOfFailure);
        EXPECT_EQ(f.engine().sceneName(), "Playing");
        ASSERT_NE(f.find("Here"), nullptr);
        EXPECT_EQ(f.find("Here")->get<Wired>()->count, 3);
        EXPECT_EQ(f.find("There"), nullptr);
        EXPECT_TRUE(f.run().log().contains("content/scenes/" + std::string(later) + ".json: /objects/0/"));
    }
}

TEST(ContentLoader, OversizedAndTooDeepFilesAreRejected) {
    SceneFixture f(registerWired);
    std::string deep = R"({"objects": [{"name": "x", "children": [)";
    std::string close = "]}]}";
    for (int i = 0; i < 40; ++i) {
        deep += R"({"name": "x", "children": [)";
        close = "]}" + close;
    }
    EXPECT_NE(loadError(f, deep + close).find("deeper than"), std::string::npos);
    std::string huge = R"({"objects": [)";
    while (huge.size() < (5u << 20)) huge += R"({"name": "padding padding padding padding"},)";
    huge += R"({"name": "last"}]})";
    EXPECT_NE(loadError(f, huge).find("file too large"), std::string::npos);
}

TEST(ContentLoader, ReferencesResolveByPathTagAndInsideTemplatesWithParameters) {
    SceneFixture f(registerWired);
    f.writeTemplate("Panel", R"({"name": "Panel", "children": [
        {"name": "Label", "components": [{"type": "Wired", "friend": ".", "label": "${Title}!", "crowd": ["Dot", "@Boss"]}]},
        {"name": "Dot", "components": [{"type": "SpriteRenderer", "sprite": "ui/dot.svg"}]}]})");
    f.writeScene("Refs", R"({"objects": [
        {"name": "Boss", "tag": "Manager"},
        {"template": "Panel", "name": "First", "params": {"Title": "Hello"}},
        {"template": "Panel", "name": "Second", "params": {"Title": "Bye"}, "position": [1, 2, 0]},
        {"name": "Reader", "tag": "Boss", "components": [{"type": "Wired", "friend": "Second/Dot", "picture": "First/Dot", "crowd": ["@Manager"]}]}]})");
    ASSERT_TRUE(f.start("Refs")) << f.engine().lastLoadError();
    auto* reader = f.find("Reader")->get<Wired>();
    SceneObject* second = f.find("Second");
    EXPECT_EQ(reader->friendObject, second->findChild("Dot"));
    EXPECT_EQ(reader->picture, f.find("First")->findChild("Dot")->get<SpriteRenderer>());
    EXPECT_EQ(reader->crowd, std::vector<SceneObject*>{f.find("Boss")});
    auto* label = second->findChild("Label")->get<Wired>();
    EXPECT_EQ(label->friendObject, second);
    EXPECT_EQ(label->label, "Bye!");
    EXPECT_EQ(label->crowd.front(), second->findChild("Dot"));
    EXPECT_EQ(label->crowd.back(), f.find("Reader"));
    EXPECT_EQ(second->worldPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(reader->picture->sprite->name, "dot");
}

TEST(ContentLoader, ASceneEntryCanSetAListOfATemplatesComponentAgain) {
    SceneFixture f(registerWired);
    f.writeTemplate("Holder", R"({"name": "H", "components": [{"type": "Wired", "crowd": ["."]}]})");
    f.writeScene("Override", R"({"objects": [{"name": "A"}, {"name": "B"},
        {"template": "Holder", "name": "H", "components": [{"type": "Wired", "crowd": ["A", "B", "A", "B", "A"]}]}]})");
    ASSERT_TRUE(f.start("Override")) << f.engine().lastLoadError();
    const auto& crowd = f.find("H")->get<Wired>()->crowd;
    ASSERT_EQ(crowd.size(), 5u);
    EXPECT_EQ(crowd[0], f.find("A"));
    EXPECT_EQ(crowd[4], f.find("A"));
}

TEST(ContentLoader, ATagReferenceNeverReachesTheSceneBeingReplaced) {
    SceneFixture f(registerWired);
    f.writeScene("Old", R"({"objects": [{"name": "Boss", "tag": "Manager"}]})");
    f.writeScene("New", R"({"objects": [{"name": "W", "components": [{"type": "Wired", "friend": "@Manager"}]}]})");
    ASSERT_TRUE(f.start("Old"));
    EXPECT_FALSE(f.engine().loadSceneNow("New"));
    EXPECT_NE(f.engine().lastLoadError().find("/objects/0/components/0/friend: no object at path \"@Manager\""), std::string::npos);
    EXPECT_EQ(f.engine().sceneName(), "Old");
}

TEST(ContentLoader, ABrokenTemplateInstantiatedAtRunTimeIsLoggedAndNothingIsCreated) {
    SceneFixture f(registerWired);
    f.writeTemplate("Broken", R"({"name": "B", "components": [{"type": "Wired", "friend": "Missing"}]})");
    f.writeScene("Empty", R"({"objects": []})");
    ASSERT_TRUE(f.start("Empty"));
    const ObjectTemplate* t = f.engine().assets().objectTemplate("Broken");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(f.engine().instantiate(*t), nullptr);
    EXPECT_TRUE(f.run().log().contains("content/templates/Broken.json: /components/0/friend: no object at path \"Missing\""));
    EXPECT_TRUE(f.engine().roots().empty());
}

}  // namespace
}  // namespace pf
