// Framework::Resource::ResourceMgr: every game asset by resource path below its kind's folder,
// as a fresh copy where the caller places it, named predictably, with one "FAILED" line when a
// path does not resolve. The engine's loader caches, so repeated loads of one path are cheap.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/component_singleton.h"
#include "app/i_common_mgr.h"

namespace engine {
class AnimationClip;
class AudioClip;
class Material;
class Texture;
class Node;
}  // namespace engine

namespace Framework::Resource {

class ResourceMgr : public Misc::ComponentSingleton<ResourceMgr>, public Interface::ICommonMgr {
public:
    static constexpr std::string_view kTypeName = "Framework.Resource.ResourceMgr";
    std::string_view TypeName() const override { return kTypeName; }

    bool Initialize(engine::Node* refParent) override { return ValidateComponent(refParent); }
    // Cancels the manager's pending timed calls, then releases it.
    void Terminate() override;

    // Template copies: a new top-level node tree (the caller places it), or null.
    engine::Node* InstantiateUI(std::string_view templatePath);
    engine::Node* GetSoundObj(int type);
    engine::Node* GetFXObj(std::string_view fxName);
    engine::Node* GetUITemplate(std::string_view templateName);
    engine::Node* GetUnit(std::string_view templateName);
    engine::Node* GetCreature(std::string_view templateName);
    // The clip at the full resource path `audioName`, named by that path (so two loads of one path
    // are the same music), or null. Loaded once and shared; an empty name fails like any other.
    std::shared_ptr<const engine::AudioClip> GetAudioClip(std::string_view audioName);
    // "Textures/" + name when `bNeedTexturePath`, else the path as given; an empty name or "0"
    // (the tables' mark for no picture) is no request. Textures are shared, never copied.
    std::shared_ptr<const engine::Texture> GetTexture2D(std::string_view textureName,
                                                        bool bNeedTexturePath = true);
    // "Anim/" + name. Clips never change once loaded, so the shared clip serves as the copy.
    std::shared_ptr<const engine::AnimationClip> GetAnimationClip(std::string_view animationName);
    // "Material/" + name, as a copy its user may change.
    std::shared_ptr<engine::Material> GetMaterial(std::string_view materialName);

    // Frees every loaded asset that nothing references any more.
    static void UnloadUnusedAssets();
    // The text after the last "/" of `templateName`, or all of it when there is none.
    static std::string RemoveTemplatePath(std::string_view templateName);

private:
    // Instantiates `path`; on failure logs `failureLine` and gives null. A non-empty `name` renames the copy.
    engine::Node* Copy(const std::string& path, const std::string& failureLine, std::string_view name);
};

}  // namespace Framework::Resource
