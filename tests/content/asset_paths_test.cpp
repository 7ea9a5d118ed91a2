// Every resource path the game names resolves, and every template, clip, animator graph and
// material of assets/ loads through the engine as the game would load it. Each failure lists all
// the bad paths at once, so one run shows everything that is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app_root/game_entry.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/materials/material_asset.h"
#include "engine/runtime/headless_driver.h"
#include "engine/xml/xml_document.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The same folder serves as the runtime's assets root and as the base of the directory walks
// below, so a path found on disk means the same file to the loader.
const fs::path kAssets = fs::path(NUKLETS_SOURCE_DIR) / "assets";
const fs::path kManifest = fs::path(NUKLETS_SOURCE_DIR) / "tools/tables/out/asset_manifest.json";

// The description in the manifest is not kept. A kind that could not be read is stored as an empty
// string, which the test of the known kinds then reports.
struct ManifestEntry {
    std::string path;
    std::string kind;
};

// The string value of the next `"key": "value"` pair at or after `from`, moving `from` past it.
// The manifest's strings are plain resource paths, kinds and descriptions; escapes are kept as written.
std::optional<std::string> NextString(const std::string& json, const std::string& key, std::size_t& from) {
    // The key is searched with its quotes, so a longer key that merely contains the word does not
    // match.
    const std::string quoted = "\"" + key + "\"";
    const std::size_t at = json.find(quoted, from);
    // Each failure returns before `from` is changed; only a complete pair moves it.
    if (at == std::string::npos) return std::nullopt;
    const std::size_t colon = json.find(':', at + quoted.size());
    // With no colon the not-found value is handed on instead of being used as a search start, so
    // the one check below covers a missing colon and a missing opening quote.
    const std::size_t open = colon == std::string::npos ? colon : json.find('"', colon);
    if (open == std::string::npos) return std::nullopt;
    // A backslash skips the character after it too, so an escaped quote does not end the string. A
    // backslash as the very last character can carry the index past the end, which is why the
    // check after the loop is >= and not ==.
    std::size_t close = open + 1;
    while (close < json.size() && json[close] != '"') close += json[close] == '\\' ? 2 : 1;
    if (close >= json.size()) return std::nullopt;
    from = close + 1;
    // For {"path": "ab"} the key starts at 1, the colon is at 7, the opening quote at 9 and the
    // closing one at 12: two characters from 10 are returned, and the next search starts at 13.
    return json.substr(open + 1, close - open - 1);
}

// The manifest lists each asset as {"path": ..., "kind": ..., "description": ...}.
std::vector<ManifestEntry> ReadManifest() {
    const std::string json = testing_support::FileText(kManifest);
    std::vector<ManifestEntry> entries;
    std::size_t from = 0;
    // Path and kind are read with one shared position, so each entry must write its path before
    // its kind. The loop ends when no further path is found.
    while (std::optional<std::string> path = NextString(json, "path", from)) {
        std::optional<std::string> kind = NextString(json, "kind", from);
        entries.push_back({*path, kind.value_or("")});
    }
    return entries;
}

// Creatures, effects and interface templates are all template files to the loader; they stay
// separate kinds here so that each gets its own test. The map is built on the first call and
// shared afterwards.
const std::map<std::string, engine::ResourceKind>& ManifestKinds() {
    static const std::map<std::string, engine::ResourceKind> kinds{
        {"texture", engine::ResourceKind::Texture},    {"audio", engine::ResourceKind::Audio},
        {"clip", engine::ResourceKind::AnimationClip}, {"creature", engine::ResourceKind::Template},
        {"effect", engine::ResourceKind::Template},    {"ui_template", engine::ResourceKind::Template}};
    return kinds;
}

// Settings that name a texture below Textures/, by component type.
const std::vector<std::pair<std::string_view, std::string_view>> kSpriteSettings{
    {"Engine.UI.Image", "sprite"},
    {"Engine.UI.Button", "pressedSprite"},
    {"Engine.UI.Dropdown", "listSprite"},
    {"Engine.UI.Dropdown", "itemSprite"}};

