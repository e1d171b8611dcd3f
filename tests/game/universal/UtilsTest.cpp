/*
 * Covers the shared helpers of the game: serialized collections, colour and number texts, timed
 * routines, snackbars, object and material walks, components added by name, and platform paths.
 * Many tests hold a table of inputs and expected results and run one loop over it. Tests of
 * routines start them on a component from Host and then step game time with RunFor or RunFrames.
 * Pools, the snackbar queue and the SDK level reader are reached through static members, so they
 * aren't tied to the objects a test creates.
 */
#include "game/universal/Utils.h"

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/Loader.h"
#include "engine/storage/Record.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/universal/Colors.h"
#include "game/universal/Extensions.h"
#include "game/universal/FieldMarkers.h"
#include "game/universal/RopeSpiral.h"
#include "game/universal/RopeVelocityBasedOffset.h"
#include "game/universal/SerializableDictionary.h"
#include "game/universal/SerializableHashSet.h"
#include "support/Harness.h"

using namespace engine;
using namespace Dorvu;
using namespace test;
using testing::ElementsAre;

namespace {

// Each call makes a new object, so a test can switch one host off without stopping routines that
// run on another.
Component& Host() {
    return Object::Create("Host").Add<Component>();
}

// The first row with a key supplies its value, so "a" reads as 1 and the count is 2, while the
// later row is kept and marked as a duplicate.
TEST(SerializableDictionary, KeepsTheAuthorsOrderAndDuplicatesUntilTheirKeyLeaves) {
    SerializableDictionary<std::string, int> table;
    ASSERT_TRUE(
        ReadJson(R"({"dictionaryList":[{"Key":"a","Value":1},{"Key":"b","Value":2},{"Key":"a","Value":3}]})", table));
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.At("a"), 1);
    EXPECT_THROW(table.Add("b", 0), std::invalid_argument);

    // Assigning changes the first row alone: the duplicate still holds 3 in the text below.
    table["a"] = 5;
    table.Add("", 2);
    EXPECT_EQ(ToJson(table), R"({"dictionaryList":[{"Key":"a","Value":5,"index":0,"isKeyDuplicated":false},)"
                             R"({"Key":"b","Value":2,"index":1,"isKeyDuplicated":false},)"
                             R"({"Key":"a","Value":3,"index":2,"isKeyDuplicated":true},)"
                             R"({"Key":"","Value":2,"index":3,"isKeyDuplicated":false}]})");
    // Duplicate rows are left out of the sorted result, and the two entries with value 2 keep the
    // order of their rows.
    EXPECT_THAT(table.SortedBy([](const auto& entry) { return entry.second; }),
                ElementsAre(std::pair{"b", 2}, std::pair{"", 2}, std::pair{"a", 5}));
    // Removing a key takes its duplicates with it. Otherwise the row holding 3 would remain.
    table.Remove("a");
    EXPECT_THAT(ToJson(table), testing::Not(testing::HasSubstr("\"a\"")));
}

TEST(SerializableDictionary, NestsAndDropsNullKeys) {
    using Inner = SerializableDictionary<std::optional<int>, int>;
    SerializableDictionary<int, Inner> outer{{7, {{std::nullopt, 1}, {0, 2}}}};
    // The inner table is copied out, because the outer one read from the text is a temporary that
    // ends with this statement. The entry with the null key is gone after the round trip, while
    // key 0 counts as a real key.
    const Inner inner = FromJson<decltype(outer)>(ToJson(outer))->At(7);
    ASSERT_EQ(inner.Count(), 1);
    EXPECT_EQ(inner.At(0), 2);
}

TEST(SerializableHashSet, StoresItsElementsAndComparesByIdentity) {
    SerializableHashSet<std::optional<int>> set;
    EXPECT_EQ(ToJson(set), R"({"m_keys":[]})");
    // The null and the second 1 must both disappear, leaving {1, 2}.
    ASSERT_TRUE(ReadJson(R"({"m_keys":[1,null,1,2]})", set));
    set.AfterRead();
    EXPECT_TRUE(set.SetEquals({2, 1, 1}));
    EXPECT_TRUE(set.IsProperSubsetOf({1, 2, 3}));
    // As a set {1, 2, 2} equals {1, 2}, so neither is a proper superset of the other.
    EXPECT_FALSE(set.IsProperSupersetOf({1, 2, 2}));
    // The repeated 3 must count once. Toggling it for each occurrence would add it and take it out
    // again, leaving {1} in place of {1, 3}.
    set.SymmetricExceptWith({2, 3, 3});
    EXPECT_TRUE(set.SetEquals({1, 3}));
    set.IntersectWith({3, 4});
    EXPECT_EQ(set.Count(), 1);
    // The copy holds the same elements but is another set, and == tells them apart. SetEquals is
    // the one that compares contents.
    const auto copy = set;
    EXPECT_TRUE(set == set);
    EXPECT_FALSE(set == copy);
}

