/*
 * Turns short asset names into resource paths and loads them, answering a failed load with a log
 * line and null. Scene objects go through Copy, which instantiates a template in the manager's
 * world. Clips, textures and materials skip Copy and ask the audio system or the resource loader,
 * which is looked up on each call. Sounds, textures and animations are handed out shared, while a
 * material is copied first.
 */
#include "app/resource_mgr.h"

#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/materials/material_asset.h"
#include "engine/object/world.h"
#include "engine/render/texture.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/template_library.h"

namespace Framework::Resource {

void ResourceMgr::Terminate() {
    StopAllRoutines();
    ReleaseComponent();
}

engine::Node* ResourceMgr::Copy(const std::string& path, const std::string& failureLine,
                                std::string_view name) {
    engine::World& world = GetWorld();
    engine::TemplateLibrary* templates = world.GetServices().templates;
    // A world without a template library fails with the same line as a bad path, but with no error
    // line after it, since there is no reason to describe.
    if (!templates) {
        engine::LogInfo(failureLine);
        return nullptr;
    }
    auto copy = templates->Instantiate(path, world);
    if (!copy) {
        engine::LogInfo(failureLine);
        // The reason matters to whoever made the template: a bad file, not just a missing one.
        engine::LogError(copy.GetError().Describe());
        return nullptr;
    }
    // InstantiateUI and GetSoundObj pass no name, so their copies keep the one Instantiate gave
    // them.
    if (!name.empty()) copy.Value()->SetName(std::string(name));
    return copy.Value();
}

engine::Node* ResourceMgr::InstantiateUI(std::string_view templatePath) {
    // An empty path counts as no request: null comes back without a "FAILED" line. The other
    // getters that take a template name do the same, which also keeps a bare folder such as
    // "Prefabs/UI/" from being loaded.
    if (templatePath.empty()) return nullptr;
    return Copy(std::string(templatePath), "FAILED InstantiateUI -> " + std::string(templatePath), {});
}

engine::Node* ResourceMgr::GetSoundObj(int type) {
    // Type 3 gives "SoundObj_Type_3", loaded from "Sound/SoundObj_Type_3". The number is not
    // range-checked here, so one without a template shows up as a failed load.
    const std::string name = "SoundObj_Type_" + std::to_string(type);
    return Copy("Sound/" + name, "FAILED ResourcesMgr GetSoundObj : " + name, {});
}

engine::Node* ResourceMgr::GetFXObj(std::string_view fxName) {
    if (fxName.empty()) return nullptr;
    // "spark" loads "Prefabs/FX/fx_item/spark" and the copy is named "spark". A name with a
    // subfolder, such as "fire/spark", keeps its slash in the node name.
    return Copy("Prefabs/FX/fx_item/" + std::string(fxName), "FAILED GetFXObj : " + std::string(fxName),
                fxName);
}

engine::Node* ResourceMgr::GetUITemplate(std::string_view templateName) {
    if (templateName.empty()) return nullptr;
    return Copy("Prefabs/UI/" + std::string(templateName),
                "FAILED GetUITemplate : " + std::string(templateName), templateName);
}

engine::Node* ResourceMgr::GetUnit(std::string_view templateName) {
    if (templateName.empty()) return nullptr;
    return Copy("Prefabs/Unit/" + std::string(templateName), "FAILED GetUnit : " + std::string(templateName),
                templateName);
}

engine::Node* ResourceMgr::GetCreature(std::string_view templateName) {
    if (templateName.empty()) return nullptr;
    return Copy("Prefabs/Creature/" + std::string(templateName),
                "FAILED GetCreature : " + std::string(templateName), templateName);
}

std::shared_ptr<const engine::AudioClip> ResourceMgr::GetAudioClip(std::string_view audioName) {
    engine::AudioSystem* audio = engine::AudioSystem::Of(GetWorld());
    // A missing audio system becomes an error value of the same result type, so one check below
    // covers both that and a clip that fails to load.
    auto clip = audio ? audio->LoadClip(audioName) : engine::Error("no audio system");
    if (!clip) {
        engine::LogInfo("FAILED GetAudioClip : " + std::string(audioName));
        return nullptr;
    }
    return clip.Value();
}

std::shared_ptr<const engine::Texture> ResourceMgr::GetTexture2D(std::string_view textureName,
                                                                 bool bNeedTexturePath) {
    // Tested before the loader is looked up, so a table row without a picture costs no load and
    // leaves no "FAILED" line.
    if (textureName.empty() || textureName == "0") return nullptr;
    const std::string path =
        bNeedTexturePath ? "Textures/" + std::string(textureName) : std::string(textureName);
    engine::ResourceLoader* resources = GetWorld().GetServices().resources;
    auto texture = resources ? engine::Texture::Load(*resources, path) : engine::Error("no resource loader");
    if (!texture) {
        engine::LogInfo("FAILED GetTexture2D : " + std::string(textureName));
        return nullptr;
    }
    return texture.Value();
}

std::shared_ptr<const engine::AnimationClip> ResourceMgr::GetAnimationClip(std::string_view animationName) {
    engine::ResourceLoader* resources = GetWorld().GetServices().resources;
    // An empty name is not filtered out here, unlike in the template getters: it asks the loader
    // for "Anim/", and a failure is logged with nothing after the colon.
    auto clip = resources ? engine::LoadAnimationClip(*resources, "Anim/" + std::string(animationName))
                          : engine::Error("no resource loader");
    if (!clip) {
        engine::LogInfo("FAILED GetAnimationClip : " + std::string(animationName));
        return nullptr;
    }
    return clip.Value();
}

std::shared_ptr<engine::Material> ResourceMgr::GetMaterial(std::string_view materialName) {
    engine::ResourceLoader* resources = GetWorld().GetServices().resources;
    auto material = resources ? engine::LoadMaterial(*resources, "Material/" + std::string(materialName))
                              : engine::Error("no resource loader");
    if (!material) {
        engine::LogInfo("FAILED GetMaterial : " + std::string(materialName));
        return nullptr;
    }
    // The loader caches what it loads, so changing its material directly would show wherever else
    // that material is used; the copy keeps changes with one caller.
    return engine::InstantiateMaterial(*material.Value());
}

void ResourceMgr::UnloadUnusedAssets() {
    // This is a static call with no manager to ask for its world, so it goes by the active one.
    // Without a world or a loader it does nothing.
    if (engine::World* world = engine::World::Active()) {
        if (engine::ResourceLoader* resources = world->GetServices().resources) resources->UnloadUnused();
    }
}

std::string ResourceMgr::RemoveTemplatePath(std::string_view templateName) {
    // "Prefabs/UI/Popup" has its last slash at 10, so the text from 11 on, "Popup", is returned. A
    // trailing slash gives an empty string, because substr accepts a start equal to the length.
    const std::size_t slash = templateName.rfind('/');
    return std::string(slash == std::string_view::npos ? templateName : templateName.substr(slash + 1));
}

}  // namespace Framework::Resource