// The resource path of every .xml file below assets/`folder`, sorted.
std::vector<std::string> XmlResourcesBelow(const std::string& folder) {
    std::vector<std::string> paths;
    // A folder that does not exist makes the iterator throw, which fails the test rather than
    // giving an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
        // Turns a file into the form the loaders take: assets/Prefabs/Unit/unit.xml becomes
        // Prefabs/Unit/unit, with forward slashes on every platform.
        paths.push_back(fs::relative(entry.path(), kAssets).replace_extension().generic_string());
    }
    // Directory iteration has no fixed order; sorting keeps the failure lists the same from run to
    // run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Gives an empty name when the document does not parse. The caller then hands the file to the clip
// loader, whose error ends up in the list.
std::string DocumentElement(const std::string& resourcePath) {
    const fs::path file = kAssets / (resourcePath + ".xml");
    auto document = engine::XmlDocument::Parse(testing_support::FileText(file), file.string());
    return document ? std::string(document.Value().Root().Name()) : std::string();
}

// Puts each problem on an indented line of its own, starting with a line break so the list stands
// clear of the assertion's text.
std::string Listed(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += "\n  " + problem;
    return text;
}

using NodeBlueprint = engine::NodeTemplate::NodeBlueprint;
using ComponentBlueprint = engine::NodeTemplate::ComponentBlueprint;

// Looks at this node alone, not its children, and returns the first match or null. The pointer
// leads into the template, so it is valid only as long as the template is.
const ComponentBlueprint* ComponentOf(const NodeBlueprint& node, std::string_view type) {
    for (const ComponentBlueprint& component : node.components) {
        if (component.typeName == type) return &component;
    }
    return nullptr;
}

// Every component of `type` in the tree, depth first.
void CollectComponents(const NodeBlueprint& node, std::string_view type,
                       std::vector<const ComponentBlueprint*>& out) {
    // A node adds at most one entry, its first component of the type, and comes before its
    // children; the front of the list is therefore the first match from the root down.
    if (const ComponentBlueprint* component = ComponentOf(node, type)) out.push_back(component);
    for (const NodeBlueprint& child : node.children) CollectComponents(child, type, out);
}

// Searches direct children only, so an image nested one level deeper counts as missing.
const NodeBlueprint* ChildNamed(const NodeBlueprint& node, std::string_view name) {
    for (const NodeBlueprint& child : node.children) {
        if (child.name == name) return &child;
    }
    return nullptr;
}

// A setting as written; reading marks it used, so the checked template's settings stay untouched.
std::string SettingOf(const ComponentBlueprint& component, std::string_view name) {
    engine::AttributeReader settings = component.settings;
    // The result of Read is dropped on purpose: a setting that is not written leaves this empty,
    // and the callers take empty as naming nothing.
    std::string value;
    (void)settings.Read(name, value);
    return value;
}

// The whole game's runtime, headless, so that every component type a template may name is known.
class AssetPaths : public ::testing::Test {
protected:
    // Every test gets its own started game. The component types have to be registered before any
    // template is checked, so RegisterGame and Start run here and not in the tests.
    AssetPaths() : driver(Options()) {
        Framework::RegisterGame(driver.GetRuntime());
        driver.Start();
    }
    // Called while the members are still being constructed, so it may use only what is declared
    // before the driver, which the data folder is.
    engine::RuntimeOptions Options() const {
        engine::RuntimeOptions options;
        options.assetsRoot = kAssets;
        options.dataFolder = data.Path();
        return options;
    }
    engine::ResourceLoader& Resources() { return driver.GetRuntime().Resources(); }
    engine::TemplateLibrary& Templates() { return driver.GetRuntime().Templates(); }

    // Problems of every manifest entry of `kind`; none at all is a problem too.
    std::vector<std::string> UnresolvedOfKind(const std::string& kind) {
        std::vector<std::string> problems;
        // Tells a kind whose entries all resolve from a kind with no entries; without the count a
        // manifest that could not be read would pass.
        std::size_t count = 0;
        for (const ManifestEntry& entry : ReadManifest()) {
            if (entry.kind != kind) continue;
            ++count;
            // at() throws for a kind missing from the map, so callers must pass one of its keys,
            // as the tests below do.
            auto file = Resources().Resolve(entry.path, ManifestKinds().at(kind));
            if (!file) problems.push_back(entry.path + ": " + file.GetError().Describe());
        }
        if (count == 0) problems.push_back("the manifest names no asset of kind " + kind);
        return problems;
    }