TEST(Colors, AColourGivesBackTheFirstTextKnownForIt) {
    EXPECT_EQ(Colors::GetColorFromPool("#ff0000"), Color::Red);
    // Reading the lower-case text above doesn't replace the upper-case one already known for red.
    EXPECT_EQ(Colors::GetHexFromColor(Color::Red), "#FF0000");
    // Alpha is added as two more digits when the colour isn't opaque: 0.5 * 255 is 127.5, which
    // rounds to 128, or 80 in hexadecimal.
    EXPECT_EQ(Colors::GetHexFromColor(Color{1, 0, 0, 0.5f}), "#FF000080");
    // The short form comes back as it was entered, not widened to six digits.
    EXPECT_EQ(Colors::GetHexFromColor(Colors::GetColorFromPool("#123")), "#123");
    EXPECT_EQ(Colors::GetColorFromPool("no colour"), Color::Clear);
    EXPECT_EQ(Extensions::With(Vec3{1, 2, 3}, {.y = 5}), (Vec3{1, 5, 3}));
}

TEST(FieldMarkers, AFlagsFieldIsMarkedAndHoldsItsEnumerationsValue) {
    EXPECT_EQ(EnumFlagsAttribute("Category").enumName, "Category");
    EXPECT_EQ(EnumFlagsAttribute().enumName, "");

    enum class Flags { None = 0, A = 1, B = 4 };
    struct Marked {
        EnumFlagsField<Flags> flags;
    };
    EXPECT_EQ(decltype(Marked::flags)::attribute.enumName, "");
    EXPECT_EQ(Flags{Marked{}.flags}, Flags::None);
    // The field takes a plain enumeration value when built or assigned, and gives it back through
    // a conversion or through its value member.
    Marked marked{.flags = Flags::B};
    EXPECT_EQ(static_cast<Flags>(marked.flags), Flags::B);
    marked.flags = Flags::A;
    EXPECT_EQ(marked.flags.value, Flags::A);
}

TEST(Utils, WaitAndDoActsAtTheRightTimes) {
    // Going by the expected times, in the repeating cases the second value is the interval, the
    // fourth the total time with 0 for no end, and the fifth makes the action come before the
    // wait. An interval of 1 within 3 seconds acts at 1, 2, 3, or at 0, 1, 2 when acting first. An
    // interval of 2 within 1 second never acts.
    const struct {
        WaitOptions options;
        std::vector<int> seconds;
    } cases[] = {{{.waitSeconds = 5}, {0}},        {WaitOptions::After(2), {2}},
                 {{false, 1, true, 3}, {1, 2, 3}}, {{false, 1, true, 3, true}, {0, 1, 2}},
                 {{false, 2, true, 1}, {}},        {{false, 1, true, 0}, {1, 2, 3, 4}}};
    for (const auto& [options, expected] : cases) {
        std::vector<int> seconds;
        const float start = Time::Now();
        const auto note = [&](const Action& stop) {
            seconds.push_back(RoundToInt(Time::Now() - start));
            // The case without an end is stopped from inside its fourth action, so its routine is
            // also over when the 7 seconds are up.
            if (seconds.size() == 4) stop();
        };
        const RoutineHandle routine = Host().Start(Utils::WaitAndDo(note, options));
        RunFor(7);
        EXPECT_EQ(seconds, expected);
        EXPECT_FALSE(routine);
    }
}

