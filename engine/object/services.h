// The engine services a world's components can reach (through Component::GetWorld()).
// The runtime fills them in; a test may fill in only what it needs. Non-owning.
#pragma once

namespace engine {

class ResourceLoader;
class PreferenceStore;
class TypeRegistry;
class Runtime;
class AppLifecycle;
class Device;
class TemplateLibrary;

struct Services {
    Runtime* runtime = nullptr;
    AppLifecycle* lifecycle = nullptr;  // the runtime, as the modules below it see it
    ResourceLoader* resources = nullptr;
    PreferenceStore* preferences = nullptr;
    const TypeRegistry* types = nullptr;
    TemplateLibrary* templates = nullptr;
    Device* device = nullptr;
};

}  // namespace engine