    // What one component of a checked template names: textures, sounds, clips and animator graphs.
    void CheckReferences(const ComponentBlueprint& component, const std::string& where,
                         std::vector<std::string>& problems) {
        // Errors from the loader describe the resource; the prefix adds which file, node and
        // component named it.
        auto report = [&](const engine::Error& error) {
            problems.push_back(where + ": " + error.Describe());
        };
        auto resolve = [&](const std::string& path, engine::ResourceKind kind) {
            // An empty path means the setting was left out, which is allowed, so it is no problem
            // to report.
            if (path.empty()) return;
            if (auto file = Resources().Resolve(path, kind); !file) report(file.GetError());
        };
        const std::string& type = component.typeName;
        // The loop goes on after a match because one type can own several settings: a Dropdown is
        // checked for its list sprite and then for its item sprite.
        for (const auto& [owner, name] : kSpriteSettings) {
            if (owner != type) continue;
            if (const std::string sprite = SettingOf(component, name); !sprite.empty()) {
                resolve("Textures/" + sprite, engine::ResourceKind::Texture);
            }
        }
        // Unlike the sprites above, the particle texture is resolved exactly as written, without
        // Textures/ in front.
        if (type == "Engine.Particles.ParticleSystem") {
            resolve(SettingOf(component, "texture"), engine::ResourceKind::Texture);
        }
        if (type == "Engine.Audio.AudioSource")
            resolve(SettingOf(component, "clip"), engine::ResourceKind::Audio);
        if (type == "Engine.Animation.AnimationPlayer") {
            // Gathers the player's own clip and the path of each nested one. Either may be empty,
            // so empties are skipped in the loop below.
            std::vector<std::string> clips{SettingOf(component, "clip")};
            engine::AttributeReader settings = component.settings;  // taking the nested clips changes it
            for (engine::AttributeReader& nested : settings.Children()) {
                std::string path;
                (void)nested.Read("path", path);
                clips.push_back(path);
            }
            for (const std::string& clip : clips) {
                if (clip.empty()) continue;
                // Clips are loaded and not just resolved, so a file that exists but cannot be read
                // as a clip is reported as well.
                if (auto loaded = engine::LoadAnimationClip(Resources(), clip); !loaded)
                    report(loaded.GetError());
            }
        }
        if (type == "Engine.Animation.Animator") {
            if (auto graph = GraphOf(component); !graph) report(graph.GetError());
        }
    }

    // The state graph an <Animator> plays, its clips loaded: from its controller file or its states.
    engine::Result<std::shared_ptr<const engine::AnimatorController>> GraphOf(
        const ComponentBlueprint& animator) {
        // A controller file takes precedence; states written inside the component are parsed only
        // when no controller is named.
        if (const std::string controller = SettingOf(animator, "controller"); !controller.empty()) {
            return engine::LoadAnimatorController(Resources(), controller);
        }
        // Parsing works on a copy, so the settings held by the checked template stay as they were.
        engine::AttributeReader settings = animator.settings;
        auto states = engine::AnimatorController::Parse(settings);
        if (!states) return states.GetError();
        // Parse alone does not bring in the clips. They have to be loaded here, before the graph
        // is moved into a pointer to const and can no longer be changed through it.
        if (engine::Status loaded = states.Value().LoadClips(Resources()); !loaded) return loaded.GetError();
        return std::make_shared<const engine::AnimatorController>(std::move(states).Value());
    }

    // The checked template at `path`, or null with the reason added to `problems`.
    const NodeBlueprint* LoadTemplate(const std::string& path, std::vector<std::string>& problems) {
        auto checked = Templates().Load(path);
        if (!checked) {
            problems.push_back(checked.GetError().Describe());
            return nullptr;
        }
        // Keeping the shared pointer holds the template alive for the rest of the test, so the raw
        // pointer returned stays valid. Later loads may move the vector's elements, but not the
        // templates they point to.
        _loaded.push_back(checked.Value());
        return &_loaded.back()->root;
    }