TEST(Utils, TextsAndNumbers) {
    // Padding puts a 0 before numbers below 10, sign or no sign, which is why -3 gives "0-3". With
    // false as its second argument, SanitizeText drops digits as well.
    const std::pair<std::string, std::string> texts[] = {
        {Utils::GetStringFromPool(5, true), "05"},   {Utils::GetStringFromPool(5, true, "five"), "05"},
        {Utils::GetStringFromPool(5), "5"},          {Utils::GetStringFromPool(10, true), "10"},
        {Utils::GetStringFromPool(-3, true), "0-3"}, {Utils::SanitizeText(" a/Gate_12(Clone)"), "aGate_12"},
        {Utils::SanitizeText(" A-1 ", false), "A"},  {Utils::CamelCaseToTitleCase("maxXY"), "Max X Y"},
        {Utils::CamelCaseToTitleCase(""), ""},       {Utils::PascalCaseToSnakeCase("MaxSpeed"), "max_speed"}};
    for (const auto& [actual, expected] : texts) EXPECT_EQ(actual, expected);

    using enum Utils::Easings;
    const auto fullTurn = Utils::RotationRange::ZeroTo360;
    // The default range runs from -180 up to but not including 180, and the full turn from 0 up to
    // but not including 360. So 180 becomes -180 and 360 becomes 0. ScaleRange doesn't clamp: 20
    // on a scale of 0 to 10 gives 2. Easing clamps its input, though EaseOutBack may still return
    // more than 1.
    const std::pair<float, float> numbers[] = {{Utils::FixRotationDegrees(190), -170},
                                               {Utils::FixRotationDegrees(180), -180},
                                               {Utils::FixRotationDegrees(-10, fullTurn), 350},
                                               {Utils::FixRotationDegrees(360, fullTurn), 0},
                                               {Utils::ScaleRange(20, 0, 10, 0, 1), 2},
                                               {Utils::Easing(1.5f, EaseInCubic), 1},
                                               {Utils::Easing(-1, EaseInExpo), 0},
                                               {Utils::Easing(0.75f, EaseOutCubic), 0.9375f},
                                               {Utils::Easing(0.5f, EaseOutBack), 1.0876975f}};
    for (const auto& [actual, expected] : numbers) EXPECT_FLOAT_EQ(actual, expected);
    // Layer numbers wrap at 32, so 35 tests bit 3, which is set in the mask.
    EXPECT_TRUE(Utils::ContainsLayer(0b1001, 35));
    EXPECT_FALSE(Utils::ContainsLayer(0b1001, 1));
}

TEST(Utils, ShuffleGivesEveryOrderAlike) {
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::vector list{1, 2, 3};
        Utils::Shuffle(list);
        ++counts[list];
    }
    // An order that never came up has no entry for the loop below to check, so the number of
    // orders is checked first. Three items have 6 orders, about 1000 each in 6000 shuffles.
    EXPECT_EQ(counts.size(), 6u);
    for (const auto& entry : counts) EXPECT_NEAR(entry.second, 1000, 120);
}

TEST(Utils, SnackbarsShowInTurnAndSurviveALostHostOrAnEmptiedQueue) {
    Object& bar = Object::Create("Bar");
    ui::RectTransform::Of(bar);
    bar.Add<ui::Image>();
    auto& group = bar.Add<ui::CanvasGroup>();
    auto& label = bar.AddChild("Label").Add<ui::Text>();
    Component& host = Host();
    for (const char* text : {"One", "One", "Two"}) Utils::ShowSnackbar(host, bar, text);
    RunFor(1);
    EXPECT_EQ(label.GetText(), "One");
    EXPECT_EQ(group.alpha, 1);
    EXPECT_EQ(bar.Get<ui::RectTransform>()->AnchoredPosition(), (Vec2{0, 80}));
    // Four seconds in, the label must have moved on to the second text, even though the first was
    // asked for twice.
    RunFor(3);
    EXPECT_EQ(label.GetText(), "Two");
    // This empties the queue while a snackbar is showing, and the one on screen must still fade
    // out.
    Utils::Initialize();
    RunFor(4);
    EXPECT_EQ(group.alpha, 0);

    Utils::ShowSnackbar(host, bar, "Lost");
    // Switching the host off ends the routine that was showing "Lost". The next call must notice
    // that and show its own text at once, with no frame in between.
    host.object().SetActive(false);
    Utils::ShowSnackbar(Host(), bar, "Next");
    EXPECT_EQ(label.GetText(), "Next");
}

TEST(Utils, WalksChildrenAndSharesOneCopyOfAMaterial) {
    Object& root = Object::Create("Root");
    const MaterialPtr paint = Material::Create(Shader::Lit, "Paint"), other = Material::Create(Shader::Lit);
    auto& first = root.AddChild("A").AddChild("A1").Add<MeshRenderer>(nullptr, paint);
    auto& second = root.AddChild("B").Add<MeshRenderer>(nullptr, other);
    second.materials.push_back(paint);

    std::vector<Ref<Object>> found;
    Utils::GetChildrenRecursively(found, root);
    // Results are added to the list without clearing it. Leaving out "A" also leaves out
    // everything below it, so this call adds just a second B.
    Utils::GetChildrenRecursively(found, root, {"A"});
    EXPECT_EQ(found, (std::vector{root.Find("A"), root.Find("A/A1"), root.Find("B"), root.Find("B")}));

    // The keys choose which materials to copy. Paint is listed, so both renderers end up with the
    // same copy of it, while the other material stays as it was.
    Utils::MaterialCopies copies{{paint, nullptr}};
    Utils::GetInstancedMaterials(copies, root);
    EXPECT_EQ(first.materials[0]->name, "Paint (Instance)");
    EXPECT_THAT(second.materials, ElementsAre(other, first.materials[0]));
}