    // Images the play screen dresses by name: direct children of the template's root.
    void ExpectImages(const std::string& path, std::initializer_list<std::string_view> names,
                      std::vector<std::string>& problems) {
        // When the template does not load, its reason is already listed, and the loop below then
        // adds nothing about its images.
        const NodeBlueprint* root = LoadTemplate(path, problems);
        for (std::string_view name : names) {
            const NodeBlueprint* child = root ? ChildNamed(*root, name) : nullptr;
            // A child that is absent and a child that has no Image component give the same
            // message, since either leaves the name without an image to dress.
            if (root && !(child && ComponentOf(*child, "Engine.UI.Image"))) {
                problems.push_back(path + ": no image \"" + std::string(name) + "\" below the root");
            }
        }
    }

    // Every component of the tree at `node`; `path` names the node (its ancestors' names first).
    void CheckReferences(const NodeBlueprint& node, const std::string& file, const std::string& path,
                         std::vector<std::string>& problems) {
        // Walks the node's own components, then its children, growing the path on the way down. A
        // label reads like "file: root/child <Engine.UI.Image>", which leads straight to the
        // element at fault.
        for (const ComponentBlueprint& component : node.components) {
            CheckReferences(component, file + ": " + path + " <" + component.typeName + ">", problems);
        }
        for (const NodeBlueprint& child : node.children)
            CheckReferences(child, file, path + "/" + child.name, problems);
    }

    // The order of these members matters: the folder and the log capture exist before the driver
    // starts the game, and, since members are destroyed in reverse, they outlast it.
    testing_support::TempFolder data;
    engine::LogCapture quiet;  // the start-up's lines are not what these tests are about
    engine::HeadlessDriver driver;

private:
    // Declared after the driver, so these references are released before the runtime goes down.
    std::vector<std::shared_ptr<const engine::NodeTemplate>> _loaded;
};

// The rules of play that the content has to meet, on the same runtime.
using ContentTemplates = AssetPaths;

// Guards the tests by kind that follow: each picks out its own entries, so an entry with a
// misspelt kind would be passed over by all of them.
TEST_F(AssetPaths, TheManifestNamesOnlyKindsTheLoaderKnows) {
    std::vector<std::string> problems;
    const std::vector<ManifestEntry> entries = ReadManifest();
    for (const ManifestEntry& entry : entries) {
        if (!ManifestKinds().contains(entry.kind))
            problems.push_back(entry.path + ": unknown kind '" + entry.kind + "'");
    }
    EXPECT_GT(entries.size(), 0u) << "no entries read from " << kManifest;
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(AssetPaths, EveryTextureOfTheTablesResolves) {
    const auto problems = UnresolvedOfKind("texture");
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(AssetPaths, EverySoundOfTheTablesResolves) {
    const auto problems = UnresolvedOfKind("audio");
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(AssetPaths, EveryClipOfTheTablesResolves) {
    const auto problems = UnresolvedOfKind("clip");
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

// This asks only that the template path resolves; the test of the judgement states below loads
// each creature and looks inside.
TEST_F(AssetPaths, EveryCreatureOfTheTablesResolves) {
    const auto problems = UnresolvedOfKind("creature");
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(AssetPaths, EveryEffectOfTheTablesResolves) {
    const auto problems = UnresolvedOfKind("effect");
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(AssetPaths, EveryUiTemplateOfTheTablesResolves) {
    const auto problems = UnresolvedOfKind("ui_template");
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(AssetPaths, EveryTemplateLoadsAndEveryPathItNamesResolves) {
    std::vector<std::string> problems;
    const std::vector<std::string> templates = XmlResourcesBelow("Prefabs");
    for (const std::string& path : templates) {
        // Loads directly and not through LoadTemplate, because the template is needed only within
        // this pass and the local result holds it that long.
        auto checked = Templates().Load(path);
        if (!checked) {
            problems.push_back(checked.GetError().Describe());
            continue;
        }
        CheckReferences(checked.Value()->root, path, checked.Value()->root.name, problems);
    }
    // An empty listing would leave no problems and look like success, so finding no templates
    // fails separately.
    EXPECT_FALSE(templates.empty());
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(AssetPaths, EveryClipAndAnimatorGraphLoads) {
    std::vector<std::string> problems;
    const std::vector<std::string> files = XmlResourcesBelow("Anim");
    for (const std::string& path : files) {
        // Both animator graphs and single clips lie below this folder, and the document element
        // decides between the loaders. Whatever is not an animator, an unreadable file included,
        // goes to the clip loader.
        const std::string element = DocumentElement(path);
        if (element == "animator") {
            if (auto graph = engine::LoadAnimatorController(Resources(), path); !graph) {
                problems.push_back(graph.GetError().Describe());
            }
        } else if (auto clip = engine::LoadAnimationClip(Resources(), path); !clip) {
            problems.push_back(clip.GetError().Describe());
        }
    }
    EXPECT_FALSE(files.empty());
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(AssetPaths, EveryMaterialLoads) {
    std::vector<std::string> problems;
    const std::vector<std::string> files = XmlResourcesBelow("Material");
    for (const std::string& path : files) {
        if (auto material = engine::LoadMaterial(Resources(), path); !material) {
            problems.push_back(material.GetError().Describe());
        }
    }
    EXPECT_FALSE(files.empty());
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(ContentTemplates, TheNoteHasItsImagesOneLabelAndATriggerForTheZones) {
    std::vector<std::string> problems;
    ExpectImages("Prefabs/Unit/unit", {"Image_back", "Image_element", "Image_tail"}, problems);
    if (const NodeBlueprint* unit = LoadTemplate("Prefabs/Unit/unit", problems)) {
        // Labels and colliders are counted over the whole tree, unlike the images above, which
        // must sit directly below the root.
        std::vector<const ComponentBlueprint*> labels, colliders;
        CollectComponents(*unit, "Engine.UI.Text", labels);
        CollectComponents(*unit, "Engine.Physics.BoxCollider2D", colliders);
        if (labels.size() != 1)
            problems.push_back("the note has " + std::to_string(labels.size()) + " text labels, not one");
        // The partners are examined only when there is exactly one collider, so front() has an
        // element. An empty reactTo is accepted; a written one must contain Goal somewhere, so a
        // list naming Goal among other tags passes.
        if (colliders.size() != 1) {
            problems.push_back("the note has " + std::to_string(colliders.size()) + " colliders, not one");
        } else if (const std::string partners = SettingOf(*colliders.front(), "reactTo");
                   !partners.empty() && partners.find("Goal") == std::string::npos) {
            problems.push_back("the note's collider does not hear the zones tagged Goal (reactTo=\"" +
                               partners + "\")");
        }
    }
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(ContentTemplates, TheBurningNukletHasItsFrameAndElement) {
    std::vector<std::string> problems;
    ExpectImages("Prefabs/Unit/burningunit", {"img_edge", "img_element"}, problems);
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(ContentTemplates, EveryCreatureAnimatesTheFiveJudgementStates) {
    std::vector<std::string> problems;
    for (const ManifestEntry& entry : ReadManifest()) {
        if (entry.kind != "creature") continue;
        const NodeBlueprint* creature = LoadTemplate(entry.path, problems);
        // LoadTemplate has already noted why the creature is missing, so nothing more is added.
        if (!creature) continue;
        std::vector<const ComponentBlueprint*> animators;
        CollectComponents(*creature, "Engine.Animation.Animator", animators);
        if (animators.empty()) {
            problems.push_back(entry.path + ": no Animator");
            continue;
        }
        // Only the first Animator from the root down is checked. Its graph comes with its clips
        // loaded, so a state whose clip is broken is reported here too.
        auto graph = GraphOf(*animators.front());
        if (!graph) {
            problems.push_back(entry.path + ": " + graph.GetError().Describe());
            continue;
        }
        // Each absent state gets its own line, so a creature lacking two of the five shows both in
        // one run.
        for (const char* state : {"Idle", "Good", "Great", "Perfect", "Bad"}) {
            if (!graph.Value()->Find(state)) problems.push_back(entry.path + ": no state " + state);
        }
    }
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_F(ContentTemplates, EveryEffectHoldsItsParticlesOnItsRoot) {
    std::vector<std::string> problems;
    for (const std::string& path : XmlResourcesBelow("Prefabs/FX/fx_item")) {
        const NodeBlueprint* effect = LoadTemplate(path, problems);
        // ComponentOf does not look at children, so particles placed one level lower do not
        // satisfy this. A null effect has been reported by LoadTemplate.
        if (effect && !ComponentOf(*effect, "Engine.Particles.ParticleSystem")) {
            problems.push_back(path + ": the root has no ParticleSystem");
        }
    }
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

}  // namespace