TEST(Utils, ResizesATexture) {
    PixelBuffer pixels(64, 64, Color::Red);
    // The left half stays red and the right half turns blue, so in four columns the outer two must
    // be pure red and pure blue.
    pixels.SetRect(32, 0, 32, 64, Color::Blue);
    const TexturePtr small = Utils::TextureResizer(*Texture::Create(pixels), 4, 2);
    EXPECT_EQ(small->Height(), 2);
    EXPECT_EQ(small->Pixels().Pixel(0, 1), Color::Red);
    EXPECT_EQ(small->Pixels().Pixel(3, 0), Color::Blue);
}

TEST(Utils, AddScriptFillsFieldsFromTexts) {
    Object& target = Object::Create("Target");
    Utils::AddScript(
        target, "Dorvu.RopeSpiral",
        {{"segmentCount", "9"}, {"spiralRadius", "0.5"}, {"collisions", "True"}, {"interpolation", "Interpolate"}});
    const auto rope = target.Get<RopeSpiral>();
    EXPECT_EQ(rope->segmentCount, 9);
    EXPECT_EQ(rope->spiralRadius, 0.5f);
    EXPECT_TRUE(rope->collisions);
    EXPECT_EQ(rope->interpolation, Rope::RopeInterpolation::Interpolate);

    // A dotted name is passed over without an exception and the field keeps its zero, whereas an
    // unknown plain name or an unreadable number throws.
    Utils::AddScript(target, "Dorvu.RopeVelocityBasedOffset", {{"maxOffset.x", "2"}});
    EXPECT_EQ(target.Get<RopeVelocityBasedOffset>()->maxOffset, Vec3::Zero);
    EXPECT_ANY_THROW(Utils::AddScript(target, "Dorvu.Rope", {{"absent", "1"}}));
    EXPECT_ANY_THROW(Utils::AddScript(target, "Dorvu.Rope", {{"segmentCount", "many"}}));
    // A class name without its namespace isn't found. That is logged as an error and not thrown.
    AllowError("Class not found: Rope");
    Utils::AddScript(target, "Rope");
    EXPECT_EQ(Logged("Class not found: Rope"), 1);
}

TEST(Utils, AddListenerOnceLooksAtBoundListenersOnly) {
    ui::UiEvent<> event;
    Component &bound = Host(), &other = Host();
    event.Bind(&bound, [] {});
    // The bound target is found and adds nothing. The other one is added twice, since listeners
    // added in code aren't looked at, which makes 2.
    for (const Component* target : {&bound, &other, &other}) Utils::AddListenerOnce(event, target, [] {});
    EXPECT_EQ(event.AddedCount(), 2);
}

TEST(Utils, KnowsThePlatform) {
    const std::string tree = "content://com.android.externalstorage.documents/tree/";
    // The escape %3A is a colon between volume and folder. The primary volume maps to
    // /storage/emulated/0, another volume to its own name under /storage, and the part from
    // /document on is dropped.
    EXPECT_EQ(Utils::ResolveAndroidFolderPath(tree + "primary%3AMusic/document/primary%3AMusic"),
              "/storage/emulated/0/Music");
    EXPECT_EQ(Utils::ResolveAndroidFolderPath(tree + "1234-5678%3AMy%20Music"), "/storage/1234-5678/My Music");
    EXPECT_THAT(Utils::ResolveAndroidFolderPath("a\\b%"), testing::MatchesRegex("/.*a/b%"));
    int reads = 0;
    // Each read returns one more than the last, so getting 33 on the second call shows that the
    // first result was kept.
    Utils::readSDKLevel = [&] { return 33 + reads++; };
    Utils::GetSDKLevel();
    EXPECT_EQ(Utils::GetSDKLevel(), 33);
}

TEST(Utils, ReleasingAllOperationsStopsAtTheFirstPendingOne) {
    Resources::Register<int>("number", [] { return std::make_shared<int>(1); });
    const LoadHandle before = Loader::Load<int>("number"), pending = Loader::LoadAsync<int>("number"),
                     after = Loader::Load<int>("number");
    bool called = false;
    Host().Start(Utils::ReleaseAllAsyncOperations([&] { called = true; }));
    // Handles are released in the order they were loaded, and the first is already gone when Start
    // returns. The callback still comes within two frames, though the pending handle and the
    // finished one after it stay valid.
    EXPECT_FALSE(called || before.IsValid());
    RunFrames(2);
    EXPECT_TRUE(called && pending.IsValid() && after.IsValid());
}

}  // namespace
